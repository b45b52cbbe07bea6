#pragma once

#include "base/Any.h"
#include "core/QovrelObject.h"
#include "ui/toasts/ToastType.h"

namespace marnavo {

struct ToastQueueData {
    ToastType type = ToastType::none;
    // "icon" (a sprite), "text" (a key) and "textParam". What is left out stays as the last toast had it.
    Any bundle;
    // What a tap on the toast does.
    std::function<void()> callback;
};

// A short notice that the ToastManager slides in and out.
class BaseToast : public QovrelObject {
public:
    // Its resting place, which the manager records.
    Vec2 reservedPosition;

    virtual void SetData(const ToastQueueData& data) { toastQueueData = data; }
    virtual void OnShowTransitionCompleted() {}
    virtual void OnHideTransitionStarted() {}
    virtual void OnOnHideTransitionCompleted() {}

protected:
    ToastQueueData toastQueueData;
};

} // namespace marnavo
