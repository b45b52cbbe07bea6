/*
 * Shows the season's quests in a recycled list and refills it on each quest update between Open
 * and Closed. Both the opening and the updates go through Refresh, which awaits the quests and
 * logs a failure. If the quest period is over, Open shows the message and neither subscribes nor
 * loads.
 */
#include "shop/seasonpass/QuestView.h"

#include "base/Ulvlogger.h"
#include "engine/widgets/Image.h"
#include "progress/quests/QuestController.h"
#include "progress/seasonpass/SeasonPassController.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void QuestView::Open() {
    if (const auto pass = _seasonPassController(); pass && pass->isQuestTimePassed) {
        deactiveBackgroundImag->node().SetActive(true);
        if (const auto text = deactiveBackgroundImag->node().GetInChildren<TextLocalization>(true))
            text->SetText(true, "seasonpass_time_finished_message");
        return;
    }
    deactiveBackgroundImag->node().SetActive(false);
    _questController()->OnQuestStateUpdated.Add(this, &QuestView::QuestStateUpdatedHandler);
    recyclerViewVertical->owner = this;
    Refresh();
}

// Takes back the subscription made in Open; with it left in place, updates would go on refilling a
// closed tab.
void QuestView::Closed() {
    if (const auto quests = _questController())
        quests->OnQuestStateUpdated.Remove(this, &QuestView::QuestStateUpdatedHandler);
}

// Every refresh puts the list back at its top. An empty answer leaves the old rows under the background.
Task<> QuestView::RefreshQuestData() {
    const std::vector<std::shared_ptr<Quest>> quests = co_await _questController()->GetAllQuestsToShow();
    if (quests.empty()) {
        deactiveBackgroundImag->node().SetActive(true);
        co_return;
    }
    deactiveBackgroundImag->node().SetActive(false);
    // The source has to be replaced before the refill, which builds the cells from it.
    recyclerViewVertical->AddDataToSource(AnyList(quests.begin(), quests.end()));
    recyclerViewVertical->RefillCells(0);
}

Task<> QuestView::QuestStateUpdatedHandler() {
    Ulvlogger::Log("QuestStateUpdatedHandler");
    co_await Refresh();
}

// Open drops the returned task, so an exception has to be caught here to be noticed at all.
Task<> QuestView::Refresh() {
    try {
        co_await RefreshQuestData();
    } catch (const std::exception& error) {
        Ulvlogger::LogError("QuestView: " + Describe(error));
    }
}

} // namespace marnavo
