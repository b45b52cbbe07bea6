#pragma once

#include "core/QovrelObject.h"
#include "ui/popups/PopupType.h"
#include "ui/screens/ScreenType.h"
#include "ui/toasts/ToastType.h"

namespace marnavo {

// Lets the button on its node open the first of the three that is not `none`.
class ButtonListener : public QovrelObject {
public:
    ScreenType screenType = ScreenType::none;
    PopupType popupType = PopupType::none;
    ToastType toastType = ToastType::none;

private:
    void OnStart() override;
    void Button_Clicked();
};

} // namespace marnavo
