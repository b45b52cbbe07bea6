#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "hud/indicators/RankIndicators.h"
#include "map/SceneManager.h"
#include "map/balloons/OrderBalloon.h"
#include "map/camera/CameraPan.h"
#include "map/walkers/Character.h"
#include "model/Order.h"
#include "model/Player.h"
#include "net/http/HttpTransport.h"
#include "net/thrift/InboxRecords.h"
#include "net/thrift/LoadRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "sandbox/Sandbox.h"
#include "support/PlaytestFixture.h"
#include "ui/lists/ListUI.h"
#include "ui/localization/Localization.h"
#include "ui/social/rankings/AllRankingsScreen.h"
#include "ui/social/rankings/RankingRows.h"
#include "ui/social/rankings/RankingView.h"

namespace marnavo {
namespace {

constexpr char screen[] = "allrankings_Screen";

struct RankingsPlaytest : PlaytestFixture {
    std::int64_t me() { return Player::instance()->id(); }

    // Changes a stored player as the sandbox keeps it.
    template <class Change>
    void Edit(std::int64_t id, Change change) {
        const auto city = server().players().Load(id);
        change(*city);
        server().players().Save(*city);
    }

    // Everyone else falls behind the player but the two rivals: one far ahead, one level with the player, whom the
    // earlier id puts ahead. The player is third.
    void ArrangeBoard(int leaguePoints = 0) {
        SendEvents();
        const int xp = server().players().Load(me())->xp;
        for (const std::int64_t id : server().players().Ids())
            if (id != me())
                Edit(id, [](LoadData& city) { city.xp = 0; });
        Edit(sandbox::OtherPlayers::firstId, [&](LoadData& city) { city.xp = xp + 5000; });
        Edit(sandbox::OtherPlayers::firstId + 1, [&](LoadData& city) { city.xp = xp; });
        Edit(me(), [&](LoadData& city) { city.leaguePoints = leaguePoints; });
        Restart();
    }

    std::string RankShown() { return TextOf("HUD/RankIndicator/rank"); }
    static std::string Digits(int number) { return Localization::GetNumbers(number) + " "; }

    static RankingView& Board() {
        return *World::current().FindByName(screen)->FindDescendant("board0")->Get<RankingView>();
    }
    static Ref<RankingItemRenderer> Row(int index) {
        return Board().list->GetRenderer(index).As<RankingItemRenderer>();
    }

    void OpenRankings() {
        Tap("HUD/RankIndicator");
        WaitFor(screen);
        WaitUntil("the board's rows", [&] { return Shows(std::string(screen) + "/board0/item_2"); });
        Play(1s);
    }

    // Fills the order of a customer who can be served, which brings experience. The camera brings the customer to
    // the middle of the window, clear of the HUD.
    void FillAnOrder() {
        for (const auto& customer : World::current().FindByName("Customers")->GetAllInChildren<CustomerCharacter>()) {
            if (!customer->isWaitingToBeServed() || !customer->order->feasible())
                continue;
            const Vec3 place = customer->node().position();
            SceneManager::instance()->_cameraPan()->Moveto(place);
            WaitUntilCameraRests(place);
            const Node& balloon = customer->node().GetInChildren<OrderBalloon>()->node();
            Tap(Camera::main()->WorldToScreen(balloon.position()).xy());
            Tap("order_Screen/fill");
            Tap("order_Screen/fill");
            return;
        }
        FAIL() << "no customer can be served";
    }
};

struct LocaleRankingsPlaytest : RankingsPlaytest, testing::WithParamInterface<const char*> {};

TEST_P(LocaleRankingsPlaytest, TheHudRankOpensTheBoardsAndRisesWhenThePlayerPassesARival) {
    options().locale = GetParam();
    Start();
    ArrangeBoard();
    EXPECT_EQ(RankShown(), Digits(3));

    OpenRankings();
    EXPECT_EQ(TextOf(std::string(screen) + "/title"), Localization::instance()->GetString("ranking_header_xp"));
    const Ref<RankingItemRenderer> own = Row(2);
    ASSERT_TRUE(own);
    EXPECT_EQ(*own->GetPlayerRecord()->name, Player::instance()->playerName());
    EXPECT_EQ(own->holderBackground->color(), own->ownerColor);
    ASSERT_TRUE(Row(3));
    EXPECT_NE(Row(3)->holderBackground->color(), own->ownerColor);
    Shot("rankings-xp");
    for (int tab = 0; tab < 6; ++tab) {
        Tap(std::string(screen) + "/tabs/item_" + std::to_string(tab));
        Play(1.5s);
        Shot("rankings-tab" + std::to_string(tab));
    }
    Tap(std::string(screen) + "/help");
    WaitFor("rankingHelp_Popup");
    Shot("rankings-help");
    Tap("rankingHelp_Popup/ok");
    WaitUntilGone("rankingHelp_Popup");
    Tap(std::string(screen) + "/close");
    WaitUntilGone(screen);

    FillAnOrder();
    WaitUntilGone("order_Screen");
    SendEvents();
    WaitUntil("the new rank", [&] { return RankShown() == Digits(2); });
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
    options().locale = GetParam();
    Start();
    // The rules put 1600 league points in the third league.
    ArrangeBoard(1600);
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
    const Ref<BaseItemRenderer> third = popup.leaguesList->GetRenderer(2);
    ASSERT_TRUE(third);
    EXPECT_TRUE(third.As<BoardLeaguesItemRenderer>()->leagueIconHilighted->node().activeInTree());
    EXPECT_TRUE(Shows("leagues_Popup/item_2"));
    EXPECT_EQ(CountOf(*popup.leaguesList->data()), 5);
    ExpectSameAfterRestart();
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleRankingsPlaytest, testing::Values("fa_IR", "en_US"));

} // namespace
} // namespace marnavo
