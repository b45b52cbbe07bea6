/*
 * Opens and closes popups with one list of those on the screen, newest last, and a pool that holds
 * the instance of each kind. Add lists the popup, marks it open, runs its Open and starts the
 * appearing animation. RemoveWithAnimation plays that backwards, and Remove then takes the popup
 * off the list, tells the listeners and hides it. The phase ties these steps together, since a
 * closing is only accepted from the open phase.
 */
#include "ui/popups/PopupManager.h"

#include "base/ScopeGuard.h"
#include "base/Ulvlogger.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"

namespace marnavo {
namespace {

void StopAnimations(const BasePopup& popup) {
    if (popup.overlay)
        Tween::Stop(popup.overlay->node());
    if (popup.content)
        Tween::Stop(*popup.content, TweenKind::scale);
}

} // namespace

bool PopupManager::IsListed(const BasePopup* popup) const {
    return std::ranges::any_of(listed, [popup](const Ref<BasePopup>& entry) { return entry.get() == popup; });
}

Ref<BasePopup> PopupManager::Add(PopupType type, const Any& bundle) {
    return Add(GetPopup(type), bundle);
}

Ref<BasePopup> PopupManager::Add(BasePopup* popup, const Any& bundle) {
    if (!popup)
        return nullptr;

    // A popup that is opened again while listed moves to the end, so it never stands in the list
    // twice.
    std::erase(listed, popup);
    listed.emplace_back(popup);
    // Set before Open runs, because RemoveWithAnimation ignores a popup that is not open and would
    // drop a closing asked for from within Open.
    popup->phase = BasePopup::Phase::open;
    // A closing animation may still be running from before, and its completion would remove the
    // popup that is now opening.
    StopAnimations(*popup);
    popup->node().SetActive(true);
    popup->Open(bundle);
    Added.Raise(this, {popup->type, popup});
    if (!popup->isOpen())
        return popup;

    FadeOverlay(*popup, 0, overlayAlpha);
    if (popup->content) {
        popup->content->SetLocalScale({1, 0, 1});
        Tween::ScaleTo(*popup->content, {.y = 1}, appearTime)
            .Easing(Ease::outSine)
            .OnComplete(popup, &BasePopup::OnAddTransitionCompleted);
    }
    return popup;
}

Ref<BasePopup> PopupManager::GetPopup(PopupType type) {
    const bool isNew = !popupsPool.Find(type);
    const Ref<BasePopup> popup = popupsPool.Get(type, node());
    if (!popup)
        return nullptr;
    if (isNew)
        popup->node().SetActive(false);
    BringToFront(*popup);
    return popup;
}

void PopupManager::BringToFront(BasePopup& popup) {
    popup.node().MoveToFront();
    using enum BasePopup::SortingLayerOrder;
    // The orders go from low to high, so the highest is moved last and ends on top. A firstOrder
    // popup opened under a secondOrder one comes to the front for a moment and is then passed by
    // it.
    for (const auto order : {firstOrder, secondOrder, last}) {
        for (const auto& [type, pooled] : popupsPool) {
            if (pooled->sortingLayerOrder == order)
                pooled->node().MoveToFront();
        }
    }
}

void PopupManager::RemoveWithAnimation(PopupType type) {
    const Ref<BasePopup> popup = popupsPool.Find(type);
    if (!popup || !popup->isOpen())
        return;

    popup->phase = BasePopup::Phase::closing;
    BringToFront(*popup);
    if (!RemoveAfterAnimationCompleted(*popup))
        Remove(*popup);
}

bool PopupManager::RemoveAfterAnimationCompleted(BasePopup& popup) {
    StopAnimations(popup);
    FadeOverlay(popup, overlayAlpha, 0);
    if (!popup.content)
        return false;

    popup.content->SetLocalScale({1, 1, 1});
    Tween::ScaleTo(*popup.content, {.y = 0}, appearTime).Easing(Ease::inSine).OnComplete(this, [this, &popup] {
        Remove(popup);
    });
    return true;
}

void PopupManager::FadeOverlay(BasePopup& popup, float from, float to) const {
    if (!popup.overlay)
        return;
    popup.Popup_OverlayAlpha(from);
    Tween::Value(popup.overlay->node(), from, to, appearTime)
        .Easing(Ease::linear)
        .OnStep(&popup, &BasePopup::Popup_OverlayAlpha);
}

void PopupManager::RemoveLast() {
    if (!listed.empty())
        RemoveWithAnimation(listed.back()->type);
}

void PopupManager::RemoveAll() {
    // Remove shortens the list before it calls any handler, so the loop moves on even when a
    // handler throws.
    while (!listed.empty()) {
        try {
            Remove(*listed.back());
        } catch (const std::exception&) {
            Ulvlogger::LogWarning("Can't remove open popups");
        }
    }
}

void PopupManager::Remove(BasePopup& popup) {
    if (std::erase(listed, &popup) == 0)
        return;

    popup.phase = BasePopup::Phase::pooled;
    StopAnimations(popup);
    // A handler may open the popup again, and then it must stay on the screen.
    const ScopeGuard hide([&popup] { popup.node().SetActive(popup.phase != BasePopup::Phase::pooled); });
    Removed.Raise(this, {popup.type, popup});
    popup.Closed();
}

} // namespace marnavo
