/*
 * Fills the two season pass tabs. In the road tab, Open subscribes and starts Fill, which awaits
 * the packs and hands them to the list; once the list reports that it is initialized, its handler
 * scrolls to the first row and calls SetSlideState, which also reruns on a currency update. In the
 * perks tab, Open either puts up the end-of-season message or copies the perks through perkCache
 * into the recycler. Closed undoes the road tab's subscriptions, so a new handler in Open needs
 * its removal there.
 */
#include "shop/seasonpass/SeasonPassViews.h"

#include "base/Ulvlogger.h"
#include "engine/widgets/Image.h"
#include "jshost/JsScriptClientEvents.h"
#include "model/Player.h"
#include "progress/seasonpass/PassRoadController.h"
#include "progress/seasonpass/SeasonPassController.h"
#include "progress/seasonpass/SeasonPassPerkController.h"
#include "shop/seasonpass/SeasonPassRenderers.h"
#include "ui/lists/ListUI.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void PassRoadView::Open() {
    JsScriptClientEvents::PassRoadStateUpdated.Add(this, &PassRoadView::PassRoadStateUpdatedHandler);
    _player()->PassCurrencyGUIUpdate.AddIfAbsent(this, &PassRoadView::HandleOnPassCurrencyGUIUpdate);
    bundlesItemsList->InitializeCompeleted.AddIfAbsent(this,
                                                       &PassRoadView::BundleItemsList_InitializeCompeletedHandler);
    bundlesItemsList->Change.AddIfAbsent(this, &PassRoadView::BundleItemsList_ChangedHandler);
    Fill();
}

Task<> PassRoadView::Fill() {
    // No result leaves the rows as they were, while an empty vector still goes through and sets a
    // list without rows.
    if (auto packs = co_await RefreshPassRoadData()) {
        AnyList rows;
        for (auto& pack : *packs)
            rows.emplace_back(std::move(pack));
        bundlesItemsList->SetData(std::move(rows));
        bundlesItemsList->SetVisibilityForScrollableItems(0s);
    }
}

Task<std::optional<std::vector<std::shared_ptr<PassRoadPack>>>> PassRoadView::RefreshPassRoadData() {
    co_return co_await PassRoadController::instance()->GetAllPassRoadPackToShow();
}

void PassRoadView::BundleItemsList_InitializeCompeletedHandler() {
    // The handler takes itself off, so the list jumps to the first row once per Open and a later
    // initialization does not pull the player back there.
    bundlesItemsList->InitializeCompeleted.Remove(this, &PassRoadView::BundleItemsList_InitializeCompeletedHandler);
    bundlesItemsList->SetVisibilityForScrollableItems(0s);
    bundlesItemsList->scrollTo(0, 0.5s, 0s);
    SetSlideState();
}

// Only the rows in view have cells; a row that comes into view later sets its own bar.
void PassRoadView::SetSlideState() {
    GoalData goals;
    // One lookup serves the whole loop: the three goal values are the same for every row.
    PassRoadController::instance()->FindGoalData(goals);
    for (int row = 0; row < bundlesItemsList->count(); ++row)
        if (const auto cell = bundlesItemsList->GetRenderer(row).As<PassRoadItemRenderer>())
            cell->SetSlideState(goals.key, goals.current, goals.next);
}

Task<> PassRoadView::RefreshOnStateUpdate() {
    Ulvlogger::Log("PassRoadStateUpdatedHandler");
    // PassRoadStateUpdatedHandler drops the task, so an exception that left here would reach
    // nobody; it is logged instead.
    try {
        co_await RefreshPassRoadData();
    } catch (const std::exception& error) {
        Ulvlogger::LogError(error.what());
    }
}

void PassRoadView::Closed() {
    JsScriptClientEvents::PassRoadStateUpdated.Remove(this, &PassRoadView::PassRoadStateUpdatedHandler);
    _player()->PassCurrencyGUIUpdate.Remove(this, &PassRoadView::HandleOnPassCurrencyGUIUpdate);
    // Already gone if the list finished initializing, and still there if the tab closes before
    // that.
    bundlesItemsList->InitializeCompeleted.Remove(this, &PassRoadView::BundleItemsList_InitializeCompeletedHandler);
    bundlesItemsList->Change.Remove(this, &PassRoadView::BundleItemsList_ChangedHandler);
}

void PerksView::Open() {
    if (SeasonPassController::instance()->isCompletionTimePassed) {
        deactiveBackgroundImag->node().SetActive(true);
        if (const auto text = deactiveBackgroundImag->node().GetInChildren<TextLocalization>(true))
            text->SetText(true, "seasonpass_time_finished_message");
        return;
    }
    deactiveBackgroundImag->node().SetActive(false);
    // Set before RefreshPerksData, so that the owner is in place when the cells are filled.
    recyclerViewVertical->owner = this;
    try {
        RefreshPerksData();
    } catch (const std::exception& error) {
        Ulvlogger::LogError(error.what());
    }
}

void PerksView::RefreshPerksData() {
    auto perks = SeasonPassController::instance()->perkController().GetAllPerks();
    // The vectors hold shared pointers, so this compares which Perk objects they point to, not
    // their fields. The rows below come from the cache in either case.
    if (perks != perkCache)
        perkCache = std::move(perks);
    AnyList rows(perkCache.begin(), perkCache.end());
    recyclerViewVertical->AddDataToSource(rows);
    recyclerViewVertical->RefillCells(0);
}

} // namespace marnavo
