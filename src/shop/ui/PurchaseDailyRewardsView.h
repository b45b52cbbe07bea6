#pragma once

#include "core/QovrelObject.h"
#include "core/events/Events.h"
#include "ui/lists/ListEvent.h"

namespace marnavo {

class ListUI;
class SPGoldenTicketPrefab;
class TextLocalization;
struct DailyRewardsData;

// The daily-rewards tab of the shop: the days of the current cycle, of which today's can be collected once 24 hours
// have passed since the last collection. The template "PurchaseDailyRewardsView" of the kind "others" builds it;
// the shop screen calls Open when the tab is shown, SelectedTabChanged when another is chosen, and Closed.
class PurchaseDailyRewardsView : public QovrelObject {
public:
    Ref<ListUI> rewardsList;
    Ref<Node> celebrationObject;
    Ref<TextLocalization> dailyRewardDescription;
    Ref<SPGoldenTicketPrefab> goldenTicketPrefab;

    Task<> Open();
    void Closed();
    void SelectedTabChanged();
    void SeasonPassGoldenTicketUpdate();

    int dailyRewardIteration = 0;
    int originOfDailyRewardList = 1;
    int dailyRewardCycleIteration = 0;
    bool canPlayerCollectDailyReward = false;
    // The rows of the list; each build makes a new one.
    const std::shared_ptr<AnyList>& rewardDataList() const { return _rows; }

    // The row of the day that is to be collected, or was last when none can be.
    int TodaysRow() const;

private:
    Task<> BuildList();
    void OnListInitialized(ListUI* list);
    void ScrollToCurrentDailyReward();
    void UpdateCountdown();
    void TimeManager_SecondPulse(const Events::TimeChangeEventArgs& args);
    void OnRowClicked(const ListEvent::ListChangeEventArgs& args);
    Task<> Collect();
    Task<> FlyRewards();

    std::shared_ptr<AnyList> _rows;
    std::shared_ptr<DailyRewardsData> _data;
    bool celebrationAlreadyPlayedOnce = false;
    // From a tap until the collection has failed or the shop has closed, further taps are ignored.
    bool collecting = false;
};

} // namespace marnavo
