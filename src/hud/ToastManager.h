#pragma once

#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "engine/tween/Ease.h"
#include "ui/toasts/BaseToast.h"

#include <deque>

namespace marnavo {

class Tween;

// Slides toasts in and out, one at a time. Its node is inactive while there is none.
class ToastManager : public QovrelObject, public Singleton<ToastManager> {
public:
    using Type = ToastType;

    static constexpr std::size_t toastQueueMaxLength = 2;

    // A toast that is offered while the queue is full is dropped.
    void AddToQueue(ToastQueueData data);
    // Ends the live toast before its time.
    void Finish();

    Ref<BaseToast> liveToast() const { return live; }

private:
    Ref<BaseToast> GetToast(Type type);
    void Show();
    void Hide();
    void OnHideTransitionCompleted();
    // How far below its resting place a toast waits, in canvas units.
    float offsetY() const;
    // What the open screen and popups keep clear of toasts, in the manager's space.
    std::vector<Rect> KeptClear() const;
    // Of its places, the first that covers least of what is kept clear: the one at the top, as far from the bottom,
    // then those just above and below each part that is kept clear, from the bottom up.
    Vec2 RestingPlace(BaseToast& toast);
    // Moves the live toast to its resting place, once the screen that has opened or closed has come to rest.
    void GiveWay();
    // A toast takes touches only where it rests: while it slides in, aside or out, a tap goes to what lies under it,
    // which the player may have aimed at before the toast came or is aiming at as it leaves. Rest gives them back.
    Tween SlideTo(float y, Ease ease);
    void Rest();

    OrderedMap<Type, Ref<BaseToast>> toastsPool;
    std::deque<ToastQueueData> toastsQueue;
    Ref<BaseToast> live;
    // Where the live toast rests.
    Vec2 resting;
    Timer stay;
    Timer follow;
};

} // namespace marnavo
