#pragma once

#include "ui/renderers/BaseItemRenderer.h"

namespace marnavo {

class Image;
class TextLocalization;

// A tab. A subclass calls SetData first and then fills the title and the icon; used as it is, its row is the title's
// key.
class BaseTabButtonItemRenderer : public BaseItemRenderer {
public:
    using SelectHandler = Event<>;

    Ref<TextLocalization> title;
    Ref<Image> icon;
    Ref<Image> background;

    // A tab that is not the selected one is being pressed.
    SelectHandler OnSelect;

    void SetData(const Any& data) override;
    void StateChanged(States newState, States oldState) override;
};

} // namespace marnavo
