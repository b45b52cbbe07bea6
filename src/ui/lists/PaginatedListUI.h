#pragma once

#include "base/Task.h"
#include "ui/lists/ListUI.h"

namespace marnavo {

class Button;

// A strip from left to right whose two buttons bring the next run of hidden rows into view.
class PaginatedListUI : public ListUI {
public:
    Seconds scrollDuration = 0.2s;
    Ref<Button> prevButton;
    Ref<Button> nextButton;
    // The share of the whole way that a swipe must cover to count as a press of a button.
    float triggerThreshold = 1;
    bool isUserScrollActived = true;

    bool NeedsPagination() const { return CountUnVisibleItems() > 0; }
    int CountVisibleItems() const;
    int CountUnVisibleItems() const { return count() - CountVisibleItems(); }

    void DisableScroll();
    void EnableScroll();
    void OnPrevClicked();
    void OnNextClicked();
    // Lines its left edge up with the view's.
    void ScrollToItem(const ItemPlaceHolder& target);
    void ScrollToNormalized(float x);

private:
    void OnStart() override;
    void Init() override;
    void Scroller_OnScrollChanged(Vec2 normalizedPosition) override;
    void InvokeUpdateVisibilityItems() override;

    void UpdateButtonVisibility();
    void SimulateButtonBehaviour(float position);
    Task<> SmoothScrollTo(float target);

    float lastScrollPosition = 0;
    Task<> paging;
};

} // namespace marnavo
