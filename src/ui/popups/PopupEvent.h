/*
 * Gives the manager's added and removed events and a popup's closing event one argument type, the
 * popup together with its kind.
 */
#pragma once

#include "base/Ref.h"
#include "core/events/UniqueEvent.h"
#include "ui/popups/PopupType.h"

namespace marnavo {

class BasePopup;
class PopupManager;

struct PopupEvent {
    struct Args {
        PopupType type = PopupType::none;
        Ref<BasePopup> popup;
    };
    using PopupEventHandler = UniqueEvent<PopupManager*, const Args&>;

    using BasePopupArgs = Args;
    using PopupCloseHandler = Event<BasePopup*, const BasePopupArgs&>;
};

} // namespace marnavo
