#pragma once

#include "core/LoadingStateHandler.h"

namespace marnavo {

class Button;
class Image;
class TextLocalization;

// The badge of the build menu's button: how many things can be built, or that some of them are new.
// Its template binds the tap.
class MenuButton : public LoadingStateHandler {
public:
    Ref<Button> menuButton;
    Ref<Image> menuBadgeImage;
    Ref<TextLocalization> counterText;

protected:
    Task<> OnMapLoaded() override;

private:
    void MenuData_LoadComplete();
};

} // namespace marnavo
