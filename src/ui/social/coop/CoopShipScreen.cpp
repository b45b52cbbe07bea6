/*
 * Shows the tribe's coop ship on top of the ordinary ship screen: the ship's state decides which
 * parts are visible, and its data fills the goods, the order lines and the ranking. The ship is
 * looked up through the harbor at each use and may be missing. Opening the screen on a loading
 * ship holds the agile flush, and closing releases it. A call to the tribe goes from the button
 * through a confirmation to the manager, whose event then hides the button.
 */
#include "ui/social/coop/CoopShipScreen.h"

#include "core/time/TimeManagerCore.h"
#include "engine/widgets/Button.h"
#include "map/buildings/Ports.h"
#include "map/harbor/CoopShip.h"
#include "model/Player.h"
#include "model/Requirements.h"
#include "net/NetworkManager.h"
#include "net/thrift/CoopRecords.h"
#include "net/thrift/HarborRecords.h"
#include "rules/ExecutionContext.h"
#include "rules/ScriptEngine.h"
#include "social/coop/CoopManager.h"
#include "ui/lists/ListUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/social/coop/CoopScreen.h"

namespace marnavo {
namespace {

using State = ShipState;

// The states in which the ship is worth following: Set listens to it only in these, and an update
// to any other state finishes the cargo load.
bool ComingOrLoading(State state) {
    return state == State::enrolledShipComing || state == State::haveShipLoading;
}

} // namespace

CoopShip* CoopShipScreen::ship() const {
    const auto building = harbor();
    return building && building->coopShip ? building->coopShip.get() : nullptr;
}

void CoopShipScreen::OnCreated() {
    ShipScreen::OnCreated();
    SetCoopPushButtonVisibility();
    shoutOutButton->Clicked.Add(this, &CoopShipScreen::OnPushNotificationButtonClicked);
}

void CoopShipScreen::OnDestroyed() {
    // Undoes the listening that Set may have begun, before the base class is torn down.
    SetListeners(false);
    ShipScreen::OnDestroyed();
}

void CoopShipScreen::SetCoopPushButtonVisibility() {
    const auto manager = _coopManager();
    const auto data = manager ? manager->GetCoopData() : nullptr;
    // A tribe without coop data counts as having called at time 0.
    const int lastShout = data ? static_cast<int>(data->lastShoutTime) : 0;
    ExecutionContext context("coop");
    const int limit = _scriptEngine()->GetVariable("@timelimitBetweenShouts", context).AsInt();
    // The limit itself must be passed: with a limit of 3600 and a call at 10000, the button is
    // hidden at 13600 and shown at 13601.
    const bool rested = TimeManagerCore::UtcNowTimestamp() - lastShout > limit;
    shoutOutButton->node().SetActive(_player()->iAmTribeAuthority() && rested);
}

void CoopShipScreen::OnPushNotificationButtonClicked() {
    const auto popup = _popupManager()->Add<BaseConfirmPopup>(
        PopupType::simpleConfirm,
        AnyMap{{"title", "coop_push_notification_title"}, {"message", "coop_push_notification_message"}});
    if (popup)
        popup->OnAccept.Add(this, &CoopShipScreen::ShoutConfirm_Accept);
}

void CoopShipScreen::ShoutConfirm_Accept(BaseConfirmPopup* sender, const BaseConfirmPopup::BasePopupArgs&) {
    // The popup type is shared with other questions, so a later accept must not send this call
    // again.
    sender->OnAccept.RemoveAll(this);
    const auto manager = _coopManager();
    if (!manager)
        return;
    // Subscribed before sending, so that even an immediate answer is heard; a repeated call adds
    // no second handler.
    manager->OnCoopShout.AddIfAbsent(this, &CoopShipScreen::CoopManager_OnCoopShoutHandler);
    manager->SendPushNotificaitonToTribeMembers();
}

// Refused or not, the call has been used.
void CoopShipScreen::CoopManager_OnCoopShoutHandler() {
    if (const auto manager = _coopManager())
        manager->OnCoopShout.RemoveAll(this);
    shoutOutButton->node().SetActive(false);
}

void CoopShipScreen::Open(const ScreenArgs* args) {
    ShipScreen::Open(args);
    const CoopShip* shown = ship();
    // Closed releases the same token whatever the ship's state is by then.
    if (shown && shown->state == State::haveShipLoading)
        NetworkManager::HoldAgileFlush(agileFlushToken);
}

void CoopShipScreen::Set(const ScreenArgs* args) {
    // Calls MapElementScreen directly, so nothing that ShipScreen may add to Set runs here. Closed
    // does the same.
    MapElementScreen::Set(args);
    const CoopShip* shown = ship();
    if (!shown)
        return;
    SetAppearance(shown->state);
    if (ComingOrLoading(shown->state))
        SetListeners(true);
}

void CoopShipScreen::RefershElements() {
    const CoopShip* shown = ship();
    const auto data = shown ? shown->shipData() : nullptr;
    // Without order lines both lists keep what they show.
    if (!data || data->shipOrderLines.empty())
        return;
    linesListUI->Invalidate(true);
    std::vector<std::shared_ptr<Requirement>> goods;
    for (const auto& line : data->shipOrderLines) {
        // The type is written into the ship's own line records, not into copies; the vector passed
        // on below copies only the pointers. Each line gives one entry of goods, and equal
        // products are not merged.
        line->shipType = 3;
        goods.push_back(std::make_shared<Requirement>(*line->productType, line->productCount));
    }
    linesListUI->SetData(std::vector<std::shared_ptr<ShipOrderLine>>(data->shipOrderLines));
    productList->SetData(goods);
}

void CoopShipScreen::OnPushTransitionCompleted() {
    ShipScreen::OnPushTransitionCompleted();
    ranking->SetData();
}

Task<> CoopShipScreen::SetAppearance(ShipState /*state*/) {
    // The state is read from the ship, not from the argument. No ship counts as not coming, so the
    // loading parts are shown. The work is done at once, with nothing left to wait for.
    const CoopShip* shown = ship();
    const bool coming = shown && shown->state == State::enrolledShipComing;
    productList->node().SetActive(coming);
    productsLabel->SetActive(coming);
    loadingObjs->SetActive(!coming);
    return {};
}

Ship* CoopShipScreen::followedShip() const {
    return ship();
}

void CoopShipScreen::Ship_UpdateHandler(Ship* shown) {
    SetAppearance(shown->state);
    if (!ComingOrLoading(shown->state))
        FinishCargoLoad();
}

void CoopShipScreen::Ship_TimeChangeHandler(Ship* /*shown*/, const ShipEvents::ShipTimeChangeArgs& args) {
    if (args.countdownRemaining == 0)
        FinishCargoLoad();
}

// The coop ship's own refreshes come with its channel; this one is asked for by hand.
void CoopShipScreen::SendRefereshRequestEvent() {
    CoopShip* shown = ship();
    if (!shown)
        return;
    // Counts the requests under way: two that overlap raise it to 2, and each answer takes one
    // off.
    SetInProgressData(inProgressData() + 1);
    // The answer may come after the screen has gone, so the callback holds a Ref that it can test
    // instead of a bare this.
    const Ref<CoopShipScreen> screen = this;
    shown->SendRefereshRequestEvent([screen] {
        if (screen)
            screen->SetInProgressData(screen->inProgressData() - 1);
    });
}

void CoopShipScreen::Closed() {
    MapElementScreen::Closed();
    // Released before the event is raised, so its listeners run with the hold already given up.
    NetworkManager::ReleaseAgileFlush(agileFlushToken);
    onCoopShipScreenClosed.Raise(this);
}

} // namespace marnavo
