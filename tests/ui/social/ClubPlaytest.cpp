/*
 * Plays the club screen through its friends, invited and discovery tabs, with the inbox and the
 * invitation popup beside it, and checks what the player sees against what a sandbox server
 * stores. The tests tap elements by path and compare labels with localized strings. To set a scene
 * they either write to the server's cities, after which the client has to load again by
 * InvokeUpdateData or a restart, or replace single answers through the network hooks. Waiting
 * helpers move game time on until the expected state arrives. Many cases restart the game at the
 * end to show that the result was stored and not just drawn.
 */
#include "base/Format.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/UiRect.h"
#include "map/SceneManager.h"
#include "map/buildings/Ports.h"
#include "map/camera/CameraPan.h"
#include "model/Player.h"
#include "net/thrift/FriendRecords.h"
#include "net/thrift/InboxRecords.h"
#include "net/thrift/LoadRecords.h"
#include "platform/recording/RecordingPlatform.h"
#include "rules/ScriptEngine.h"
#include "sandbox/Sandbox.h"
#include "sandbox/features/Features.h"
#include "session/ServerMessageManager.h"
#include "support/PlaytestFixture.h"
#include "tools/playtest/SandboxTransport.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/localization/Localization.h"
#include "ui/popups/PopupManager.h"
#include "ui/social/friends/FriendListViews.h"
#include "ui/social/inbox/InboxIndicator.h"

namespace marnavo {
namespace {

// Paths of the three tab pages and of the row menu. They are plain char arrays, so a path is built
// with Format or by wrapping them in std::string first; two arrays cannot be joined with +.
constexpr char friends[] = "club_Screen/pages/allFriends";
constexpr char invited[] = "club_Screen/pages/invitedFriends";
constexpr char discovery[] = "club_Screen/pages/discovery";
constexpr char menu[] = "ButtonListTooltip";

// Expected labels are looked up by key, so that one test body holds in each language it runs in.
std::string Text(std::string_view key, const AnyList& args = {}) {
    return Localization::instance()->GetString(key, args);
}

struct ClubPlaytest : PlaytestFixture {
    // Tab 0 holds the friends, 1 the invited players and 2 the discovery search. The half second
    // lets the page settle before a test taps on it.
    void OpenClub(int tab) {
        Tap(Element("club"));
        WaitFor("club_Screen");
        Tap(Format("club_Screen/tabs/item_{0}", tab));
        Play(0.5s);
    }

    static Club& club() { return *SceneManager::instance()->mapElements.Get<Club>(MapElementType::club); }

    // The gem over the club while a newcomer's reward waits.
    static bool ShowsBalloon() {
        // The node may be missing, inactive or scaled to nothing, and each of these counts as
        // hidden. The scale has to be read as well, because a node of scale zero can still be
        // active in the tree.
        const Ref<Node> balloon = club().node().FindDescendant("ProductBalloon");
        return balloon && balloon->activeInTree() && balloon->localScale().x > 0;
    }

    // Reads the club's loaded data, not the rows on screen. The player's own record stands among
    // the friends and is left out by its id, so a player without friends gives an empty vector.
    static std::vector<std::string> FriendNames() {
        std::vector<std::string> names;
        for (const auto& record : club().friends)
            if (record->id != Player::instance()->id())
                names.push_back(*record->name);
        return names;
    }

    // Waits for exactly this many friends, the player not counted. Time is played inside the
    // condition because an answer on its way needs frames to arrive.
    void WaitForFriends(std::size_t count) {
        WaitUntil(Format("{0} friends", count), [&] {
            Play(0.2s);
            return FriendNames().size() == count;
        });
    }

    // The name must belong to a player on the server, since the result of the search is
    // dereferenced unchecked.
    std::int64_t IdOf(const std::string& name) { return *server().players().FindByName(name); }

    // The neighbours become the player's friends as if they had answered a request.
    void Befriend(const std::vector<std::string>& names) {
        // The friendship is written on the server, behind the client's back, so the club must be
        // told to load again at the end. The final wait compares the total with the names given
        // here, so this fits only a player who has no friends yet.
        const std::int64_t me = Player::instance()->id();
        for (const std::string& name : names) {
            // The player's city is opened anew for each name and saved at the end of the pass, so
            // every pass builds on the friends stored by the one before. Both sides are saved
            // because each city is a record of its own.
            sandbox::City mine = server().OpenCity(me);
            sandbox::City theirs = server().OpenCity(IdOf(name));
            sandbox::MakeFriends(server(), mine, theirs, sandbox::Now());
            server().players().Save(mine.data());
            server().players().Save(theirs.data());
        }
        club().InvokeUpdateData();
        WaitForFriends(names.size());
    }

    // The row of the friend list that shows the name, found by its text; the list scrolls down to it.
    std::string FriendRow(const std::string& name) {
        // Looks at the rows in view, then scrolls by about one view and looks again, four times at
        // most. A friend further down than that is reported as missing.
        for (int attempt = 0; attempt < 4; ++attempt) {
            std::vector<std::string> shown;
            for (int row = 0; row < 20; ++row)
                if (const std::string path = Format("{0}/results/friends/rows/item_{1}", friends, row); Shows(path)) {
                    if (TextOf(path + "/name") == name)
                        return path;
                    shown.push_back(path);
                }
            // With fewer than two rows there is no distance to drag, and with none front() and
            // back() would have nothing to return.
            if (shown.size() < 2)
                break;
            // Dragging from the lowest row seen to the highest brings the lowest to the top. With
            // rows 0 to 6 in view, row 6 ends about where row 0 was, so the views overlap and no
            // row is skipped.
            Drag(PointOf(shown.back()), PointOf(shown.front()));
            Play(0.5s);
        }
        // This marks the test as failed but does not end it; the caller goes on with an empty
        // path.
        ADD_FAILURE() << name << " has no row";
        return {};
    }

    // The gift is the first button of a friend's menu. The menu stays open after it, so it has to
    // be closed before the next row can be tapped, and the touch goes to the friends tab so that
    // the same page stays open.
    void Gift(const std::string& name) {
        Tap(FriendRow(name));
        WaitFor(menu);
        Tap(std::string(menu) + "/buttons/item_0");
        Play(0.5s);
        // A touch beside the menu closes it.
        Tap("club_Screen/tabs/item_0");
        WaitUntilGone(menu);
    }
};

// Cases declared with TEST_P on this type run once per language, and GetParam() tells which one.
struct LocaleClubPlaytest : InEachLanguage<ClubPlaytest> {};

TEST_P(LocaleClubPlaytest, ANeighbourFoundInDiscoveryTakesTheRequestAndStaysAFriendAfterARestart) {
    Start();
    // The welcome messages are read, and the badge goes.
    WaitUntil("the inbox", [] { return InboxIndicator::instance()->data != nullptr; }, 20s);
    Tap("InboxButton");
    WaitFor("inbox_Screen/list/rows/item_0");
    // The unread count must be zero here, because the badge is later expected to show exactly one.
    WaitUntil("the badge to clear", [] { return InboxIndicator::instance()->numUnreads == 0; });
    Back();
    WaitUntilGone("inbox_Screen");
    OpenClub(0);
    WaitFor(std::string(friends) + "/results/friends/rows/item_0");
    Shot("club-friends-alone");

    OpenClub(2);
    WaitUntilTextOf(std::string(discovery) + "/guideBand/guide", Text("recent_players_search_result_message"));
    Shot("club-discovery");
    Tap(std::string(discovery) + "/bar/query");
    Type("Sophia");
    Tap(std::string(discovery) + "/bar/search");
    // A search that finds one player says so as of one.
    WaitUntilTextOf(std::string(discovery) + "/guideBand/guide",
                    GetParam() == std::string("fa_IR") ? "\u0661 بازیکن پیدا شد" : "Players found: 1");
    Tap(std::string(discovery) + "/results/players/rows/item_0");
    WaitFor(menu);
    Play(0.5s);
    Shot("club-stranger-menu");
    // The menu opens towards the row's end, clear of the name at its start, which says whom it is about.
    const Rect opened = RectOf(WaitFor(menu)).worldRect();
    const Rect row = RectOf(WaitFor(std::string(discovery) + "/results/players/rows/item_0")).worldRect();
    // Persian is laid out from right to left, so the row's end is its left side: there the menu's
    // right edge must not pass the row's centre. In the other languages the menu's left edge must
    // not lie before it.
    if (GetParam() == std::string("fa_IR"))
        EXPECT_LE(opened.max().x, row.center().x);
    else
        EXPECT_GE(opened.min().x, row.center().x);
    // The label is checked before the tap because buttons are addressed by position, and the same
    // position can mean something else in another menu.
    EXPECT_EQ(TextOf(std::string(menu) + "/buttons/item_2"), Text("button_text_addFriend"));
    Tap(std::string(menu) + "/buttons/item_2");
    WaitForText(Text("addFriend_is_sent_message", {"Sophia"}));

    // Her acceptance is a notice of the inbox, on which the club loads its lists again.
    WaitUntil(
        "her acceptance",
        [&] {
            // Each check moves the clock on by a second, which gives the other player time to
            // answer.
            Skip(1s);
            return FriendNames() == std::vector<std::string>{"Sophia"};
        },
        20s);
    // Her acceptance is the one new message.
    WaitUntilTextOf("InboxButton/badge/count", Localization::GetNumbers(1));
    EXPECT_EQ(InboxIndicator::instance()->messages.front()->type,
              static_cast<int>(ServerMessageManager::MessageType::MESSAGE_EVENT_FRIEND_ACCEPTED));
    OpenClub(0);
    WaitUntilTextOf(FriendRow("Sophia") + "/name", "Sophia");
    Shot("club-friends");

    Restart();
    OpenClub(0);
    WaitForFriends(1);
    EXPECT_EQ(TextOf(FriendRow("Sophia") + "/name"), "Sophia");
    ExpectSameAfterRestart();
}

TEST_P(LocaleClubPlaytest, TheMenuCountsTheDaysGiftsAndRefusesTheSixthAlsoAfterARestart) {
    Start();
    // One name more than the daily limit of five. Some of them carry an ampersand, an equals sign,
    // a space or Persian letters, which must come through to the alert unchanged.
    const std::vector<std::string> names{"Sophia", "Kian", "Lucas", "Sara&Ali=Farm", "زال", "Mina Rose"};
    Befriend(names);
    OpenClub(0);
    const int most = Player::instance()->maxDailyGiftsAvailable();
    // With a limit of five the alerts count 4, 3, 2, 1 and 0 gifts left. The limit must not exceed
    // five, or names[5] would no longer be the friend who has had nothing yet.
    for (int sent = 0; sent < most; ++sent) {
        Gift(names[sent]);
        WaitForText(Text("sendGift_remained_message", {names[sent], most - sent - 1}));
        if (sent == 0)
            Shot("club-gift-alert");
    }
    Gift(names[5]);
    WaitForText(Text("max_daily_gift_limit_reached", {names[5]}));
    // The refused gift must not send an event, so the count stays at the limit.
    EXPECT_EQ(Sent("OnGiftSend").size(), static_cast<std::size_t>(most));

    Restart();
    OpenClub(0);
    WaitForFriends(names.size());
    Play(0.5s);
    Gift(names[5]);
    WaitForText(Text("max_daily_gift_limit_reached", {names[5]}));
    // Events from before the restart are still counted, so an unchanged number shows that the
    // second refusal sent nothing either.
    EXPECT_EQ(Sent("OnGiftSend").size(), static_cast<std::size_t>(most));
    ExpectSameAfterRestart();
}

TEST_P(LocaleClubPlaytest, TheNewcomersPhaseIsCollectedOnceAndStaysCollectedAfterARestart) {
    Start();
    OpenClub(1);
    WaitUntilTextOf(std::string(invited) + "/results/column/guideBand/guide", Text("invitation_empty_message"));
    Shot("club-invited-empty");
    Back();
    EXPECT_FALSE(ShowsBalloon());
    // The newcomer signs up, and plays to the first phase.
    Skip(Seconds(sandbox::FriendLife(server(), "inviteeSignUp").second + 1));
    Skip(Seconds(sandbox::FriendLife(server(), "inviteePhase").second + 1));
    // The game offers to fetch the reward, and takes the player to the invited tab.
    Restart();
    WaitUntil("the club's balloon", [&] {
        Play(0.2s);
        return ShowsBalloon();
    });
    // The map is moved to the club so that the picture shows the balloon.
    club()._cameraPan()->Moveto(club().node().position());
    Play(1s);
    Shot("club-balloon");
    Tap("mentorConfirm_Popup/content/body/speaker/words/buttons/accept");
    const std::string row = std::string(invited) + "/results/column/invitees/rows/item_0";
    WaitFor(row);
    Play(0.5s);
    Shot("club-invited");
    // Asserted, not just expected, because the next line reads the first invitee.
    ASSERT_EQ(club().invitees.size(), 1u);
    EXPECT_EQ(*club().invitees[0]->invitedPlayerPhase, 1);
    EXPECT_FALSE(Shows(row + "/phase1/collected"));
    // The reward that waits stands out on its gold disc from the phases ahead.
    EXPECT_TRUE(Shows(row + "/phase1/ready"));
    EXPECT_FALSE(Shows(row + "/phase2/ready"));
    // A phase ahead tells, while it is held, the level at which it opens.
    Press(PointOf(row + "/phase2/collect"));
    Play(0.5s);
    // The level comes from the same script variable the rules define, with the phase passed as an
    // argument, so a change of the rules does not break the test.
    ExecutionContext phaseTwo("player");
    phaseTwo.Arguments.Set("phase", 2);
    const int nextLevel = ScriptEngine::instance()->GetVariable("@invitationRedeemLevel", phaseTwo).AsInt();
    WaitForText(Text("popup_notify_progression_invitation_reward_message", {Localization::GetNumbers(nextLevel)}));
    Shot("club-invitee-tooltip");
    Release();
    Play(0.5s);
    // Taken before both taps: the tap on phase 2 must leave it unchanged, and whatever phase 1
    // adds is then the reward.
    const int gems = Player::instance()->pearl();
    Tap(row + "/phase2/collect");
    Play(0.5s);
    EXPECT_EQ(Player::instance()->pearl(), gems) << "a phase not reached gives nothing";
    Tap(row + "/phase1/collect");
    Play(2s);
    const int reward = Player::instance()->pearl() - gems;
    EXPECT_GT(reward, 0);
    EXPECT_TRUE(Shows(row + "/phase1/collected"));
    EXPECT_FALSE(Shows(row + "/phase1/ready"));
    Shot("club-invited-collected");
    // A second tap on the collected phase must add no gems and send no second event.
    Tap(row + "/phase1/collect");
    Play(0.5s);
    EXPECT_EQ(Player::instance()->pearl(), gems + reward);
    EXPECT_EQ(Sent("OnInviteRewardCollect").size(), 1u);
    EXPECT_FALSE(ShowsBalloon()) << "nothing is left to collect";

    Restart();
    OpenClub(1);
    WaitFor(row);
    Play(0.5s);
    EXPECT_TRUE(Shows(row + "/phase1/collected"));
    EXPECT_FALSE(ShowsBalloon());
    EXPECT_EQ(Player::instance()->pearl(), gems + reward);
    ExpectSameAfterRestart();
}

// Forty friends, and the player pushes the list up to its end: the last of them shows, and cells exist only for the
// rows in view.
TEST_P(LocaleClubPlaytest, AListOfManyFriendsScrollsToItsLast) {
    Start();
    // Takes up to forty stored players other than the player. The list also has a row for the
    // player, so forty friends give 41 rows and the last is item_40.
    std::vector<std::string> names;
    for (const std::int64_t id : server().players().Ids())
        if (id != Player::instance()->id() && names.size() < 40)
            names.push_back(server().players().Load(id)->name);
    Befriend(names);
    OpenClub(0);
    const std::string rows = std::string(friends) + "/results/friends/rows";
    WaitFor(rows + "/item_0");
    const RecyclerVerticalScroll& list = *World::current().FindAll<FriendListView>().at(0)->friendsRecycler;
    const std::string last = Format("{0}/item_{1}", rows, list.totalCount() - 1);
    ASSERT_GE(list.totalCount(), 40);
    // The point is taken once, while the first row is in view; after the first fling that row may
    // have no place on screen any more.
    const Vec2 middle = PointOf(rows + "/item_0");
    for (int fling = 0; fling < 30 && !Shows(last); ++fling) {
        Press(middle);
        // Each fling moves the pointer 320 units in four steps of 80. The loop ends once the last
        // row shows, or after thirty flings, so a list that does not move fails the test instead
        // of hanging it.
        for (int step = 1; step <= 4; ++step)
            MoveTo(middle + Vec2{0, 80.0f * static_cast<float>(step)});
        Release();
        Play(0.3s);
    }
    Play(2s);
    EXPECT_TRUE(Shows(last));
    // Far fewer cells than rows may exist, which shows that cells are reused while scrolling.
    EXPECT_LE(list.content->node().childCount(), 20);
    Shot("club-friends-far");
}

// A friend's figures are written as the HUD writes the coins.
TEST_F(ClubPlaytest, AFriendsFiguresAreGroupedAsTheHudsAre) {
    Start();
    sandbox::City sophia = server().OpenCity(IdOf("Sophia"));
    // The points must be saved before Befriend, which opens the city again from the store and then
    // has the client load the list.
    sophia.data().leaguePoints = 12345;
    server().players().Save(sophia.data());
    Befriend({"Sophia"});
    OpenClub(0);
    WaitUntilTextOf(FriendRow("Sophia") + "/leaguePoints", Localization::GetIntegralNumber(12345));
}

TEST_F(ClubPlaytest, ASearchThatFailsEndsItsWaitAndCanBeTriedAgain) {
    Start();
    OpenClub(2);
    WaitUntilTextOf(std::string(discovery) + "/guideBand/guide", Text("recent_players_search_result_message"));
    AllowError("relation/search");
    // Only the search is answered with a failure; returning nullopt leaves the other requests to
    // their usual answer, so the rest of the game keeps running.
    network().intercept = [](const HttpRequest& call) -> std::optional<HttpResponse> {
        if (SandboxTransport::PathOf(call) == "relation/search")
            return HttpResponse{.code = 409};
        return std::nullopt;
    };
    Tap(std::string(discovery) + "/bar/query");
    Type("Kian");
    Tap(std::string(discovery) + "/bar/search");
    Play(1s);
    const auto& view = *WaitFor(discovery).Get<DiscoverFriendListView>();
    // After the failed answer the view must have stopped waiting and released its button, or the
    // player could not search again.
    EXPECT_FALSE(view.waiting());
    EXPECT_TRUE(view.searchButton->interactable());
    network().intercept = nullptr;
    // Nothing is typed again: the query has to survive the failure for this second search to find
    // the player.
    Tap(std::string(discovery) + "/bar/search");
    WaitUntilTextOf(std::string(discovery) + "/guideBand/guide",
                    Text("search_result_message", {Localization::GetNumbers(1)}));
    EXPECT_EQ(TextOf(std::string(discovery) + "/results/players/rows/item_0/name"), "Kian");
}

TEST_F(ClubPlaytest, TheOpenTabFollowsEveryLoadOfTheClubAndAnEmptyListShowsNoRows) {
    Start();
    Befriend({"Sophia"});
    OpenClub(0);
    WaitUntilTextOf(FriendRow("Sophia") + "/name", "Sophia");
    // A change while a load runs is loaded once that one has answered, and the open tab shows it.
    club().InvokeUpdateData();
    // Makes sure that the next change really falls into a running load. Without it the test could
    // pass on two loads made one after the other.
    ASSERT_TRUE(club().requestRunning());
    {
        // Done by hand because Befriend would start the load itself and then wait for one friend,
        // while two are expected here.
        const std::int64_t me = Player::instance()->id();
        sandbox::City mine = server().OpenCity(me);
        sandbox::City hers = server().OpenCity(IdOf("Kian"));
        sandbox::MakeFriends(server(), mine, hers, sandbox::Now());
        server().players().Save(mine.data());
        server().players().Save(hers.data());
    }
    club().InvokeUpdateData();
    WaitForFriends(2);
    WaitUntilTextOf(FriendRow("Kian") + "/name", "Kian");

    // A list without anyone, which the server would send for a player who is not among its friends.
    network().intercept = [](const HttpRequest& call) -> std::optional<HttpResponse> {
        if (SandboxTransport::PathOf(call) != "relation/getAllFriends")
            return std::nullopt;
        FriendListData empty;
        empty.invitedPlayers = {};
        empty.friendPlayers = {};
        return HttpResponse{.code = 200, .body = empty.Write()};
    };
    club().InvokeUpdateData();
    WaitForFriends(0);
    Play(0.5s);
    // A player without friends still has a row of their own, so an empty list can only be seen
    // with an answer that leaves the player out too.
    EXPECT_FALSE(Shows(std::string(friends) + "/results/friends/rows/item_0"));
    network().intercept = nullptr;
}

// The decision reaches the server after the club has asked for its lists again, as it can when both leave together:
// the club asks once more when the decision is stored, and lists the new friend.
TEST_F(ClubPlaytest, AFriendAcceptedInTheInboxIsListedThoughTheDecisionReachesTheServerLate) {
    Start();
    sandbox::AskFriendship(server(), server().OpenCity(IdOf("Sophia")), Player::instance()->id(), sandbox::Now());
    // Gives the place of the friend request among the messages, or -1 if there is none. It is
    // asked again at the tap, since the place may shift as messages arrive, and it serves as the
    // row number in the inbox.
    const auto requestRow = [] {
        const auto& messages = InboxIndicator::instance()->messages;
        const auto found = std::ranges::find_if(messages, [](const auto& message) {
            return message->type == static_cast<int>(ServerMessageManager::MessageType::MESSAGE_EVENT_FRIEND_REQUEST);
        });
        return found == messages.end() ? -1 : static_cast<int>(found - messages.begin());
    };
    // The indicator is tested first, because the lambda dereferences it and it may not exist yet.
    WaitUntil("her request", [&] { return InboxIndicator::instance() && requestRow() >= 0; }, 20s);
    // Holds back only the decision, by one second. The list request sent alongside therefore
    // overtakes it and is answered without the new friend.
    network().travel = [](const HttpRequest& request) {
        return SandboxTransport::PathOf(request) == "relation/decideFriendship" ? 1s : 0s;
    };
    Tap("InboxButton");
    Tap(Format("inbox_Screen/list/rows/item_{0}/acceptReject/accept", requestRow()));
    // The player does not wait for the answer.
    Back();
    WaitUntilGone("inbox_Screen");
    WaitForFriends(1);
    EXPECT_EQ(FriendNames(), std::vector<std::string>{"Sophia"});
    network().travel = nullptr;
}

TEST_P(LocaleClubPlaytest, TheSharedInvitationCarriesTheCodeAndANewcomersGoodCodeGrantsOnce) {
    Start();
    OpenClub(1);
    Tap(std::string(invited) + "/code/share");
    Play(0.2s);
    ASSERT_EQ(platform().shell().shared.size(), 1u);
    const SharedText& shared = platform().shell().shared[0];
    EXPECT_THAT(shared.text, testing::HasSubstr(*Player::instance()->loadedData->invitationCode));
    EXPECT_THAT(shared.text, testing::HasSubstr("?store="));
    EXPECT_EQ(shared.type, "text/plain");
    Back();

    // A newcomer's level, as the server keeps it.
    EditCity([](sandbox::City& me) {
        me.data().level = 5;
        me.data().xp = 200;
    });
    Restart();
    // The popup stays open after a refused code, so the field is cleared before the next one is
    // typed; otherwise the codes would run together.
    const auto enter = [&](const std::string& code) {
        Node& field = WaitFor("insertInvitation_Popup/code");
        field.Get<InputField>()->SetText("");
        Tap("insertInvitation_Popup/code");
        Type(code);
        Tap("insertInvitation_Popup/accept");
        Play(0.5s);
    };
    PopupManager::instance()->Add(PopupType::insertInvitation);
    WaitForText(Text("invitation_message"));
    Shot("invitation-code");
    enter("");
    WaitForText(Text("invitation_field_is_empty"));
    enter("NOSUCH");
    WaitForText(Text("invitation_code_is_invalid"));
    Shot("invitation-code-wrong");
    const int gems = Player::instance()->pearl();
    const std::string code = *server().players().Load(IdOf("Sophia"))->invitationCode;
    // The ampersand and equals sign must travel as part of the code. If they split the request
    // into two fields, the good code among them could be accepted.
    enter(code + "&code=" + code);
    WaitForText(Text("invitation_code_is_invalid"));
    enter(code);
    WaitUntilGone("insertInvitation_Popup");
    Play(2s);
    // The first value of the pair is the amount granted. The gems were counted after the refused
    // codes, so just the good one accounts for the difference.
    EXPECT_EQ(Player::instance()->pearl(), gems + sandbox::FriendLife(server(), "invitationReward").first);
    EXPECT_TRUE(Player::instance()->usedInvitationCode);

    // From here on the server is expected to refuse the code, as it has been used already.
    AllowError("relation/invitedByFriend");
    Restart();
    PopupManager::instance()->Add(PopupType::insertInvitation);
    WaitForText(Text("friendship_message"));
    enter(code);
    WaitForText(Text("invitation_code_used"));
    Shot("invitation-code-used");
    EXPECT_EQ(Player::instance()->pearl(), gems + sandbox::FriendLife(server(), "invitationReward").first);
    ExpectSameAfterRestart();
}

TEST_F(ClubPlaytest, TheHeadersSortTheFriendsBothWaysAndARemovedFriendLeavesTheList) {
    Start();
    Befriend({"Kian", "Lucas", "Sophia"});
    OpenClub(0);
    // Reads the names from the screen in their shown order, unlike FriendNames. There are four
    // rows: three friends and the player.
    const auto rows = [&] {
        std::vector<std::string> names;
        for (int row = 0; row < 4; ++row)
            names.push_back(TextOf(Format("{0}/results/friends/rows/item_{1}/name", friends, row)));
        return names;
    };
    const std::string me = Player::instance()->playerName();
    const std::string league = std::string(friends) + "/headers/measures/item_2";
    Tap(league);
    Play(0.5s);
    EXPECT_THAT(rows(), testing::ElementsAre("Kian", "Sophia", "Lucas", me));
    // A second tap on the same header turns the order round, and the player's own row is sorted
    // along with the friends.
    Tap(league);
    Play(0.5s);
    EXPECT_THAT(rows(), testing::ElementsAre(me, "Lucas", "Sophia", "Kian"));
    Shot("club-friends-by-league");

    Tap(FriendRow("Lucas"));
    WaitFor(menu);
    EXPECT_EQ(TextOf(std::string(menu) + "/buttons/item_1"), Text("button_text_removeFriend"));
    Tap(std::string(menu) + "/buttons/item_1");
    Tap("simpleConfirm_Popup/accept");
    Play(0.5s);
    // The friend leaves the client's list at once. The server learns of it through the events sent
    // next, and is therefore checked only after them.
    EXPECT_THAT(FriendNames(), testing::UnorderedElementsAre("Kian", "Sophia"));
    SendEvents();
    Play(0.5s);
    EXPECT_FALSE(sandbox::AreFriends(server().OpenCity(Player::instance()->id()), IdOf("Lucas")));
    Restart();
    OpenClub(0);
    WaitForFriends(2);
    EXPECT_THAT(FriendNames(), testing::UnorderedElementsAre("Kian", "Sophia"));
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleClubPlaytest, Languages());

} // namespace
} // namespace marnavo
