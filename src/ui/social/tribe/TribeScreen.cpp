/*
 * Decides what the tabbed tribe screen shows. SetView first checks whether the player's tribe data
 * has arrived, then either keeps the wait object up or fills the tab list and opens a tab; it runs
 * when the screen is set and again when the tribe reports a change. Tab presses, search rows and
 * the back button all end in SetSelectedTab, which keeps the current tab, the active view and the
 * highlighted button in step. The screen listens to the tribe only from the end of its push to the
 * end of its pop.
 */
#include "ui/social/tribe/TribeScreen.h"

#include "core/GameManager.h"
#include "model/Player.h"
#include "model/Tribe.h"
#include "ui/lists/ListUI.h"
#include "ui/social/chat/ChatBox.h"
#include "ui/social/chat/SeenMessages.h"
#include "ui/social/tribe/TribeChatView.h"
#include "ui/social/tribe/TribeProfileViews.h"

namespace marnavo {

void TribeScreen::OnCreated() {
    BaseScreen::OnCreated();
    tabButtonsList->Change.Add(this, &TribeScreen::TabList_Change);
    OtherTribeProfileView::OnBackButtonClicked.Add(this, &TribeScreen::BackToSearch);
    GameManager::instance()->OnStartingGameRestart.Add(this, &TribeScreen::OnDestory);
}

// Runs when a game restart begins. The back button's event is static and outlives the screen, so
// this listener has to be taken off by hand.
void TribeScreen::OnDestory() {
    tabButtonsList->Change.RemoveAll(this);
    OtherTribeProfileView::OnBackButtonClicked.RemoveAll(this);
}

void TribeScreen::Set(const ScreenArgs* args) {
    BaseScreen::Set(args);
    // Cleared first, so that a tab asked for by an earlier opener cannot carry over.
    suggestedTab = TribeBaseView::Type::none;
    if (args) {
        const Any chosen = args->payload["selectedTab"];
        const std::string text = chosen.isNull() ? "" : chosen.ToString();
        int number = 0;
        const auto end = text.data() + text.size();
        // The text counts only if it is a number to its last character: "2" is taken, while "2x"
        // stops short of the end and an empty text fails to parse. The number may still match no
        // tab, which CanSelectSuggestedTab sorts out.
        if (const auto parsed = std::from_chars(text.data(), end, number);
            parsed.ec == std::errc() && parsed.ptr == end)
            suggestedTab = static_cast<TribeBaseView::Type>(number);
    }
    SetView();
}

void TribeScreen::SetState() {
    const auto& tribe = Player::instance()->tribe;
    screenState = tribe && tribe->IsTribeDataCatched() ? ScreenState::ReadyToUse : ScreenState::WaitingForData;
}

void TribeScreen::UpdateView() {
    waitObject->SetActive(screenState == ScreenState::WaitingForData);
    if (screenState != ScreenState::ReadyToUse)
        return;
    // The list needs its entries before OpenProperTab can select one of them by index.
    CreateTabs();
    OpenProperTab();
}

const std::vector<TribeBaseView::Type>& TribeScreen::tabs() const {
    return Player::instance()->hasTribe() ? inTribeTabs : noTribeTabs;
}

void TribeScreen::CreateTabs() {
    if (Player::instance() && Player::instance()->tribe)
        tabButtonsList->SetData(tabs());
}

void TribeScreen::OpenProperTab() {
    if (!Player::instance() || !Player::instance()->tribe)
        return;
    if (CanSelectSuggestedTab())
        SetSelectedTab(suggestedTab);
    else
        SelectDefaultTab();
    // A suggestion serves the first selection only.
    suggestedTab = TribeBaseView::Type::none;
}

// Both calls return the same member vector, which makes the two iterators comparable. The value
// none is in neither list, and a tab that doesn't fit the membership, such as create for a tribe
// member, is refused as well.
bool TribeScreen::CanSelectSuggestedTab() const {
    return std::ranges::find(tabs(), suggestedTab) != tabs().end();
}

void TribeScreen::SelectDefaultTab() {
    SetSelectedTab(Player::instance()->hasTribe() ? TribeBaseView::Type::chat : TribeBaseView::Type::search);
}

void TribeScreen::SetSelectedTab(TribeBaseView::Type tab, const Any& data) {
    currentTab = tab;
    for (const Ref<TribeBaseView>& view : tabViews)
        view->node().SetActive(view->type == tab);
    const auto& shown = tabs();
    const auto place = std::ranges::find(shown, tab);
    // For a tribe member, search is at index 2. The profile of another tribe is in neither list,
    // so it gives -1 while its view is still shown.
    tabButtonsList->SetSelectedIndex(place == shown.end() ? -1 : static_cast<int>(place - shown.begin()));
    // Data is handed over last, when the view is already active and its button chosen.
    for (const Ref<TribeBaseView>& view : tabViews)
        if (view->type == tab)
            view->SetData(data);
}

void TribeScreen::TabList_Change(const ListEvent::ListChangeEventArgs& args) {
    if (const auto tab = args.selectedItem.Get<TribeBaseView::Type>())
        SetSelectedTab(*tab);
}

void TribeScreen::OnPushTransitionCompleted() {
    BaseScreen::OnPushTransitionCompleted();
    ScrollChatToFirstUnseen();
    const auto& tribe = Player::instance()->tribe;
    if (!tribe)
        return;
    tribe->DataChanged.Add(this, &TribeScreen::Tribe_DataChanged);
    // The tribe's first answer may have come while the screen slid in, before it listened.
    if (screenState == ScreenState::WaitingForData && tribe->IsTribeDataCatched())
        SetView();
}

// Pairs with the Add made after the push.
void TribeScreen::OnPopTransitionCompleted() {
    if (const auto& tribe = Player::instance()->tribe)
        tribe->DataChanged.Remove(this, &TribeScreen::Tribe_DataChanged);
    BaseScreen::OnPopTransitionCompleted();
}

void TribeScreen::Tribe_DataChanged() {
    SetView();
}

// A row's event needs both a tab and the server's reply; with either missing, the current tab
// stays.
void TribeScreen::OnClickEventCalled(const ListEvent::ListCustomEventArgs& args) {
    const auto tab = args.selectedItem.Get<TribeBaseView::Type>();
    if (!tab || args.data.isNull())
        return;
    SetSelectedTab(*tab, args.data);
}

void TribeScreen::ScrollChatToFirstUnseen() {
    const auto view = std::ranges::find(tabViews, TribeBaseView::Type::chat, [](const auto& one) { return one->type; });
    const Ref<TribeChatView> chat = view == tabViews.end() ? nullptr : view->As<TribeChatView>();
    const std::vector<std::string> seen = SeenMessages::Read();
    if (!chat || seen.empty())
        return;
    // Goes from the last seen id backwards to one that the chat still holds. With a, b and c seen
    // and c gone from the chat, it scrolls to b.
    for (auto id = seen.rbegin(); id != seen.rend(); ++id)
        if (chat->chatBox->IsChatMessageIdExists(*id)) {
            if (!id->empty())
                chat->chatBox->ScrollToItem(*id);
            break;
        }
    // Also runs when none of the seen ids was found.
    chat->chatBox->UpdateLastMessageSeen();
}

void TribeScreen::ScrollDownChatMessageList() {
    for (const Ref<TribeBaseView>& view : tabViews)
        if (const Ref<TribeChatView> chat = view.As<TribeChatView>(); chat && view->type == TribeBaseView::Type::chat)
            chat->chatBox->ScrollDown();
}

} // namespace marnavo
