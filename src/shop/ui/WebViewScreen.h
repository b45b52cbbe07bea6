#pragma once

#include "ui/screens/BaseScreen.h"

namespace marnavo {

class Button;

// A frame for a page, whose one control is its own close button. A "storePack" in its payload is not used.
class WebViewScreen : public BaseScreen {
public:
    Ref<Button> close;

    void Open(const ScreenArgs* args) override;
    void Set(const ScreenArgs* args) override;
    void WebViewClose();

private:
    bool bound = false;
};

} // namespace marnavo
