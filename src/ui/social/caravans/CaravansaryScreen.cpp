/*
 * Fills the caravansary screen with the controller's lines and fits the frame to their number.
 * Open and Closed form a pair: the subscription to LinesUpdated and the hold on the flush, taken
 * by the first, are given back by the second.
 */
#include "ui/social/caravans/CaravansaryScreen.h"

#include "map/caravans/CaravansaryController.h"
#include "map/caravans/PortLine.h"
#include "net/NetworkManager.h"
#include "ui/lists/ListUI.h"
#include "ui/skin/Skin.h"

namespace marnavo {
namespace {

// Above it the lines scroll.
constexpr float highestFrame = 960;
// The title, the frame and the margins around the lines.
constexpr float aroundLines = 260;

} // namespace

void CaravansaryScreen::Open(const ScreenArgs* args) {
    transitionCompleted = false;
    Set(args);
    if (const auto controller = _caravansaryController())
        controller->LinesUpdated.Add(this, &CaravansaryScreen::UpdateLines);
    NetworkManager::HoldAgileFlush(agileFlushToken);
}

void CaravansaryScreen::Set(const ScreenArgs* args) {
    MapElementScreen::Set(args);
    const auto controller = _caravansaryController();
    const int lines = controller ? CountOf(controller->lines) : 0;
    // Three lines give 3 * 180 + 260 = 800. Four would give 980, so the limit of 960 applies.
    skin::SetHeight(*frame, std::min(static_cast<float>(lineHeight * lines) + aroundLines, highestFrame));
    UpdateLines();
}

void CaravansaryScreen::UpdateLines() {
    linesListUI->Invalidate(false);
    const auto controller = _caravansaryController();
    // Without a controller the list gets an empty vector, so no lines remain from before.
    linesListUI->SetData(controller ? controller->lines : std::vector<std::shared_ptr<PortLine>>{});
}

void CaravansaryScreen::OnPushTransitionCompleted() {
    MapElementScreen::OnPushTransitionCompleted();
    linesListUI->SetVisibilityForScrollableItems();
}

void CaravansaryScreen::Closed() {
    NetworkManager::ReleaseAgileFlush(agileFlushToken);
    linesListUI->Invalidate(false);
    if (const auto controller = _caravansaryController())
        controller->LinesUpdated.RemoveAll(this);
    MapElementScreen::Closed();
}

} // namespace marnavo
