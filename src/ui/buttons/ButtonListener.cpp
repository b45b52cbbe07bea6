/*
 * Subscribes to the Button on its own node at start. A click then goes to the Navigator, the
 * PopupManager or the toast queue, and does nothing when all three types are none.
 */
#include "ui/buttons/ButtonListener.h"

#include "engine/widgets/Button.h"
#include "hud/ToastManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {

void ButtonListener::OnStart() {
    node().Get<Button>()->Clicked.Add(this, &ButtonListener::Button_Clicked);
}

void ButtonListener::Button_Clicked() {
    if (screenType != ScreenType::none)
        _navigator()->Push(screenType);
    else if (popupType != PopupType::none)
        _popupManager()->Add(popupType);
    else if (toastType != ToastType::none)
        _toastManager()->AddToQueue({.type = toastType});
}

} // namespace marnavo
