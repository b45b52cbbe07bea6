/*
 * Shows the current cycle of daily rewards as a list and lets the player take the one that is due.
 * OpenList settles from the clock whether a reward is due, and BuildList, the scrolling, the
 * countdown and the tap handler all go by that stored answer. A tap on the due row runs Collect,
 * which credits the reward, marks the row and leaves the screen. Row positions are counted from
 * originOfDailyRewardList, so TodaysRow is meaningful only once BuildList has set it.
 */
#include "shop/ui/PurchaseDailyRewardsView.h"

#include "base/Ulvlogger.h"
#include "core/Toolbox.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeManagerCore.h"
#include "model/ListRecords.h"
#include "model/Player.h"
#include "model/ProfileKeyValueManager.h"
#include "model/Requirements.h"
#include "progress/seasonpass/SPGoldenTicketPrefab.h"
#include "ui/flying/GUIAnimator.h"
#include "ui/lists/ListUI.h"
#include "ui/renderers/BaseItemRenderer.h"
#include "ui/screens/Navigator.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

constexpr int secondsPerDay = 24 * 60 * 60;

} // namespace

Task<> PurchaseDailyRewardsView::OpenList() {
    rewardsList->InitializeCompeleted.AddIfAbsent(this, &PurchaseDailyRewardsView::OnListInitialized);
    // The day counter starts at 1.
    dailyRewardIteration = std::max(_player()->dailyRewardIteration, 1);
    // Due a full 86400 seconds after the last collection, whatever the calendar day. The answer is
    // kept, so a countdown that runs out does not itself make the row collectable; the next
    // opening asks again.
    canPlayerCollectDailyReward =
        TimeManagerCore::UtcNowTimestamp() >= _player()->dailyRewardLastCollected + secondsPerDay;
    collecting = false;
    // The flag is not reset on closing, so one view celebrates at most once.
    const bool celebrate = canPlayerCollectDailyReward && !celebrationAlreadyPlayedOnce;
    celebrationObject->SetActive(celebrate);
    celebrationAlreadyPlayedOnce |= celebrate;

    // Awaited first, because scrolling needs the rows and their origin. BuildList catches its own
    // exceptions, so the steps below run even after a failed build.
    co_await BuildList();
    ScrollToCurrentDailyReward();
    SeasonPassGoldenTicketUpdate();
}

void PurchaseDailyRewardsView::Closed() {
    celebrationObject->SetActive(false);
    collecting = false;
}

void PurchaseDailyRewardsView::SelectedTabChanged() {
    celebrationObject->SetActive(false);
}

void PurchaseDailyRewardsView::SeasonPassGoldenTicketUpdate() {
    goldenTicketPrefab->node().SetActive(goldenTicketPrefab->isEnabled());
}

// With 7 days to a cycle and iteration 10, cycle is (10 - 1) / 7 = 1, the origin is 8, the rows
// are days 8 to 14 and TodaysRow gives 2. A cycle length of 0 gives an empty list instead of a
// division by zero.
Task<> PurchaseDailyRewardsView::BuildList() {
    try {
        const int maxDays = co_await _player()->GetMaxDailyRewardIteration();
        const int cycle = maxDays > 0 ? std::max((dailyRewardIteration - 1) / maxDays, 0) : 0;
        originOfDailyRewardList = cycle * maxDays + 1;
        dailyRewardCycleIteration = cycle;
        dailyRewardDescription->node().SetActive(!canPlayerCollectDailyReward);
        if (!canPlayerCollectDailyReward)
            UpdateCountdown();

        auto rows = std::make_shared<AnyList>();
        for (int day = originOfDailyRewardList; day <= (cycle + 1) * maxDays; ++day) {
            auto row = std::make_shared<DailyRewardsData>(co_await _player()->GetDailyReward(day));
            row->collected = day < dailyRewardIteration;
            if (canPlayerCollectDailyReward && day == dailyRewardIteration)
                row->availabled = true;
            // While waiting, the iteration already names the next day, so the day collected last
            // is the one before it: with iteration 10, day 9 gets both flags.
            if (!canPlayerCollectDailyReward && day == dailyRewardIteration - 1)
                row->collected = row->availabled = true;
            rows->push_back(row);
        }
        _rows = rows;
        rewardsList->SetData(_rows);
        rewardsList->Change.AddIfAbsent(this, &PurchaseDailyRewardsView::OnRowClicked);
        _timeManager()->SecondPulse.AddIfAbsent(this, &PurchaseDailyRewardsView::TimeManager_SecondPulse);
    } catch (const std::exception& error) {
        Ulvlogger::LogError("PurchaseDailyRewardsView: the daily rewards could not be listed: " + Describe(error));
    }
}

int PurchaseDailyRewardsView::TodaysRow() const {
    return dailyRewardIteration - originOfDailyRewardList;
}

// Runs once, since it unsubscribes itself. It scrolls again because the list may become ready only
// after OpenList has scrolled.
void PurchaseDailyRewardsView::OnListInitialized(ListUI* list) {
    rewardsList->InitializeCompeleted.Remove(this, &PurchaseDailyRewardsView::OnListInitialized);
    if (list)
        list->SetVisibilityForScrollableItems(0s);
    ScrollToCurrentDailyReward();
}

// To today's row, or to the one before it while nothing can be collected; never above the first.
void PurchaseDailyRewardsView::ScrollToCurrentDailyReward() {
    if (!_rows || _rows->empty())
        return;
    const int last = static_cast<int>(_rows->size()) - 1;
    // While waiting at the start of a cycle this is -1, which the clamp below turns into the first
    // row.
    const int row = TodaysRow() - (canPlayerCollectDailyReward ? 0 : 1);
    rewardsList->scrollTo(std::clamp(row, 0, last), 0.5s, 0s);
}

void PurchaseDailyRewardsView::UpdateCountdown() {
    // After 82800 seconds of waiting, 3600 remain. The floor of 0 keeps a late pulse from showing
    // a negative time.
    const int waited = TimeManagerCore::UtcNowTimestamp() - _player()->dailyRewardLastCollected;
    const int remaining = std::max(secondsPerDay - waited, 0);
    dailyRewardDescription->SetText(true, "daily_rewards_not_eligible_description",
                                    " " + Toolbox::ConvertToTimeFormat(remaining));
}

void PurchaseDailyRewardsView::TimeManager_SecondPulse(const Events::TimeChangeEventArgs&) {
    if (!canPlayerCollectDailyReward && node().switchedOn())
        UpdateCountdown();
}

void PurchaseDailyRewardsView::OnRowClicked(const ListEvent::ListChangeEventArgs& args) {
    if (collecting || !canPlayerCollectDailyReward || args.selectedIndex != TodaysRow())
        return;
    // Set before Collect starts, so that a second tap during its awaits is turned away.
    collecting = true;
    Collect();
}

Task<> PurchaseDailyRewardsView::Collect() {
    try {
        ProfileKeyValueManager::instance()->SetSettingsInt(ProfileKeyValueManager::SETTINGS_SOCIAL_TOTAL_GIFTS_SENT, 0);
        // Not awaited: the flight runs beside the request instead of delaying it.
        FlyRewards();
        co_await _player()->CollectDailyReward();
        // The rows are shared pointers, so marking them changes the very objects in _rows; SetData
        // then hands them to the list again.
        for (const Any& each : *_rows) {
            auto row = each.As<std::shared_ptr<DailyRewardsData>>();
            if (row->availabled)
                row->collected = true;
        }
        rewardsList->SetData(_rows);
        _navigator()->Pop(false);
    } catch (const std::exception& error) {
        // Only a failure reopens the row here. After a success the flag stays set while the screen
        // goes away.
        collecting = false;
        Ulvlogger::LogError("PurchaseDailyRewardsView: the daily reward could not be collected: " + Describe(error));
    }
}

// From the cell of the day that is collected.
Task<> PurchaseDailyRewardsView::FlyRewards() {
    _data = std::make_shared<DailyRewardsData>(co_await _player()->GetDailyReward(dailyRewardIteration));
    // Without a renderer for the row there is no place to fly from, and only the animation is
    // dropped.
    const auto cell = rewardsList->GetRenderer(TodaysRow());
    if (!cell || !_data->rewards)
        co_return;
    for (const Requirement& reward : *_data->rewards)
        GUIAnimator::Achieve(reward, cell->node().position(), 1.5s, 0s, false);
}

} // namespace marnavo
