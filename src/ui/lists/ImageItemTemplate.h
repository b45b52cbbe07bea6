#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace marnavo {

class Image;
class TextLocalization;

struct ImageItem {
    SpritePtr Sprite;
    int Count = 0;
    int volume = 0;
    int ID = 0;
    std::string imageName;
};

// A sprite with a count.
class ImageItemTemplate : public Component {
public:
    Ref<marnavo::Image> Image;
    Ref<TextLocalization> Label;

    // Null keeps the item that is shown.
    void Set(std::shared_ptr<ImageItem> item);
    const std::shared_ptr<ImageItem>& GetImageItem() const { return imageItem; }
    virtual void ForceUpdate();

private:
    std::shared_ptr<ImageItem> imageItem;
};

} // namespace marnavo
