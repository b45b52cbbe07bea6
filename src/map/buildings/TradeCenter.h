#pragma once

#include "map/buildings/Building.h"
#include "model/StorePack.h"

namespace marnavo {

// The dealer's cycle: a set of offers waits until its arrival, sells until its deadline, and is replaced.
class TradeCenter : public Building {
public:
    enum class SellingState { none, waiting, selling };

    Event<TradeCenter*> SellingStateChange;
    // Every second while it waits or sells.
    Event<TradeCenter*> PackTimeChange;

    StorePacks packs;

    SellingState sellingState() const;
    // Seconds until the dealer comes or goes.
    int remainingTime() const;
    int waitingCoolDown() { return GetVariable("waitingCoolDown").AsInt(); }
    int sellingCoolDown() { return GetVariable("sellingCoolDown").AsInt(); }

    // With `fastForward` they are on sale at once.
    void RequestNewOffers(bool fastForward);
    // Keeps the offers for the next start, unless this is another player's city.
    void BackupOffers() const;

    void Init(std::shared_ptr<BuildingData> data) override;
    bool Select(bool holdSelect) override;

protected:
    void StateChangeHandler(const BuildingEvent::StateArgs& args) override;

private:
    void StartRelatedCountdowns();
    void WaitingCountdown(int remaining);
    void SellingCountdown(int remaining);
};

} // namespace marnavo
