#pragma once

#include "ui/KindPool.h"
#include "ui/popups/BasePopup.h"

namespace marnavo {

// Makes, stacks, animates and closes the popups.
//
//     const auto popup = _popupManager()->Add<BaseConfirmPopup>(PopupType::simpleConfirm, AnyMap{{"message", "sure"}});
//     popup->OnAccept.Add(this, &Shop::Confirmed);
class PopupManager : public QovrelObject, public Singleton<PopupManager> {
public:
    using PopupType = marnavo::PopupType;

    float overlayAlpha = 0.7f;
    Seconds appearTime = 0.2s;

    PopupEvent::PopupEventHandler Added;
    // Once for each time that a popup was listed.
    PopupEvent::PopupEventHandler Removed;

    // Newest last. A popup stays listed while it closes.
    const std::vector<Ref<BasePopup>>& openPopups() const { return listed; }
    bool IsListed(const BasePopup* popup) const;

    // On return the popup is active and its Open has run. Empty for a kind without a template, which is logged.
    Ref<BasePopup> Add(PopupType type, const Any& bundle = {});
    Ref<BasePopup> Add(BasePopup* popup, const Any& bundle = {});

    template <std::derived_from<BasePopup> T>
    Ref<T> Add(PopupType type, const Any& bundle = {}) {
        return Add(type, bundle).As<T>();
    }

    // The kind's instance, made on first use and brought to the front.
    Ref<BasePopup> GetPopup(PopupType type);

    // Does nothing for a kind that is not open, or is already closing.
    void RemoveWithAnimation(PopupType type);
    void RemoveLast();
    // At once, without animation.
    void RemoveAll();
    void Remove(BasePopup& popup);

private:
    void BringToFront(BasePopup& popup);
    bool RemoveAfterAnimationCompleted(BasePopup& popup);
    void FadeOverlay(BasePopup& popup, float from, float to) const;

    std::vector<Ref<BasePopup>> listed;
    KindPool<BasePopup> popupsPool{PrefabType::popups, "_Popup"};
};

} // namespace marnavo
