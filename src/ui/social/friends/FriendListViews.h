#pragma once

#include "base/Any.h"
#include "base/EnumNames.h"
#include "core/QovrelObject.h"
#include "ui/lists/RecyclerEventHandler.h"

namespace marnavo {

class Button;
class Club;
class InputField;
class ListUI;
class RecyclerVerticalScroll;
class Text;
class TextLocalization;
struct NetworkResult;
struct PlayerRecord;

// One tab of the club's screen. The same values name the tabs.
class FriendListView : public QovrelObject {
public:
    MARNAVO_NESTED_ENUM(Type, none = -1, allFriends, invitedFriends, discovery);

    Type type = Type::none;
    // The rows last handed to the list.
    AnyList listArray;
    Ref<RecyclerVerticalScroll> friendsRecycler;
    Ref<Node> waitingElement;
    Ref<TextLocalization> guideMessage;

    // The club of the city, found on first use; empty on a map without one.
    Ref<Club> club();
    virtual void SetWaitingMode(bool value);
    // Fills the view when its tab is chosen.
    virtual void SetData() {}
    bool waiting() const { return _waiting; }

    // Such rows are the game team's, and never shown in the club's lists.
    static bool IsSuperUser(std::string_view playerName) { return playerName == "Super-User"; }

protected:
    // Hands the rows to the list and shows them from the top.
    void ShowRows(AnyList rows);

    bool _waiting = false;

private:
    Ref<Club> _club;
};

// One sort header of the friend list.
class FriendMeasure {
public:
    MARNAVO_NESTED_ENUM(Category, xp, givers, league, order);

    FriendMeasure(Category category, bool ascend, bool selected)
        : category(category), ascend(ascend), selected(selected) {}

    Category category;
    bool ascend;
    bool selected;
};

// The four sort headers above the friend list.
class FriendListGroupHeader : public QovrelObject {
public:
    struct FriendListGroupHeaderChangeArgs {
        FriendMeasure::Category category;
        bool ascend;
    };
    using FriendListChangeCategoryHandler = Event<FriendListGroupHeader*, const FriendListGroupHeaderChangeArgs&>;

    // Its cells are FriendListHeaderItemRenderer.
    Ref<ListUI> listUI;
    FriendMeasure::Category category = FriendMeasure::Category::xp;
    std::vector<std::shared_ptr<FriendMeasure>> headerList;
    FriendListChangeCategoryHandler ChangeMeasure;

    void CreateHeaders();

private:
    void ListUI_Change(const ListEvent::ListChangeEventArgs& args);
};

// The club's friends, sorted by the header that was chosen last.
class AllFriendListView : public FriendListView, public IRecyclerAware {
public:
    Ref<FriendListGroupHeader> groupHeader;
    FriendMeasure::Category category = FriendMeasure::Category::xp;

    void SetData() override;
    // A category outside the four keeps the stored one. `ascend` true puts the largest value first.
    void ChangeCategory(int category, bool ascend);
    // The row menu's removal of a friend.
    void OnClickEventCalled(const ListEvent::ListCustomEventArgs& args) override;
    void RemoveFriend(std::shared_ptr<PlayerRecord> player);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void AddItemsToList();
    void Club_DataUpdate();
    void GroupHeader_ChangeMeasure(const FriendListGroupHeader::FriendListGroupHeaderChangeArgs& args);

    bool ascending = true;
};

// Finds players by name, and lists the recent ones each time it is shown.
class DiscoverFriendListView : public FriendListView {
public:
    Ref<InputField> input;
    Ref<Button> searchButton;
    Ref<Text> guideMessageText;
    bool recentPlayersReqSent = false;

    void SetData() override;
    void Search();
    void SearchRequest(const std::string& text);

protected:
    void OnStart() override;

private:
    void TakeReply(const NetworkResult& result);
};

// The players who came by the player's invitation code, each with the rewards of the phases that it reached.
class InvitedFriendListView : public FriendListView {
public:
    Ref<Button> inviteButton;
    Ref<TextLocalization> invitaionCodeMessage;
    Ref<TextLocalization> EnterInvitationCodeMessage;

    void SetData() override;
    // Shares the invitation, which on the desktop puts it on the clipboard.
    void Invite();
    // The text that Invite shares.
    static std::string InvitationText();
    static std::string GetStore();

protected:
    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Fill();
    void Club_DataUpdate();
};

} // namespace marnavo
