#include "ui/screens/BaseScreen.h"

#include "engine/widgets/UiRect.h"
#include "ui/screens/Navigator.h"

namespace marnavo {

void BaseScreen::Open(const ScreenArgs* args) {
    transitionCompleted = false;
    Set(args);
}

void BaseScreen::Set(const ScreenArgs* args) {
    if (!args)
        return;
    owner = args->owner;
    payload = args->payload;
}

void BaseScreen::OnPopTransitionCompleted() {
    transitionCompleted = true;
    RectOf(node()).SetAnchorOffset(reservedPosition.value_or(Vec2()));
    Closed();
    node().SetActive(false);
}

void BaseScreen::Close() {
    // A second tap on a screen that is sliding out must not close the one that follows it.
    if (opened)
        _navigator()->OverlayClicked();
}

} // namespace marnavo
