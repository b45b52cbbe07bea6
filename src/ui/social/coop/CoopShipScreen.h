#pragma once

#include "ui/social/harbor/ShipScreen.h"

namespace marnavo {

class CoopShip;
class CoopShipRanking;

// The tribe's coop ship at the harbor: the goods it will ask for while it comes, its lines while it loads, the
// tribes' points on it, and, for the tribe's elders and creator, a call to the whole tribe to come and load it.
class CoopShipScreen : public ShipScreen {
public:
    Ref<CoopShipRanking> ranking;
    Ref<Button> shoutOutButton;
    Guid agileFlushToken;

    static inline UniqueEvent<CoopShipScreen*> onCoopShipScreenClosed;
    template <class Receiver, class Handler>
    static void OnCoopShipScreenClosed(Receiver* receiver, Handler handler) {
        onCoopShipScreenClosed.Add(receiver, handler);
    }

    void Open(const ScreenArgs* args) override;
    void Set(const ScreenArgs* args) override;
    void RefershElements() override;
    void OnPushTransitionCompleted() override;
    void Closed() override;

    // Whether the call may be made: decided once, when the screen is made.
    void SetCoopPushButtonVisibility();

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void SendRefereshRequestEvent() override;
    Task<> SetAppearance(ShipState state) override;
    Ship* followedShip() const override;
    void Ship_UpdateHandler(Ship* ship) override;
    void Ship_TimeChangeHandler(Ship* ship, const ShipEvents::ShipTimeChangeArgs& args) override;

private:
    CoopShip* ship() const;
    void OnPushNotificationButtonClicked();
    void ShoutConfirm_Accept(BaseConfirmPopup* sender, const BaseConfirmPopup::BasePopupArgs& args);
    void CoopManager_OnCoopShoutHandler();
};

} // namespace marnavo
