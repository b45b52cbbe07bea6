/*
 * Plays through the rank on the HUD, the boards behind it, the leagues, the likers and the profile
 * cards by tapping nodes found by path. State is set on the sandbox server first, by edits to
 * stored players or tribes or by a scripted answer, and then read back from the texts and rows
 * that the client shows. Edits to stored records need a restart before the client is checked,
 * while scripted answers take effect with the next matching request. Since answers and animations
 * take time, the tests wait for a condition or play a fixed time before they check. The tests in
 * the parameterized fixture run once for each language, the others once.
 */
#include "base/Strings.h"
#include "core/AppController.h"
#include "engine/scene/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "hud/indicators/RankIndicators.h"
#include "map/balloons/OrderBalloon.h"
#include "map/walkers/Character.h"
#include "model/Order.h"
#include "model/Player.h"
#include "net/http/HttpTransport.h"
#include "net/thrift/EventRecords.h"
#include "net/thrift/InboxRecords.h"
#include "net/thrift/LoadRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "sandbox/Sandbox.h"
#include "sandbox/features/Features.h"
#include "support/PlaytestFixture.h"
#include "tools/playtest/SandboxTransport.h"
#include "ui/lists/ListUI.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/localization/Localization.h"
#include "ui/popups/PopupManager.h"
#include "ui/social/rankings/AllRankingsScreen.h"
#include "ui/social/rankings/PlayerPopups.h"
#include "ui/social/rankings/RankingRows.h"
#include "ui/social/rankings/RankingView.h"

namespace marnavo {
namespace {

// Serves both as the name to look up in the world and as the first part of tap paths, such as
// allrankings_Screen/tabs/item_2.
constexpr char screen[] = "allrankings_Screen";

// Shared steps for the ranking tests: arranging the stored players, opening the boards and finding
// a row. The helpers keep no state of their own. They look the nodes up again on each call, so
// they still work after a restart has replaced the world.
struct RankingsPlaytest : PlaytestFixture {
    std::int64_t me() { return Player::instance()->id(); }

    // Changes a stored player as the sandbox keeps it.
    template <class Change>
    void Edit(std::int64_t id, Change change) {
        // The record is loaded whole, changed and saved whole, so the fields that the change does
        // not touch keep their stored values. Without the save the change would not be handed back
        // to the store.
        const auto city = server().players().Load(id);
        change(*city);
        server().players().Save(*city);
    }

    // Everyone else falls behind the player but the two rivals: one far ahead, one level with the player, whom the
    // earlier id puts ahead. The player is third.
    void ArrangeBoard(int leaguePoints = 0) {
        // Events still held by the client go out first, so that the experience read next is what
        // the server will rank by. Were they sent later, the player could pull ahead of the rival
        // who is meant to be level.
        SendEvents();
        // The rivals are placed relative to this value, so the arrangement does not depend on how
        // much experience the stored player starts with.
        const int xp = server().players().Load(me())->xp;
        for (const std::int64_t id : server().players().Ids())
            if (id != me())
                Edit(id, [](LoadData& city) { city.xp = 0; });
        // Outside any league, so that their rank is the one of the experience board.
        Edit(sandbox::OtherPlayers::firstId, [&](LoadData& city) {
            // A lead of 5000 is meant to outlast one filled order: the player can then pass the
            // level rival but not this one, and moves from third to second.
            city.xp = xp + 5000;
            city.leaguePoints = 0;
        });
        Edit(sandbox::OtherPlayers::firstId + 1, [&](LoadData& city) {
            city.xp = xp;
            city.leaguePoints = 0;
        });
        // With the default of 0 the player is outside the leagues like the two rivals, and the HUD
        // shows the rank by experience. Points above zero are for the league test.
        Edit(me(), [&](LoadData& city) { city.leaguePoints = leaguePoints; });
        // The edits went straight to the server's store, so the client has to load again to show
        // them.
        Restart();
    }

    std::string RankShown() { return TextOf("HUD/RankIndicator/rank"); }
    // The rank label ends in a space, so the expected text needs one too. The gain label has none
    // and is compared without this helper.
    static std::string Digits(int number) { return Localization::GetNumbers(number) + " "; }

    // Finds the first of the screen's boards, the one for players; the tribes use board1. Neither
    // lookup is checked for null, so the rankings screen must be in the world when this is called.
    static RankingView& Board() {
        return *World::current().FindByName(screen)->FindDescendant("board0")->Get<RankingView>();
    }
    // Empty while the row has no cell.
    static Ref<RankingItemRenderer> RowOf(const RankingView& board, int index) {
        // Cells are named after the index of their data, not their position on the screen, so
        // item_2400 can be found among a dozen cells. Indexes start at 0, one less than the rank.
        const Ref<Node> cell = board.list->content->node().FindDescendant("item_" + std::to_string(index));
        return cell ? cell->Get<RankingItemRenderer>() : nullptr;
    }
    static Ref<RankingItemRenderer> Row(int index) { return RowOf(Board(), index); }

    void OpenRankings() {
        Tap("HUD/RankIndicator");
        WaitFor(screen);
        // The screen can be up before its rows are, so waiting for the screen alone is not enough
        // to read a row.
        WaitUntil("the board's rows", [&] { return Board().list->content->node().childCount() > 0; });
        Play(1s);
    }

    // Fills the order of a customer who can be served, which brings experience.
    void FillAnOrder() {
        for (const auto& customer : World::current().FindByName("Customers")->GetAllInChildren<CustomerCharacter>()) {
            // Customers who are not waiting, or whose order cannot be filled from what the player
            // has, are skipped. The first one that passes is served and the loop ends, so one call
            // fills one order at most.
            if (!customer->isWaitingToBeServed() || !customer->order->feasible())
                continue;
            Tap(PointOnGround(customer->node().GetInChildren<OrderBalloon>()->node().position()));
            Tap("order_Screen/fill");
            Tap("order_Screen/fill");
            return;
        }
        // FAIL returns from the function it stands in, which must return void. It ends this helper
        // but not the test that called it.
        FAIL() << "no customer can be served";
    }
};

// Gives the same helpers to tests that take a language as parameter. The suite is instantiated
// with Languages() further down, and a TEST_P without that would not run.
struct LocaleRankingsPlaytest : InEachLanguage<RankingsPlaytest> {};

TEST_P(LocaleRankingsPlaytest, TheHudRankOpensTheBoardsAndRisesWhenThePlayerPassesARival) {
    Start();
    ArrangeBoard();
    EXPECT_EQ(RankShown(), Digits(3));

    OpenRankings();
    EXPECT_EQ(TextOf(std::string(screen) + "/title"), Localization::instance()->GetString("ranking_header_xp"));
    // Index 2 is the third place, where ArrangeBoard puts the player.
    const Ref<RankingItemRenderer> own = Row(2);
    ASSERT_TRUE(own);
    EXPECT_EQ(*own->GetPlayerRecord()->name, Player::instance()->playerName());
    EXPECT_EQ(own->holderBackground->color(), own->ownerColor);
    ASSERT_TRUE(Row(3));
    // The next row is checked as well, since the first check would also pass if all rows had the
    // owner's color.
    EXPECT_NE(Row(3)->holderBackground->color(), own->ownerColor);
    Shot("rankings-xp");
    for (int tab = 0; tab < 6; ++tab) {
        Tap(std::string(screen) + "/tabs/item_" + std::to_string(tab));
        Play(1.5s);
        Shot("rankings-tab" + std::to_string(tab));
    }
    Tap(std::string(screen) + "/help");
    WaitFor("rankingHelp_Popup");
    Play(1s);
    Shot("rankings-help");
    Tap("rankingHelp_Popup/ok");
    WaitUntilGone("rankingHelp_Popup");
    Tap(std::string(screen) + "/close");
    WaitUntilGone(screen);

    FillAnOrder();
    WaitUntilGone("order_Screen");
    // The experience from the order counts on the server once its event has arrived, and the
    // answer to the event carries the new rank back. The wait below depends on this.
    SendEvents();
    WaitUntil("the new rank", [&] { return RankShown() == Digits(2); });
    // The rank changes first and the rise follows after a delay: it is absent now, present 1.3 s
    // later and gone after another 1.5 s. From third to second it reads +1.
    EXPECT_FALSE(Shows("HUD/RankIndicator/gain"));
    Play(1.3s);
    ASSERT_TRUE(Shows("HUD/RankIndicator/gain"));
    EXPECT_EQ(TextOf("HUD/RankIndicator/gain"), "+" + Localization::GetNumbers(1));
    Shot("rank-gain");
    Play(1.5s);
    EXPECT_FALSE(Shows("HUD/RankIndicator/gain"));

    ExpectSameAfterRestart();
    EXPECT_EQ(RankShown(), Digits(2));
}

TEST_P(LocaleRankingsPlaytest, TheLeaguesOpenAtThePlayersLeague) {
    Start();
    // The rules put 1600 league points in the third league.
    ArrangeBoard(1600);
    // With league points the HUD ranks the player within the league, and the caption changes
    // accordingly.
    EXPECT_EQ(TextOf("HUD/RankIndicator/caption"), Localization::instance()->GetString("your_league_rank"));
    OpenRankings();
    Tap(std::string(screen) + "/tabs/item_2");
    WaitFor(std::string(screen) + "/allLeagues");
    Play(1.5s);
    Shot("rankings-league");
    Tap(std::string(screen) + "/allLeagues");
    WaitFor("leagues_Popup");
    Play(1.5s);
    Shot("leagues");
    const auto& popup = *World::current().FindByName("leagues_Popup")->GetInChildren<BoardLeaguesPopup>();
    // Renderers count from 0, so 2 is the third of the five leagues, the one that 1600 points lead
    // to.
    const Ref<BaseItemRenderer> third = popup.leaguesList->GetRenderer(2);
    ASSERT_TRUE(third);
    EXPECT_TRUE(third.As<BoardLeaguesItemRenderer>()->leagueIconHilighted->node().activeInTree());
    EXPECT_TRUE(Shows("leagues_Popup/item_2"));
    EXPECT_EQ(CountOf(*popup.leaguesList->data()), 5);

    // The leagues lean the way that a finger drags them, and straighten when it lets go.
    const auto lean = [&] {
        // Angles come back between 0 and 360, so a small lean the other way reads as nearly a full
        // turn. 350 becomes -10, which lets the checks treat both directions alike.
        const float degrees = third->node().localAngles().z;
        return degrees > 180 ? degrees - 360 : degrees;
    };
    // The start is kept, and each step is measured from it rather than from the item, which moves
    // under the finger. Six steps of 40 end 240 to the left.
    const Vec2 middle = PointOf("leagues_Popup/item_2");
    Press(middle);
    for (int step = 1; step <= 6; ++step)
        MoveTo(middle + Vec2{-40.0f * static_cast<float>(step), 0});
    // The check comes before the release, while the finger still holds the list, because the lean
    // goes back to zero afterwards. Only its size is tested, not its direction.
    EXPECT_NEAR(std::abs(lean()), 10, 0.5);
    Release();
    Play(0.5s);
    EXPECT_NEAR(lean(), 0, 0.5);
    ExpectSameAfterRestart();
}

TEST_P(LocaleRankingsPlaytest, ALikeOfASimulatedPlayerShowsAmongTheLikersWithHerProfile) {
    Start();
    Tap("HUD/likes");
    WaitFor("likersList_Popup");
    WaitUntil("the empty list", [&] { return Shows("likersList_Popup/noOne"); });
    Shot("likers-empty");
    // A like within two seconds of the last request would wait for the next one.
    Play(2.5s);

    const std::int64_t likerId = sandbox::OtherPlayers::firstId;
    const std::string liker = server().players().Load(likerId)->name;
    // The like is made on the server by another player, so the row can appear only if the open
    // popup learns of it without a tap.
    server().ActNow(likerId, "like");
    WaitUntil("her row", [&] { return Shows("likersList_Popup/item_0"); });
    EXPECT_EQ(TextOf("likersList_Popup/item_0/name"), liker);
    EXPECT_EQ(TextOf("likersList_Popup/item_0/time"), Localization::instance()->GetString("recently"));
    EXPECT_FALSE(Shows("likersList_Popup/noOne"));
    EXPECT_EQ(Player::instance()->likesReceivedTotal(), 1);
    Shot("likers");

    Tap("likersList_Popup/item_0");
    // In the menu of a liker the first button is the profile, unlike in the menu of a ranking row,
    // where it is the city.
    Tap("ButtonListTooltip/buttons/item_0");
    WaitUntil("her profile", [&] { return Shows("playerProfile_Popup/profile/name"); });
    EXPECT_FALSE(Shows("ButtonListTooltip")) << "the tap on its button closes the menu, however quick";
    EXPECT_EQ(TextOf("playerProfile_Popup/profile/name"), liker);
    Play(1s);
    Shot("profile");
    Back();
    WaitUntilGone("playerProfile_Popup");
    Back();
    WaitUntilGone("likersList_Popup");

    // The name on the HUD opens the player's own card.
    Tap("HUD/PlayerNameIndicator");
    WaitUntil("the own card", [&] { return Shows("playerProfile_Popup/profile/name"); });
    EXPECT_EQ(TextOf("playerProfile_Popup/profile/name"), Player::instance()->playerName());
    EXPECT_EQ(TextOf("playerProfile_Popup/profile/likes"), Localization::GetNumbers(1));
    Back();
    WaitUntilGone("playerProfile_Popup");
    ExpectSameAfterRestart();
    // The total is read again after the restart, so the like must come back with the loaded state
    // and be counted once, not twice.
    EXPECT_EQ(Player::instance()->likesReceivedTotal(), 1);
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleRankingsPlaytest, Languages());

// From a row's menu to that player's city, whose owner's rank and profile the visit shows.
TEST_F(RankingsPlaytest, ARankingRowLeadsToItsPlayersCityWhichShowsTheOwnersRank) {
    Start();
    ArrangeBoard();
    OpenRankings();
    WaitUntil("the first row", [&] { return Row(0) != nullptr; });
    const std::string leader = *Row(0)->GetPlayerRecord()->name;
    Tap(std::string(screen) + "/board0/item_0");
    // This reference turns empty when the controller it points to is destroyed. That marks the
    // moment when the home map is gone, so that the checks below do not read the old one.
    const Ref<AppController> before = AppController::instance();
    // A ranking row offers the city first, then the profile.
    Tap("ButtonListTooltip/buttons/item_0");
    WaitUntil("the visit", [&] { return !before; });
    WaitUntilLoaded();
    EXPECT_TRUE(AppController::MAP_VISIT());
    EXPECT_EQ(TextOf("visit/cityOwner/name"), leader);
    // The leader has 5000 more experience than the player and no league points, so the rank shown
    // in the city is the first place of the experience board.
    EXPECT_EQ(TextOf("visit/cityOwner/rank"), Digits(1));
    Tap("visit/cityOwner/profile");
    WaitUntil("the owner's card", [&] { return Shows("playerProfile_Popup/profile/name"); });
    EXPECT_EQ(TextOf("playerProfile_Popup/profile/name"), leader);
}

// The tribe board marks the player's own tribe, and another tribe's profile opens over the boards.
TEST_P(LocaleRankingsPlaytest, TheTribeBoardMarksTheOwnTribeAndOpensAnothersProfile) {
    Start();
    // The order is meant to match the board's, best score first and the lower id first among
    // equals, so that index 0 here is row 0 there and index 1 is row 1.
    const auto tribes = server().database().Run("SELECT id, name FROM tribes ORDER BY score DESC, id");
    ASSERT_GE(tribes.size(), 2U);
    // The player joins the leading tribe, which makes the own row the first one and leaves the
    // second for the profile of another tribe.
    sandbox::AddMember(server(), tribes[0][0].As<std::int64_t>(), me(), sandbox::member);
    // The membership was written on the server, and the client takes it in when it loads again.
    Restart();
    WaitUntil("the tribe", [&] { return Player::instance()->hasTribe(); });
    OpenRankings();
    Tap(std::string(screen) + "/tabs/item_3");
    RankingView& board = *World::current().FindByName(screen)->FindDescendant("board1")->Get<RankingView>();
    WaitUntil("the tribes", [&] { return RowOf(board, 1) != nullptr; });
    Play(1s);
    const auto row = [&](int index) { return RowOf(board, index); };
    EXPECT_EQ(board.playerDataIndex, 0);
    EXPECT_EQ(row(0)->holderBackground->color(), row(0)->ownerColor);
    EXPECT_NE(row(1)->holderBackground->color(), row(1)->ownerColor);
    Shot("rankings-tribe");

    const std::string other = tribes[1][1].As<std::string>();
    Tap(std::string(screen) + "/board1/item_1");
    Tap("ButtonListTooltip/buttons/item_0");
    WaitUntil("the tribe's profile", [&] { return Shows(std::string(screen) + "/tribeProfileView/name"); });
    EXPECT_EQ(TextOf(std::string(screen) + "/tribeProfileView/name"), other);
    // The profile takes the board's place inside the same screen. The board is hidden, not
    // destroyed, so the reference to it still holds after going back.
    EXPECT_FALSE(board.node().activeInTree());
    Play(1s);
    Shot("rankings-tribe-profile");
    Tap(std::string(screen) + "/tribeProfileView/back");
    WaitUntil("the board again", [&] { return board.node().activeInTree() && RowOf(board, 1); });
    EXPECT_FALSE(Shows(std::string(screen) + "/tribeProfileView"));
}

// A long board opens at the player's row, far down, with cells for the rows in view alone; the rows above it come as
// the finger pulls them in.
TEST_P(LocaleRankingsPlaytest, ALongBoardOpensAtThePlayersFarRow) {
    Start();
    constexpr int length = 3000;
    constexpr int own = 2400;
    RankingData data;
    data.nearPlayers = {};
    for (int place = 0; place < length; ++place) {
        const bool mine = place == own;
        // The rivals get ids from 5000 to 7999 and names made from their place, so a cell's text
        // tells which record it was filled from. Place 2396 is "Rival 2396".
        auto record = std::make_shared<PlayerRecord>(mine ? me() : 5000 + place, mine ? Player::instance()->playerName()
                                                                                      : "Rival " + ToString(place));
        // Ranks start at 1 and scores fall by one per place, so the list is already in order: the
        // player at index 2400 has rank 2401 and score 897,600.
        record->rank = place + 1;
        record->level = 20;
        record->score = 900'000 - place;
        data.topPlayers.push_back(record);
    }
    const std::string answer = data.Write();
    // The prepared board answers the leaderboard requests. For the rest the empty optional leaves
    // the request to the sandbox as usual.
    network().intercept = [&](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (SandboxTransport::PathOf(request) == "player/leaderboard")
            return HttpResponse{.code = 200, .body = answer};
        return std::nullopt;
    };
    Tap("HUD/RankIndicator");
    WaitUntil("the player's row", [&] { return Row(own) != nullptr; });
    const std::string rows = std::string(screen) + "/board0/rows";
    // A row counts as in view when its whole height lies inside the viewport; one cut off at an
    // edge does not. The row must have a cell already, as its renderer is not checked for null.
    const auto inView = [&](int index) {
        const Rect view = Board().list->viewport->worldRect();
        const Rect row = RectOf(Row(index)->node()).worldRect();
        return row.y >= view.y && row.max().y <= view.max().y;
    };
    EXPECT_TRUE(inView(own));
    EXPECT_EQ(Board().playerDataIndex, own);
    EXPECT_EQ(Row(own)->holderBackground->color(), Row(own)->ownerColor);
    EXPECT_EQ(TextOf(std::string(screen) + "/board0/item_" + ToString(own) + "/rank"),
              Localization::GetNumbers(own + 1));
    // Cells are made for the rows in view and not for all 3000 records, so the number of children
    // stays near what fits on the screen.
    EXPECT_LE(Board().list->content->node().childCount(), 12);
    Play(1s);
    Shot("rankings-far");

    const Vec2 middle = PointOf(rows);
    Press(middle);
    // Eight steps of 40 move the finger by 320 in all, enough to bring index 2396 fully into view,
    // four rows above the player's.
    for (int step = 1; step <= 8; ++step)
        MoveTo(middle + Vec2{0, -40.0f * static_cast<float>(step)});
    // Held still, so that it does not coast on.
    Play(0.5s);
    Release();
    Play(1s);
    ASSERT_TRUE(Row(own - 4));
    EXPECT_TRUE(inView(own - 4));
    EXPECT_EQ(TextOf(std::string(screen) + "/board0/item_" + ToString(own - 4) + "/name"),
              "Rival " + ToString(own - 4));
    // The limit is a little higher than before the drag but still far below the number of records:
    // cells must not pile up as rows scroll past.
    EXPECT_LE(Board().list->content->node().childCount(), 14);
}

// A worse rank shows at once but rises nothing, and the next gain counts from it.
TEST_F(RankingsPlaytest, AGainCountsFromTheLastRankShownAndABurstEndsInOneRise) {
    Start();
    // Only the test changes the rank here.
    network().intercept = [this](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (SandboxTransport::PathOf(request) != "event/fire")
            return std::nullopt;
        // The request still reaches the sandbox, so the events are handled as usual. Only the rank
        // in a successful answer is set to 0, which keeps the server from replacing the ranks set
        // below.
        HttpResponse response = network().Forward(request);
        if (response.code == 200) {
            const auto result = Decode<NetworkResultData>(response.body);
            result->rank = 0;
            response.body = result->Write();
        }
        return response;
    };
    Player& player = *Player::instance();
    // Gives an empty text while the gain is hidden, so one comparison covers both whether it shows
    // and what it says.
    const auto rise = [&] { return Shows("HUD/RankIndicator/gain") ? TextOf("HUD/RankIndicator/gain") : ""; };
    // Sets a known rank to count from, and the time after it lets the change settle. From 120 to
    // 100 is then a gain of 20.
    player.SetRank(120);
    Play(1.5s);
    player.SetRank(100);
    EXPECT_EQ(RankShown(), Digits(100));
    Play(1.1s);
    EXPECT_EQ(rise(), "+20");
    Play(2s);
    player.SetRank(110);
    Play(1.1s);
    EXPECT_EQ(RankShown(), Digits(110));
    EXPECT_EQ(rise(), "");
    // Two gains half a second apart. At 1.1 s after the first nothing has risen, since the second
    // began the wait anew; 1.1 s after the second one rise shows. It counts from 110, the rank
    // before the burst, so it reads +5 and not +3.
    player.SetRank(108);
    Play(0.5s);
    player.SetRank(105);
    Play(0.6s);
    EXPECT_EQ(rise(), "");
    Play(0.5s);
    EXPECT_EQ(rise(), "+5");
}

// An answer that comes after the player has gone on to another tab would show one board under the other's name.
TEST_F(RankingsPlaytest, TheAnswerForATabThatThePlayerLeftIsDropped) {
    // Listens to the board and notes the type of the first item each time it is updated, so the
    // list tells which boards were shown and in what order. It reads the front item, so an update
    // must carry at least one.
    struct Boards : Object {
        std::vector<std::string> shown;
        void Take(const Events::RankingsEventArgs& args) {
            shown.push_back(EnumName(args.data.front().Shared<PlayerRankingItemData>()->type));
        }
    } boards;
    Start();
    OpenRankings();
    auto& rankings = *World::current().FindByName(screen)->Get<AllRankingsScreen>();
    // Added once the opening board is in, so that the list holds just the updates caused by the
    // two tab changes.
    Board().Update.Add(&boards, &Boards::Take);
    // Both tabs have the same view, which asks twice before the first answer is in.
    rankings.SelectTab(RankingTab::Types::like);
    rankings.SelectTab(RankingTab::Types::xp);
    WaitUntil("the board", [&] { return !boards.shown.empty(); });
    // Leaves time for the other answer too. Without it the check could pass just because the
    // dropped board had not arrived yet.
    Play(2s);
    EXPECT_THAT(boards.shown, testing::ElementsAre("xp"));
    // One request from opening the screen and one from each tab change. The request for the tab
    // that was left is still sent; it is its answer that is ignored.
    EXPECT_EQ(network().CountRequests("player/leaderboard"), 3);
}

// The likers ask again at most once in two seconds: a notice within the pause is dropped.
TEST_F(RankingsPlaytest, ABurstOfLikeNoticesBringsOneRequestOfTheLikers) {
    Start();
    Tap("HUD/likes");
    WaitFor("likersList_Popup");
    // Opening the list makes a request of its own. Three seconds carry the test past the pause
    // that follows it, so the first notice below is not dropped.
    Play(3s);
    const std::string topic = "unity/marnavo/user" + std::to_string(me());
    UserMQTTNotification notice;
    notice.type = 2;
    // Notices come 0.3 s apart, so three of them take 0.9 s and fall within one pause: the first
    // brings a request and the other two do not.
    const auto deliverAll = [&](int count) {
        for (int one = 0; one < count; ++one) {
            Deliver(topic, notice);
            Play(0.3s);
        }
    };
    const int before = network().CountRequests("player/mylikes");
    deliverAll(3);
    EXPECT_EQ(network().CountRequests("player/mylikes"), before + 1);
    Play(2.5s);
    deliverAll(1);
    // Also shows that notices in the pause are dropped and not kept for later. Had one been held
    // back, its request would have raised the count to three above the start.
    EXPECT_EQ(network().CountRequests("player/mylikes"), before + 2);
}

// Each answer makes a new card: what one player's answer leaves out never shows another player's value.
TEST_F(RankingsPlaytest, AProfileShowsNothingOfThePreviousOne) {
    Start();
    network().intercept = [](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (SandboxTransport::PathOf(request) != "player/playerExtendedRecordByName")
            return std::nullopt;
        // Both answers have the same id and level. They differ in the name, and the tribe and the
        // gifts are set for the first player alone, so whatever the second card shows of these
        // could only be left over.
        PlayerRecord record(7, Contains(request.body, "Shirin") ? "Shirin" : "Omid");
        record.level = 12;
        if (Contains(request.body, "Shirin")) {
            record.tribeName = "Lions";
            record.giftsSent = 9;
        }
        return HttpResponse{.code = 200, .body = record.Write()};
    };
    const auto open = [&](const std::string& name) {
        // The popup may already be up with the previous player, so its presence proves nothing;
        // the wait is for the new name on the card.
        PopupManager::instance()->Add(PopupType::playerProfile, AnyMap{{"overlayEnabled", true}, {"playername", name}});
        WaitUntil("the card of " + name, [&] { return TextOf("playerProfile_Popup/profile/name") == name; });
    };
    open("Shirin");
    // Taken once and read again after the second name, so the popup itself has to stay while its
    // content is replaced.
    const auto& popup = *World::current().FindByName("playerProfile_Popup")->GetInChildren<PlayerProfilePopup>();
    EXPECT_TRUE(Shows("playerProfile_Popup/tribe"));
    // The gifts sent give the list its one entry. The second player's record leaves them out, and
    // the list must then be empty.
    EXPECT_EQ(CountOf(*popup.list->data()), 1);
    open("Omid");
    EXPECT_FALSE(Shows("playerProfile_Popup/tribe"));
    EXPECT_EQ(CountOf(*popup.list->data()), 0);
}

} // namespace
} // namespace marnavo
