/*
 * Runs the cycle of a trade center: wait for the dealer, sell until the deadline, then draw a new
 * set. The state is not stored but worked out from the clock and the two times in packs, and one
 * countdown at a time leads to the next step. Init resumes a saved cycle, and an opening starts
 * one without a wait.
 */
#include "map/buildings/TradeCenter.h"

#include "core/AppController.h"
#include "core/time/TimeManagerCore.h"
#include "map/buildings/OfferFactory.h"
#include "ui/screens/Navigator.h"

namespace marnavo {

// With an arrival at 1300 and a deadline at 1900, the state is waiting at 1299, selling from 1300
// and none from 1900.
TradeCenter::SellingState TradeCenter::sellingState() const {
    const int now = TimeManagerCore::UtcNowTimestamp();
    if (packs.empty() || now >= packs.deadline)
        return SellingState::none;
    return now < packs.arrivalTime ? SellingState::waiting : SellingState::selling;
}

int TradeCenter::remainingTime() const {
    const int end = sellingState() == SellingState::selling ? packs.deadline : packs.arrivalTime;
    return end - TimeManagerCore::UtcNowTimestamp();
}

void TradeCenter::RequestNewOffers(bool fastForward) {
    // The factory reads the old packs to set the arrival, so they must not be cleared beforehand.
    // Listeners are told only after the new set is in place.
    packs = OfferFactory(*this).GetNewOffers(fastForward);
    BackupOffers();
    SellingStateChange.Raise(this);
    StartRelatedCountdowns();
}

void TradeCenter::BackupOffers() const {
    // On a visit the offers stay in memory and no backup is written.
    if (!AppController::MAP_VISIT())
        packs.BackupOfferData();
}

void TradeCenter::Init(std::shared_ptr<BuildingData> data) {
    Building::Init(std::move(data));
    if (level() <= 0 || state() != State::normal)
        return;
    packs = StorePacks::RestoreOfferData();
    // A restored set whose arrival lies further off than one full wait is replaced: at 1000 with a
    // wait of 300, an arrival at 1500 is refused.
    if (sellingState() != SellingState::none &&
        packs.arrivalTime <= TimeManagerCore::UtcNowTimestamp() + waitingCoolDown())
        StartRelatedCountdowns();
    else
        RequestNewOffers(false);
}

bool TradeCenter::Select(bool holdSelect) {
    const bool accepted = Building::Select(holdSelect);
    if (accepted && !holdSelect)
        _navigator()->Push(ScreenType::tradecenter, {.owner = this});
    return accepted;
}

void TradeCenter::StateChangeHandler(const BuildingEvent::StateArgs& args) {
    Building::StateChangeHandler(args);
    if (IsOpening(args))
        RequestNewOffers(true);
}

void TradeCenter::StartRelatedCountdowns() {
    if (sellingState() == SellingState::waiting)
        StartCountdown(remainingTime(), [this](int remaining, int, int) { WaitingCountdown(remaining); });
    else if (sellingState() == SellingState::selling)
        StartCountdown(remainingTime(), [this](int remaining, int, int) { SellingCountdown(remaining); });
}

void TradeCenter::WaitingCountdown(int remaining) {
    if (remaining > 0)
        return PackTimeChange.Raise(this);
    // Asleep through the whole visit, the device finds the dealer already gone.
    if (sellingState() == SellingState::none)
        return RequestNewOffers(false);
    // The dealer has arrived, so the next countdown runs to the deadline.
    SellingStateChange.Raise(this);
    StartRelatedCountdowns();
}

void TradeCenter::SellingCountdown(int remaining) {
    if (remaining > 0)
        PackTimeChange.Raise(this);
    else
        RequestNewOffers(false);
}

} // namespace marnavo
