/*
 * Pages through a horizontal list with two buttons. Visibility passes and scroll changes both
 * recompute the buttons from which placeholders are fully visible, and a long enough swipe runs
 * the same handlers as a press. The handlers choose a target row, ScrollToItem turns it into a
 * position from 0 to 1, and ScrollToNormalized replaces the running animation with a new one.
 */
#include "ui/lists/PaginatedListUI.h"

#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/layout/Layout.h"

namespace marnavo {

void PaginatedListUI::OnStart() {
    prevButton->Clicked.Add(this, &PaginatedListUI::OnPrevClicked);
    nextButton->Clicked.Add(this, &PaginatedListUI::OnNextClicked);
    UpdateButtonVisibility();
}

void PaginatedListUI::Init() {
    // Has to come first, as it finds the scroll view that the next lines use without a check; the
    // parent must carry one.
    ListUI::Init();
    scroller()->vertical = false;
    scroller()->horizontal = isUserScrollActived;
}

void PaginatedListUI::DisableScroll() {
    if (scroller())
        scroller()->horizontal = false;
}

void PaginatedListUI::EnableScroll() {
    if (scroller())
        scroller()->horizontal = true;
}

int PaginatedListUI::CountVisibleItems() const {
    return static_cast<int>(
        std::ranges::count_if(placeHolders(), [](const auto& cell) { return cell->IsFullyVisible(); }));
}

void PaginatedListUI::InvokeUpdateVisibilityItems() {
    ListUI::InvokeUpdateVisibilityItems();
    UpdateButtonVisibility();
}

void PaginatedListUI::Scroller_OnScrollChanged(Vec2 normalizedPosition) {
    ListUI::Scroller_OnScrollChanged(normalizedPosition);
    UpdateButtonVisibility();
    SimulateButtonBehaviour(normalizedPosition.x);
}

void PaginatedListUI::UpdateButtonVisibility() {
    const bool paged = NeedsPagination();
    prevButton->node().SetActive(paged);
    nextButton->node().SetActive(paged);
    if (!paged) {
        DisableScroll();
        return;
    }
    EnableScroll();
    // Paging means that at least one placeholder is not fully visible, so front() and back() exist
    // here.
    prevButton->SetInteractable(!placeHolders().front()->IsFullyVisible());
    nextButton->SetInteractable(!placeHolders().back()->IsFullyVisible());
}

void PaginatedListUI::SimulateButtonBehaviour(float position) {
    const float moved = position - lastScrollPosition;
    // The reference position stays put until the threshold is reached, so small moves add up. With
    // 0.25, moves from 0 to 0.1 and 0.2 do nothing, and 0.3 triggers and becomes the new
    // reference.
    if (std::abs(moved) < triggerThreshold)
        return;
    lastScrollPosition = position;
    if (moved > 0)
        OnNextClicked();
    else
        OnPrevClicked();
}

void PaginatedListUI::OnPrevClicked() {
    const auto first = std::ranges::find_if(placeHolders(), [](const auto& cell) { return cell->IsFullyVisible(); });
    if (first == placeHolders().end() || (*first)->index == 0)
        ScrollToNormalized(0);
    else
        ScrollToItem(*placeHolders()[std::max(0, (*first)->index - CountVisibleItems())]);
}

void PaginatedListUI::OnNextClicked() {
    // Finds a shown row followed by one that is not: with 3, 4 and 5 in view, row 6 is the target.
    // At the end of the list there is no such pair and nothing moves.
    const auto lastShown = std::ranges::adjacent_find(
        placeHolders(), [](const auto& a, const auto& b) { return a->IsFullyVisible() && !b->IsFullyVisible(); });
    if (lastShown != placeHolders().end())
        ScrollToItem(**(lastShown + 1));
}

void PaginatedListUI::ScrollToItem(const ItemPlaceHolder& target) {
    Layout::RebuildDirty();
    const Rect content = RectOf(node()).rect();
    const float hidden = content.width - scroller()->viewport->size().x;
    // With content 1000 wide and a viewport of 400, 600 is hidden; a row 300 from the left edge
    // gives 0.5, and one at 800 is clamped to 1.
    if (hidden > 0)
        ScrollToNormalized(Clamp01((RectOf(target.node()).RectIn(node()).x - content.x) / hidden));
}

void PaginatedListUI::ScrollToNormalized(float x) {
    paging.Cancel();
    if (scroller())
        paging = SmoothScrollTo(x);
}

Task<> PaginatedListUI::SmoothScrollTo(float target) {
    const float start = scroller()->NormalizedPosition(0);
    // The lower bound keeps a duration of zero from dividing by zero; the move then ends within a
    // step.
    const float seconds = std::max(static_cast<float>(scrollDuration.count()), 0.0001f);
    for (float t = 0; t < 1; co_await NextFrame()) {
        // Advanced before use, so the last step lands exactly on the target: with 0.2 s and frames
        // of 0.06 s, t runs 0.3, 0.6, 0.9, 1.2, and the last is clamped to 1.
        t += DeltaTime() / seconds;
        scroller()->SetNormalizedPosition(0, Lerp(start, target, Clamp01(t)));
    }
}

} // namespace marnavo
