#pragma once

#include "ui/lists/RecyclerEventHandler.h"
#include "ui/screens/BaseScreen.h"
#include "ui/social/tribe/TribeBaseView.h"

namespace marnavo {

class Tribe;

// The tribe's one screen: its views are tabs over one area. It waits for the player's tribe data, offers the tabs
// that fit the membership, and opens the chat at the first unseen line.
class TribeScreen : public BaseScreen, public IRecyclerAware {
public:
    enum class ScreenState { None, WaitingForData, ReadyToUse };

    Ref<Node> waitObject;
    Ref<ListUI> tabButtonsList;
    std::vector<Ref<TribeBaseView>> tabViews;

    TribeBaseView::Type currentTab = TribeBaseView::Type::none;
    ScreenState screenState = ScreenState::WaitingForData;
    // The tab that the opener asked for, or none.
    TribeBaseView::Type suggestedTab = TribeBaseView::Type::none;
    const std::vector<TribeBaseView::Type> inTribeTabs{TribeBaseView::Type::chat, TribeBaseView::Type::profile,
                                                       TribeBaseView::Type::search};
    const std::vector<TribeBaseView::Type> noTribeTabs{TribeBaseView::Type::search, TribeBaseView::Type::create};

    void Set(const ScreenArgs* args) override;
    void OnPushTransitionCompleted() override;
    void OnPopTransitionCompleted() override;
    // A row of the search list has brought another tribe's profile.
    void OnClickEventCalled(const ListEvent::ListCustomEventArgs& args) override;

    void SetSelectedTab(TribeBaseView::Type tab, const Any& data = {});
    void SetState();
    void UpdateView();
    void SetView() {
        SetState();
        UpdateView();
    }
    void ScrollDownChatMessageList();
    const std::vector<TribeBaseView::Type>& tabs() const;

protected:
    void OnCreated() override;

private:
    void CreateTabs();
    void OpenProperTab();
    bool CanSelectSuggestedTab() const;
    void SelectDefaultTab();
    void OnDestory();
    void ScrollChatToFirstUnseen();
    void Tribe_DataChanged();
    void TabList_Change(const ListEvent::ListChangeEventArgs& args);
    void BackToSearch() { SetSelectedTab(TribeBaseView::Type::search); }
};

} // namespace marnavo
