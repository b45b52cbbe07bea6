#pragma once

#include "core/events/Events.h"
#include "shop/ui/ShopTabView.h"
#include "ui/lists/ListEvent.h"

namespace marnavo {

class ListUI;
class SPGoldenTicketPrefab;
class TextLocalization;
struct DailyRewardsData;

// The daily-rewards tab of the shop: the days of the current cycle, of which today's can be collected once 24 hours
// have passed since the last collection. The template "PurchaseDailyRewardsView" of the kind "shop" builds it.
class PurchaseDailyRewardsView : public ShopTabView {
public:
    Ref<ListUI> rewardsList;
    Ref<Node> celebrationObject;
    Ref<TextLocalization> dailyRewardDescription;
    Ref<SPGoldenTicketPrefab> goldenTicketPrefab;

    void Open() override { OpenList(); }
    void Closed() override;
    void TabLeft() override { SelectedTabChanged(); }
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
    Task<> OpenList();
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
