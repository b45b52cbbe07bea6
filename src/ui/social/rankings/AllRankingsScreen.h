#pragma once

#include "core/events/ScrollEvent.h"
#include "model/ListRecords.h"
#include "ui/lists/ListEvent.h"
#include "ui/popups/BasePopup.h"
#include "ui/screens/BaseScreen.h"

namespace marnavo {

class Button;
class ListUI;
class OtherTribeProfileView;
class RankingView;
class ScrollView;
class TextLocalization;

// The leaderboards, a tab each as the rules' "@ranks" lists them. A tribe's profile opens over the boards.
class AllRankingsScreen : public BaseScreen {
public:
    Ref<Button> allLeagues;
    Ref<Button> helpButton;
    Ref<TextLocalization> headerText;
    Ref<TextLocalization> errorText;
    Ref<Node> headerImage;
    Ref<OtherTribeProfileView> otherTribeProfileView;
    // By RankingTab::index.
    std::vector<Ref<RankingView>> rankings;
    Ref<ListUI> tabButtonsList;

    std::vector<RankingTab> tabsData;
    RankingTab::Types selectedTabType = RankingTab::Types::none;
    // Shown once the screen has slid in.
    RankingTab::Types newTabType = RankingTab::Types::none;

    void Open(const ScreenArgs* args) override;
    void Set(const ScreenArgs* args) override;
    void OnPushTransitionCompleted() override;
    void OnPopTransitionCompleted() override;

    // Shows the tab again, from a new request.
    void UpdateTab(RankingTab::Types type);
    void ShowAllRankings();
    void SelectTab(RankingTab::Types type);
    static bool IsItTribeTabe(const std::string& key);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void CreateTabs();
    void ShowHelp();
    void TabList_Change(const ListEvent::ListChangeEventArgs& args);
    void ShowTribeProfile(int tab, const Any& data);
    void BackFromTribeProfile();
    void Tribe_DataChanged();
    void HideTribeProfile();
};

// Every league with the points that reach it; its rows lean the way that the list is dragged.
class BoardLeaguesPopup : public BasePopup {
public:
    Ref<ListUI> leaguesList;
    Ref<ScrollView> scrollRect;
    int scrollDirection = 0;
    bool listCreated = false;
    bool isScrollDetecting = false;
    // The last move of the drag, and the position that it came to.
    float scrollDeltaX = 0;
    float reservedScrollX = 0;

    ScrollEvent::ScrollMovementEventHandler ScrollChanged;

    void Open(const Any& data) override;
    void OnAddTransitionCompleted() override;

protected:
    void OnCreated() override;

private:
    void CreateList();
    void Scroll_ValueChanged(Vec2 position);
    void Scroll_DragBegan();
    void Scroll_DragEnded();
};

} // namespace marnavo
