#include "base/Strings.h"
#include "core/AppController.h"
#include "core/GameManager.h"
#include "core/time/TimeManagerCore.h"
#include "engine/Engine.h"
#include "engine/render/Collider.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/UiRect.h"
#include "hud/ToastManager.h"
#include "map/buildings/Ports.h"
#include "map/harbor/Ship.h"
#include "map/harbor/ShipElement.h"
#include "model/Player.h"
#include "net/NetworkManager.h"
#include "net/thrift/ChatRecords.h"
#include "net/thrift/EventRecords.h"
#include "net/thrift/HarborRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "rules/ExecutionContext.h"
#include "rules/ScriptEngine.h"
#include "social/chat/ChatWatchdogHandler.h"
#include "social/harbor/HarborChatController.h"
#include "support/PlaytestFixture.h"
#include "tools/playtest/Screen.h"
#include "ui/panels/CustomSlider.h"
#include "ui/screens/Navigator.h"
#include "ui/social/harbor/ShipLoadItemRenderer.h"
#include "ui/social/harbor/ShipScreen.h"

namespace marnavo {
namespace {

using State = ShipState;
using testing::SizeIs;

// The full city's harbor is open. The ships come at the fast pace, while the rest of the world keeps its own.
class HarborPlaytest : public PlaytestFixture {
protected:
    HarborPlaytest() : PlaytestFixture("full") {}

    void StartWithFastShips() {
        Launch();
        server().options().socialPace = sandbox::SocialPace::fast;
        WaitUntilLoaded();
    }

    static Harbor& harbor() { return Element<Harbor>("harbor"); }
    static HarborShip& ship() { return *harbor().harborShip; }
    static Ref<ShipElement> shipOnMap() { return HarborShipMovementManager::instance()->CurrentShip(); }
    HarborScreen& screen() { return *WaitFor("harbor_Screen").Get<HarborScreen>(); }
    static std::size_t shipsOnMap() { return HarborShipMovementManager::instance()->shipList.size(); }

    void OpenHarbor(const std::string& expected) {
        // The last popup takes the touch for as long as it is still closing.
        WaitUntilGone("harbor_Popup");
        Tap(harbor());
        WaitFor(expected);
        Play(1s);
    }

    // Skips what is left of the enrolment's wait for its price in gems, as the popup offers it.
    void SkipToEnrolment() {
        OpenHarbor("harbor_Popup/finishReach");
        Tap("harbor_Popup/finishReach");
        Tap("consumeGem_Popup/accept");
        WaitFor("harbor_Screen/products");
        Play(1s);
    }

    void WaitForState(State state, Seconds patience = 60s) {
        WaitUntil(Format("the ship to be {0}", state), [&] { return ship().state == state; }, patience);
    }

    void SkipToArrival(State then = State::haveShipLoading) {
        Skip(Seconds(std::max(ship().remainingTimeToArrival(), 0) + 1));
        WaitForState(then);
    }

    bool PointOfIfTouchable(const std::string& path) {
        const auto found = screen::Find(path);
        return !found.empty() && found.front()->Get<Button>() && found.front()->Get<Button>()->interactable();
    }

    // By a press on the line's button, and through the purchase of what is missing when the player lacks some.
    void LoadSlot(std::size_t row) {
        const int before = Free(row);
        Tap(Format("harbor_Screen/lines/cell#{0}/load", row));
        Play(0.3s);
        if (Shows("buyRequirements_Popup/accept"))
            Tap("buyRequirements_Popup/accept");
        WaitUntil("the slot to be loaded", [&] { return Free(row) == before - 1; });
    }

    static int Free(std::size_t line) { return ship().shipData()->shipOrderLines.at(line)->availableSlots; }

    // Enrols at once, lets the ship come, and loads a slot from its screen, which stays open.
    void LoadASlotOfTheNextShip() {
        StartWithFastShips();
        SkipToEnrolment();
        Back();
        SkipToArrival();
        OpenHarbor("harbor_Screen/lines");
        LoadSlot(0);
    }

    // What the rules give for the player's rank on the ship as the client has it.
    Requirements RankRewards() {
        const auto data = ship().shipData();
        ExecutionContext context("harbor", &harbor());
        context.Arguments = {{"localRank", data->localRank},
                             {"totalShipMembers", data->members},
                             {"localLeaguePoint", screen().gainedScore}};
        return Requirements(ScriptEngine::instance()->GetVariable("@finalLeaguePointReward", context).AsMap());
    }

    // The server's record as the ship holds it, for a copy to change.
    static std::shared_ptr<PortData> CopyOfPort() { return Decode<PortData>(ship().data()->Write()); }

    static void Receive(std::shared_ptr<PortData> port) {
        NetworkResultData result;
        result.ports = {std::move(port)};
        NetworkManager::instance()->EventsReceived.Raise(nullptr,
                                                         {std::make_shared<NetworkResultData>(std::move(result))});
    }
};

class HarborJourney : public InEachLanguage<HarborPlaytest> {};

TEST_P(HarborJourney, AShipIsEnrolledLoadedTogetherAndItsRankRewardedOnce) {
    StartWithFastShips();

    // No ship yet: the popup counts down to the next enrolment, and offers to skip the wait.
    OpenHarbor("harbor_Popup/reachTime");
    Shot("popup-waiting");
    EXPECT_EQ(ship().state, State::noShipWaiting);
    EXPECT_FALSE(TextOf("harbor_Popup/reachTime").empty());
    EXPECT_FALSE(Shows("harbor_Popup/cancel")) << "nothing is booked yet";
    const int gems = Player::instance()->pearl();
    const int price =
        ScriptEngine::instance()->EvaluateFormula("time_to_gems", {{"t", ship().countdown_remaining()}}).AsInt();
    ASSERT_GT(price, 0);
    Back();
    SkipToEnrolment();
    EXPECT_LE(Player::instance()->pearl(), gems - price + 1);
    EXPECT_EQ(ship().state, State::enrolledShipComing);
    Shot("screen-coming");

    // It sails in at its arrival, and waits at the berth.
    Back();
    SkipToArrival();
    EXPECT_EQ(shipOnMap()->state, ShipAnimationState::arriving);
    Play(14s);
    Shot("ship-sailing-in");
    WaitUntil("the ship to berth", [&] { return shipOnMap()->state == ShipAnimationState::arrived; }, 30s);
    Play(1s);
    Shot("ship-berthed");
    Tap(*shipOnMap());
    WaitFor("harbor_Screen/lines");
    Play(1s);
    Shot("screen-loading");
    // Each line shows its filled slots as the ship's latest record gives them.
    for (const Ref<HarborShipLoadItemRenderer>& cell : World::current().FindAll<HarborShipLoadItemRenderer>())
        for (const auto& line : ship().shipData()->shipOrderLines)
            if (line->id == cell->productID)
                EXPECT_EQ(cell->availableSlider->value(), line->totalSlots - line->availableSlots);

    // Each press fills one slot at once and reaches the server.
    const int before = Free(0);
    LoadSlot(0);
    EXPECT_EQ(Free(0), before - 1);
    const auto sent = Sent("OnHarborLoadSlot");
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent.front().at("orderLineId"), ToString(ship().shipData()->shipOrderLines.front()->id));

    // The board lists the simulated players, and one of them writes in the chat.
    const auto& board = ship().shipData()->leaderBoard->topPlayers;
    EXPECT_GE(CountOf(board), 3);
    EXPECT_EQ(TextOf("harbor_Screen/leaders/item_0/name"), *board.front()->name);
    Tap("harbor_Screen/chat");
    WaitUntil("a line of the crew", [] { return !HarborChatController::instance()->GetChatList().empty(); }, 90s);
    Play(1s);
    Shot("screen-chat");
    const std::string said = *HarborChatController::instance()->GetChatList().back()->message;
    EXPECT_THAT(TextOf("harbor_Screen/chatPanel"), testing::HasSubstr(said));
    Tap("harbor_Screen/chat");

    // After the deadline the results, then the rewards of the rank.
    Skip(Seconds(ship().remainingTimeToDeadLine() + 6));
    WaitForState(State::shipDeadlinePassed);
    // It sails out, and its successor waits out of sight.
    EXPECT_EQ(shipsOnMap(), 2u);
    Play(1s);
    EXPECT_TRUE(Shows("harbor_Screen/gathering/spinner"));
    Shot("screen-results");
    WaitFor("harbor_Screen/collect");
    Play(1s);
    Shot("screen-rewards");
    const int leaguePoints = Player::instance()->leaguePoints();
    const int money = Player::instance()->money();
    const Requirements granted = RankRewards();
    Tap("harbor_Screen/collect");
    WaitUntilGone("harbor_Screen");
    Play(1s);
    OpenHarbor("harbor_Popup/reachTime");
    Shot("popup-after-collect");
    int points = 0;
    int coins = 0;
    for (const Requirement& reward : granted) {
        if (reward.type() == ResourceType::leaguePoint)
            points += reward.count;
        else if (reward.type() == ResourceType::money)
            coins += reward.count;
    }
    WaitUntil("the ship that left to be gone", [] { return shipsOnMap() == 1; }, 30s);
    EXPECT_EQ(Player::instance()->leaguePoints(), leaguePoints + points);
    EXPECT_EQ(Player::instance()->money(), money + coins);
    EXPECT_EQ(ship().state, State::noShipWaiting);

    ExpectSameAfterRestart();
    EXPECT_EQ(Player::instance()->leaguePoints(), leaguePoints + points);
    EXPECT_EQ(ship().GetCurrentState(), State::noShipWaiting);
}

INSTANTIATE_TEST_SUITE_P(Locales, HarborJourney, Languages());

// Goods loaded into the berthed ship: the board of its crew shows each member's name and rank, which in a real window
// (MARNAVO_WINDOW) must look as the same frame drawn whole does, after each slot loaded.
class HarborLoading : public InEachLanguage<HarborPlaytest> {};

TEST_P(HarborLoading, TheCrewsBoardShowsAfterGoodsAreLoaded) {
    StartWithFastShips();
    SkipToEnrolment();
    Back();
    SkipToArrival();
    OpenHarbor("harbor_Screen/lines");
    for (const std::size_t line : {0u, 1u, 0u}) {
        LoadSlot(line);
        Play(1s);
    }
    Shot("harbor-loaded");
    const auto& board = ship().shipData()->leaderBoard->topPlayers;
    ASSERT_GE(CountOf(board), 3);
    for (std::size_t row = 0; row < 3; ++row)
        EXPECT_EQ(TextOf(Format("harbor_Screen/leaders/item_{0}/name", row)), *board.at(row)->name);
}

INSTANTIATE_TEST_SUITE_P(Locales, HarborLoading, Languages());

class HarborToast : public InEachLanguage<HarborPlaytest> {
protected:
    void ExpectTheToastClearOf(const std::vector<std::string>& parts, const std::string& when) {
        ToastManager::instance()->AddToQueue(
            {ToastType::simple, AnyMap{{"text", "cate_0"}, {"icon", "ship-icon"}}, {}});
        Play(1s);
        const Rect toast = RectOf(ToastManager::instance()->liveToast()->node()).worldRect();
        for (const std::string& part : parts)
            // The toast may touch an edge: the board's frame, a button's margin.
            if (const Rect both = toast.Intersection(RectOf(WaitFor("harbor_Screen/" + part)).worldRect());
                !both.empty())
                EXPECT_LT(both.height, toast.height / 10) << when << ": " << part;
        Shot("harbor-toast-" + when);
        WaitUntil("the toast gone", [] { return !ToastManager::instance()->liveToast(); });
    }
};

// A toast stands clear of what a coming ship will ask for and of the crew's board, and, as the ship loads, of the
// buttons of its lines.
TEST_P(HarborToast, AToastStandsClearOfTheGoodsTheBoardAndTheLoadButtons) {
    StartWithFastShips();
    SkipToEnrolment();
    ExpectTheToastClearOf({"coming/label", "products", "leaders"}, "coming");
    SkipToArrival();
    WaitFor("harbor_Screen/lines/cell#0");
    Play(1s);
    std::vector<std::string> parts{"leaders", "chat"};
    for (std::size_t row = 0; row < ship().shipData()->shipOrderLines.size(); ++row)
        parts.push_back(Format("lines/cell#{0}/load", row));
    ExpectTheToastClearOf(parts, "loading");
}

INSTANTIATE_TEST_SUITE_P(Locales, HarborToast, Languages());

class LoneShip : public InEachLanguage<HarborPlaytest> {};

TEST_P(LoneShip, AShipWithoutOtherMembersIsCancelledAndTheConfirmationReturnsToTheWait) {
    StartWithFastShips();
    server().options().loneHarborShips = true;
    // The wait ends by itself, and the popup offers the enrolment.
    Skip(Seconds(ship().countdown_remaining() + 1));
    WaitForState(State::noShipCanEnroll);
    OpenHarbor("harbor_Popup/accept");
    Shot("popup-enrolment-open");
    Tap("harbor_Popup/accept");
    WaitFor("harbor_Screen/products");
    Back();

    // Nobody else came: at its arrival it asks the server, which cancels it.
    SkipToArrival(State::shipIsCanceled);
    OpenHarbor("harbor_Popup/cancelled");
    Shot("popup-cancelled");
    Tap("harbor_Popup/cancelConfirm");
    WaitForState(State::noShipWaiting);
    WaitFor("harbor_Popup/reachTime");
    Play(1s);
    Shot("popup-waiting-again");
    EXPECT_THAT(Sent("OnHarborCancelConfirmed"), SizeIs(1));
    ExpectSameAfterRestart();
}

INSTANTIATE_TEST_SUITE_P(Locales, LoneShip, Languages());

// The ship's faults

TEST_F(HarborPlaytest, TheShipOnTheMapActsOnATickPastZeroAndOneThatNeverSailedInStays) {
    StartWithFastShips();
    ASSERT_EQ(shipsOnMap(), 1u);
    // The ship that waits to be sent in is out of the player's way.
    EXPECT_FALSE(shipOnMap()->node().Get<Collider>()->enabled());
    // An order to leave for a ship that never came in: it stays as it is, and gets no successor.
    ship().TimeChange.Raise(&ship(), {.countdownRemaining = 0, .state = State::noShipWaiting});
    Play(1s);
    EXPECT_EQ(shipsOnMap(), 1u);
    EXPECT_EQ(shipOnMap()->state, ShipAnimationState::none);
    // A slow frame carried the arrival's countdown past zero.
    ship().TimeChange.Raise(&ship(), {.countdownRemaining = -3, .state = State::haveShipLoading});
    EXPECT_EQ(shipOnMap()->state, ShipAnimationState::arriving);
    EXPECT_TRUE(shipOnMap()->node().Get<Collider>()->enabled());
}

// A refusal leaves the popup usable, showing the harbor as the server has it: here still waiting for its enrolment,
// and, when an enrolment that the server took has had its answer lost and its second try refused, with the ship.
TEST_F(HarborPlaytest, ARefusedEnrolmentShowsTheHarborAsTheServerHasIt) {
    StartWithFastShips();
    // The client believes that the enrolment is open; the server does not.
    auto port = CopyOfPort();
    ASSERT_GT(port->nextHarborEnrollAt, TimeManagerCore::UtcNowTimestamp());
    port->nextHarborEnrollAt = TimeManagerCore::UtcNowTimestamp() - 1;
    Receive(port);
    OpenHarbor("harbor_Popup/accept");
    AllowError("the enrolment has not opened");
    Tap("harbor_Popup/accept");
    WaitUntil("the buttons to come back", [&] { return PointOfIfTouchable("harbor_Popup/finishReach"); });
    EXPECT_EQ(ship().state, State::noShipWaiting);

    // The server has the ship, which the client has not heard of.
    Tap("harbor_Popup/finishReach");
    Tap("consumeGem_Popup/accept");
    WaitFor("harbor_Screen/products");
    auto shipless = CopyOfPort();
    shipless->harborData = nullptr;
    shipless->nextHarborEnrollAt = TimeManagerCore::UtcNowTimestamp() + 600;
    BackToMap();
    Receive(shipless);
    ASSERT_EQ(ship().state, State::noShipWaiting);
    OpenHarbor("harbor_Popup/finishReach");
    AllowError("the harbor has a ship");
    Tap("harbor_Popup/finishReach");
    Tap("consumeGem_Popup/accept");
    WaitFor("harbor_Screen/products");
    EXPECT_EQ(ship().state, State::enrolledShipComing);
}

TEST_F(HarborPlaytest, ACancelledShipAsksTheServerNoMoreAndARefreshInTheSameStateOpensNothing) {
    StartWithFastShips();
    OpenHarbor("harbor_Popup/reachTime");
    // A screen that the player opens meanwhile stays, though the ship is refreshed in the same state.
    ship().RefreshData();
    Navigator::instance()->Push(ScreenType::storage);
    Play(1s);
    ship().RefreshData();
    Play(1s);
    EXPECT_TRUE(Shows("storage_Screen"));
    Navigator::instance()->PopAll();
    Play(1s);

    // A ship in its window with one member, already cancelled.
    auto port = CopyOfPort();
    auto data = std::make_shared<HarborShipData>();
    data->id = 42;
    data->members = 1;
    data->arrivalTime = TimeManagerCore::UtcNowTimestamp() - 10;
    data->deadline = TimeManagerCore::UtcNowTimestamp() + 100;
    data->isCancelled = true;
    data->leaderBoard = std::make_shared<RankingData>();
    port->harborData = data;
    const std::size_t pulls = Sent("OnHarborPullData").size();
    Receive(port);
    ship().RefreshData();
    Play(1s);
    EXPECT_EQ(ship().state, State::shipIsCanceled);
    EXPECT_EQ(Sent("OnHarborPullData").size(), pulls);
}

TEST_F(HarborPlaytest, EachLoadEndsItsOwnWaitAndARefusedCollectionGrantsNothing) {
    StartWithFastShips();
    SkipToEnrolment();
    Back();
    SkipToArrival();
    OpenHarbor("harbor_Screen/lines");
    HarborScreen& shown = screen();
    LoadSlot(0);
    LoadSlot(1);
    SendEvents();
    WaitUntil("every load to be answered", [&] { return shown.inProgressData() == 0; });
    Play(2s);
    EXPECT_EQ(shown.inProgressData(), 0);

    // Still loading for the server: the collection is refused, and the button comes back.
    const int leaguePoints = Player::instance()->leaguePoints();
    AllowError("the ship is still loading");
    shown.CollectRewards();
    shown.CollectRewards();
    WaitUntil("the button to come back", [&] { return shown.CollectButton->interactable(); });
    EXPECT_EQ(Player::instance()->leaguePoints(), leaguePoints);
    EXPECT_EQ(std::ranges::count_if(serverLog(), [](const auto& line) { return Contains(line, "still loading"); }), 1)
        << "a second tap sends nothing while the first waits";
}

TEST_F(HarborPlaytest, ALineOfAnUnknownGoodIsShownFullAndTheOthersStillLoad) {
    StartWithFastShips();
    SkipToEnrolment();
    Back();
    SkipToArrival();
    OpenHarbor("harbor_Screen/lines");
    // Once the screen's first refresh is answered, a record names a good that the game does not know.
    SendEvents();
    auto port = CopyOfPort();
    port->harborData->shipOrderLines.front()->productType = "seaSerpent";
    Receive(port);
    Play(0.5s);
    const auto cell = WaitFor("harbor_Screen/lines/cell#0").GetInChildren<HarborShipLoadItemRenderer>();
    EXPECT_FALSE(cell->knownProduct());
    EXPECT_FALSE(cell->loadButton->interactable());
    EXPECT_TRUE(cell->fullText->activeInTree());
    EXPECT_FALSE(RectOf(*cell->fullText).worldRect().Overlaps(RectOf(cell->loadButton->node()).worldRect()))
        << "the word stands clear of its box";
    Shot("harbor-line-full");
    EXPECT_EQ(std::ranges::count_if(log().messages(), [](const auto& line) { return Contains(line, "seaSerpent"); }),
              1);
    LoadSlot(1);
}

TEST_F(HarborPlaytest, ANewShipStartsItsChatEmpty) {
    StartWithFastShips();
    SkipToEnrolment();
    HarborChatController& chat = *HarborChatController::instance();
    const std::string topic = chat.GetChatTopic();
    ASSERT_FALSE(topic.empty());
    auto line = std::make_shared<ChatMessageData>(std::make_shared<PlayerRecord>(101, "Oliver"), "Ahoy!", 1);
    line->id = "00000000-0000-4000-8000-000000000001";
    chat.OnChatMessageReceived({line, topic});
    ASSERT_THAT(chat.GetChatList(), SizeIs(1));
    // The server replaces the ship by another one at once.
    auto port = CopyOfPort();
    port->harborData->id = port->harborData->id + 1;
    Receive(port);
    Play(1s);
    EXPECT_NE(chat.GetChatTopic(), topic);
    EXPECT_THAT(chat.GetChatList(), testing::IsEmpty());
}

// A screen that stays open while the ship arrives goes on counting down to the deadline and refreshing the ship.
TEST_F(HarborPlaytest, AScreenOpenWhileTheShipArrivesGoesOnFollowingIt) {
    StartWithFastShips();
    SkipToEnrolment();
    SkipToArrival();
    WaitFor("harbor_Screen/lines");
    Play(2s);
    EXPECT_THAT(TextOf("harbor_Screen/deadline"), testing::Not(testing::HasSubstr("00:00")));
    const std::size_t pulls = Sent("OnHarborPullData").size();
    const int period =
        ScriptEngine::instance()->GetVariable("@modalOpenRefereshTimer", ExecutionContext("harbor")).AsInt();
    Play(Seconds(period + 2));
    EXPECT_GT(Sent("OnHarborPullData").size(), pulls);
}

// The broker drops the connection while the screen gathers the results: the pull of the reconnection leaves while
// the screen's is on its way, and each answer goes to the one who asked.
TEST_F(HarborPlaytest, AReconnectionWhileTheResultsAreGatheredLeavesTheScreenItsAnswer) {
    LoadASlotOfTheNextShip();
    const std::string pull = "harbor/pullData";
    network().travel = [pull](const HttpRequest& request) {
        return SandboxTransport::PathOf(request) == pull ? 4s : 0s;
    };
    const int before = network().CountRequests(pull);
    Skip(Seconds(ship().remainingTimeToDeadLine() + 6));
    WaitForState(State::shipDeadlinePassed);
    WaitUntil("the screen's pull", [&] { return network().CountRequests(pull) == before + 1; });
    server().broker().DropConnections();
    WaitUntil("the reconnection's pull", [&] { return network().CountRequests(pull) == before + 2; });
    ASSERT_TRUE(Shows("harbor_Screen/gathering/spinner")) << "the screen's answer is still on its way";
    WaitFor("harbor_Screen/collect");
    EXPECT_FALSE(Shows("harbor_Screen/gathering/spinner"));
    EXPECT_EQ(screen().inProgressData(), 0);
}

// The pull that the results wait for is refused, or answered with what is no cargo: the screen stops gathering all the
// same, shows the rewards of the rank that the ship's refresh brings, and collects them. Looked at in both languages.
struct PullAnswer {
    int code;
    const char* locale;
};

class UnansweredPull : public HarborPlaytest, public testing::WithParamInterface<PullAnswer> {
protected:
    UnansweredPull() { options().locale = GetParam().locale; }
};

TEST_P(UnansweredPull, TheResultsDoNotStayGatheringAndTheRewardsAreCollected) {
    LoadASlotOfTheNextShip();
    const std::string pull = "harbor/pullData";
    const int code = GetParam().code;
    int refused = 0;
    network().intercept = [&](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (SandboxTransport::PathOf(request) != pull || ship().state != State::shipDeadlinePassed)
            return std::nullopt;
        ++refused;
        return HttpResponse{.code = code, .body = code == 200 ? "no cargo" : ""};
    };
    Skip(Seconds(ship().remainingTimeToDeadLine() + 6));
    WaitForState(State::shipDeadlinePassed);
    Play(1s);
    ASSERT_TRUE(Shows("harbor_Screen/gathering/spinner"));
    WaitUntil("the screen's pull", [&] { return refused > 0; });
    WaitFor("harbor_Screen/collect");
    // Headless, the screen's art is made once a picture of it is first asked for.
    app().engine().Screenshot();
    Play(2s);
    Shot(Format("screen-rewards-after-{0}", code));
    EXPECT_FALSE(Shows("harbor_Screen/gathering/spinner"));
    EXPECT_EQ(screen().inProgressData(), 0);
    EXPECT_EQ(refused, 1) << "the screen asks the ship, not the refusing pull, again";
    const Requirements granted = RankRewards();
    ASSERT_FALSE(granted.empty());
    EXPECT_EQ(screen().rewardtData.size(), granted.size());

    network().intercept = nullptr;
    int points = Player::instance()->leaguePoints();
    for (const Requirement& reward : granted)
        if (reward.type() == ResourceType::leaguePoint)
            points += reward.count;
    Tap("harbor_Screen/collect");
    WaitUntilGone("harbor_Screen");
    EXPECT_EQ(Player::instance()->leaguePoints(), points);
}

INSTANTIATE_TEST_SUITE_P(Answers, UnansweredPull, testing::Values(PullAnswer{409, "fa_IR"}, PullAnswer{200, "en_US"}),
                         [](const auto& info) { return info.param.code == 200 ? "Unreadable" : "Refused"; });

// The harbor of a visited city shows its owner's ship, whose chat the visitor does not join.
TEST_F(HarborPlaytest, AVisitJoinsNeitherTheHostsShipChatNorAnyOther) {
    StartWithFastShips();
    SkipToEnrolment();
    Back();
    const std::int64_t host = server().AddPlayer("full", "Bushehr");
    sandbox::City city = server().OpenCity(host);
    for (const auto& port : city.data().ports)
        if (port->baseData->type == static_cast<int>(MapElementType::harbor)) {
            port->harborData = CopyOfPort()->harborData;
            port->harborData->id = port->harborData->id + 1;
        }
    server().players().Save(city.data());
    SendEvents();

    GameManager::instance()->VisitMap("Bushehr", true);
    WaitUntil("the visit", [] { return AppController::MAP_VISIT() && AppController::isGameLoaded(); }, 30s);
    Play(2s);
    ASSERT_TRUE(ship().shipData()) << "the host's ship is at the harbor";
    HarborChatController& chat = *HarborChatController::instance();
    EXPECT_EQ(chat.connector().validChatID, 0);
    EXPECT_EQ(chat.GetChatTopic(), ChatWatchdogHandler::notInitializedString);
    EXPECT_FALSE(chat.IsSubscribeToChatChannel());
}

// The grown city's harbor is still a ruin.
class RuinedHarborPlaytest : public PlaytestFixture {
protected:
    static Harbor& harbor() { return Element<Harbor>("harbor"); }
};

// Once the restoration's reward has been taken, the next tap opens the harbor's wait for its first ship at once, though
// the batch that tells the server of the opening had yet to leave.
TEST_F(RuinedHarborPlaytest, TheTapAfterTheRestorationsRewardOpensTheHarborAtOnce) {
    Launch();
    server().options().socialPace = sandbox::SocialPace::fast;
    WaitUntilLoaded();
    Tap(harbor());
    Tap("obstacle_Screen/upgrade");
    Tap("confirmRequirements_Popup/accept");
    WaitUntil("the work to begin", [] { return harbor().state() == BuildingState::underConstruction; });
    Skip(Seconds(harbor().constructionRemainingTime() + 2));
    WaitUntil("the work to be done", [] { return harbor().state() == BuildingState::opening; });
    Tap(harbor());
    WaitUntil("the work's reward", [] { return harbor().state() == BuildingState::normal; });
    Play(1s);
    EXPECT_FALSE(Shows("harbor_Popup")) << "the first tap takes the reward only";

    Tap(harbor());
    WaitUntil("the harbor's popup", [&] { return Shows("harbor_Popup/reachTime"); }, 3s);
    EXPECT_EQ(harbor().harborShip->state, State::noShipWaiting);
    EXPECT_FALSE(Shows("harbor_Popup/accept")) << "no enrolment before the server has opened it";
    Play(1s);
    Shot("restored-harbor-popup");
    Back();
    ExpectSameAfterRestart();
}

} // namespace
} // namespace marnavo
