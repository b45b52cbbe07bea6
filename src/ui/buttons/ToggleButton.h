#pragma once

#include "engine/render/Sprite.h"
#include "engine/widgets/Toggle.h"

namespace marnavo {

class Image;
class TextLocalization;

// A toggle with a picture and a caption for each state. Any of its parts may be absent.
class ToggleButton : public Toggle {
public:
    Ref<Image> icon;
    SpritePtr onSprite;
    SpritePtr offSprite;
    Ref<TextLocalization> text;
    std::string onString = "On";
    std::string offString = "Off";

private:
    void ShowValue() override;
};

} // namespace marnavo
