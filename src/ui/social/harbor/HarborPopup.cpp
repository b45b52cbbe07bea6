/*
 * Drives the harbor's popup while no ship is loading, following the ship's state for as long as it
 * is open. Open keeps the harbor, subscribes to its ship and fills the view, and each state change
 * then fills it again. A click that asks the server for something first locks the buttons; a state
 * change or a refusal unlocks them. Closed ends the subscriptions.
 */
#include "ui/social/harbor/HarborPopup.h"

#include "base/Format.h"
#include "base/Ulvlogger.h"
#include "core/Toolbox.h"
#include "core/net/ServerLink.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "map/buildings/Ports.h"
#include "map/harbor/Ship.h"
#include "model/Player.h"
#include "net/thrift/HarborRecords.h"
#include "rules/ScriptEngine.h"
#include "ui/localization/Localization.h"
#include "ui/popups/PopupManager.h"
#include "ui/skin/Widget.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

using State = ShipState;

// The dialog's content, which is taller while it tells of the ship's arrival.
constexpr float tallContent = 380;
constexpr float shortContent = 300;

} // namespace

void HarborPopup::OnCreated() {
    BaseConfirmPopup::OnCreated();
    WhenClicked(finishReachButton, [this] { GoingFinishReachButton_ClickHandler(); });
    WhenClicked(cancelConfirmBtn, [this] { cancelConfirmButton_Clicked(); });
}

void HarborPopup::Open(const Any& data) {
    BaseConfirmPopup::Open(data);
    // This has to come before the new harbor is stored, because ListenToShip works on the field:
    // otherwise the handlers would stay on the former ship when the popup is opened again.
    ListenToShip(false);
    harbor = payload["harbor"].GetOr<Ref<Harbor>>(nullptr);
    ListenToShip(true);
    RefreshElements();
}

void HarborPopup::ListenToShip(bool listen) {
    // Without a harbor or a ship there is nothing to follow, and RefreshElements then shows the
    // state as none.
    if (!harbor || !harbor->harborShip)
        return;
    HarborShip& ship = *harbor->harborShip;
    if (listen) {
        ship.ShipStateChange.Add(this, &HarborPopup::Ship_StateChange);
        ship.TimeChange.Add(this, &HarborPopup::Ship_TimeChange);
    } else {
        ship.ShipStateChange.RemoveAll(this);
        ship.TimeChange.RemoveAll(this);
    }
}

void HarborPopup::Ship_StateChange() {
    RefreshElements();
}

void HarborPopup::Ship_TimeChange(Ship* /*ship*/, const ShipEvents::ShipTimeChangeArgs& args) {
    // The countdown and its price are visible in this state alone, so the ticks of other states
    // are dropped.
    if (args.state == State::noShipWaiting)
        GoingTimeChanged(args.countdownRemaining);
}

void HarborPopup::RefreshElements() {
    // A new state ends the wait that a click began, so the lock is lifted before the parts are
    // chosen.
    EnableButtons(true);
    // With the state none, the conditions below are all false: every part that they govern is
    // hidden and the content takes its short height.
    const State state = harbor && harbor->harborShip ? harbor->harborShip->state : State::none;
    const auto show = [](Node* part, bool shown) {
        if (part)
            part->SetActive(shown);
    };
    if (!reachTimeText)
        Ulvlogger::LogError("reachTimeText is null!");
    if (!enrollmentText)
        Ulvlogger::LogError("enrollmentText is null!");
    if (!arrivalTimeText)
        Ulvlogger::LogError("arrivalTimeText is null!");
    show(reachTimeText ? &reachTimeText->node() : nullptr, state == State::noShipWaiting);
    show(finishReachButton ? &finishReachButton->node() : nullptr, state == State::noShipWaiting);
    show(enrollmentText ? &enrollmentText->node() : nullptr, state == State::noShipCanEnroll);
    show(acceptButton ? &acceptButton->node() : nullptr,
         state == State::noShipCanEnroll || state == State::shipDeadlinePassed);
    // While the next ship is awaited nothing is booked: the frame's close button and the overlay close the popup.
    show(cancelButton ? &cancelButton->node() : nullptr,
         state == State::noShipCanEnroll || state == State::shipDeadlinePassed);
    show(arrivalTimeText ? &arrivalTimeText->node() : nullptr, state == State::shipDeadlinePassed);
    show(cancelledCaption.get(), state == State::shipIsCanceled);
    show(cancelConfirmBtn ? &cancelConfirmBtn->node() : nullptr, state == State::shipIsCanceled);
    if (contentRect)
        skin::SetHeight(*contentRect, state == State::shipDeadlinePassed ? tallContent : shortContent);
    // The state can be noShipWaiting only if the harbor and the ship were both found above, so
    // they need no second test. The call fills in the time and price at once, without waiting for
    // the next tick.
    if (state == State::noShipWaiting)
        GoingTimeChanged(harbor->harborShip->countdown_remaining());
}

// Runs on each tick of the wait and works out the price anew from the time that remains. The
// result is kept in skipTimeGems, which the click handler reads.
void HarborPopup::GoingTimeChanged(int remaining) {
    reachTimeText->SetText(true, "harbor_reach_time", {Toolbox::ConvertToTimeFormat(std::max(remaining, 0))});
    skipTimeGems = _scriptEngine()->EvaluateFormula("time_to_gems", {{"t", remaining}}).AsInt();
    // A price of 3 shows the gem beside "x3", while 0 hides the gem and gives the text for a free
    // skip.
    reachGemIcon->node().SetActive(skipTimeGems > 0);
    if (skipTimeGems < 1)
        reachGemText->SetText(true, "free");
    else
        reachGemText->SetText(false, "        x" + Localization::GetNumbers(skipTimeGems));
}

void HarborPopup::EnableButtons(bool value) {
    for (const Ref<Button>& button : {acceptButton, cancelButton, finishReachButton, cancelConfirmBtn})
        if (button)
            button->SetInteractable(value);
    // The overlay is locked with the buttons, since a click on it would close the popup while an
    // answer is awaited.
    if (overlay && overlayEnabled())
        overlay->SetInteractable(value);
}

// After a video too the price in gems is what is sent.
void HarborPopup::GoingFinishReachButton_ClickHandler() {
    // A free skip needs no consent to spend gems, so it is sent directly.
    if (skipTimeGems <= 0) {
        ConsumeGemPopup_Accept();
        return;
    }
    const auto popup = _popupManager()->Add<BaseConfirmPopup>(
        PopupType::consumeGem, AnyMap{{"gemCount", skipTimeGems}, {"overlayEnabled", true}});
    if (popup)
        popup->OnAccept.Add(this, &HarborPopup::ConsumeGemPopup_Accept);
}

void HarborPopup::ConsumeGemPopup_Accept() {
    if (!harbor)
        return;
    EnableButtons(false);
    const Ref<HarborPopup> self = this;
    // The price is read when the player accepts, not when the question was asked. The countdown
    // goes on behind the question, so a price that fell from 5 to 4 meanwhile is sent as 4.
    Harbor::SkipDelayAndEnroll(harbor->id, skipTimeGems, _player()->pearl(),
                               [self](const std::shared_ptr<CargoData>& cargo) {
                                   // The answer may come after the popup is gone, so the handle is
                                   // tested before it is used.
                                   if (self)
                                       self->Harbor_Answered(cargo);
                               });
}

void HarborPopup::AcceptButton_clicked() {
    EnableButtons(false);
    // The state is read afresh, because the button is also shown after the deadline, when there is
    // no enrolment to send.
    if (harbor && harbor->harborShip && harbor->harborShip->state == State::noShipCanEnroll)
        Enroll();
}

void HarborPopup::Enroll() {
    const Ref<HarborPopup> self = this;
    Harbor::Enroll(harbor->id, [self](const std::shared_ptr<CargoData>& cargo) {
        if (self)
            self->Harbor_Answered(cargo);
    });
}

// After a success the buttons stay locked until the ship's state changes and RefreshElements runs,
// so the request cannot be sent twice in between.
void HarborPopup::Harbor_Answered(const std::shared_ptr<CargoData>& cargo) {
    if (!cargo || !cargo->success)
        EnableButtons(true);
}

void HarborPopup::cancelConfirmButton_Clicked() {
    if (!harbor)
        return;
    // No answer is handled here: the buttons stay locked until the ship leaves its cancelled
    // state.
    EnableButtons(false);
    if (const auto link = ServerLink::instance())
        link->AddEvent("OnHarborCancelConfirmed", {{"buildingId", ToString(harbor->id)}}, true);
}

void HarborPopup::CancelButton_clicked() {
    BaseConfirmPopup::CancelButton_clicked();
    // Leaving the popup also ends the selection of the harbor on the map, and a click on the
    // overlay does the same.
    if (harbor)
        harbor->DeSelect();
}

void HarborPopup::OverlayClicked() {
    BaseConfirmPopup::OverlayClicked();
    if (harbor)
        harbor->DeSelect();
}

void HarborPopup::Closed() {
    // The handlers are removed before the base class closes the popup, so that no event of the
    // ship reaches it afterwards.
    ListenToShip(false);
    BaseConfirmPopup::Closed();
}

} // namespace marnavo
