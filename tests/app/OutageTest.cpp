#include "base/Files.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "engine/input/Input.h"
#include "map/harbor/CoopShip.h"
#include "model/Player.h"
#include "model/Product.h"
#include "model/Tribe.h"
#include "net/http/HttpRequestManager.h"
#include "net/mqtt/ChannelTopic.h"
#include "net/mqtt/MosquittoSession.h"
#include "net/thrift/ChatRecords.h"
#include "net/thrift/HarborRecords.h"
#include "net/thrift/LoadRecords.h"
#include "sandbox/Sandbox.h"
#include "session/UserManager.h"
#include "social/chat/TribeChatController.h"
#include "support/ChildProcess.h"
#include "support/CoopSteps.h"
#include "support/LongRuns.h"
#include "support/RunningSandbox.h"
#include "support/TribeSteps.h"
#include "tools/playtest/CitySummary.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/Playtest.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <httplib.h>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

namespace marnavo {
namespace {

constexpr Seconds patience = 60s;

// The sandbox and the broker, each a program of its own on a port that stays the same when the test kills it with
// SIGKILL and starts it again, and the real client, in this process, playing against them in real time.
class OutageTest : public testing::Test {
protected:
    explicit OutageTest(std::string_view city = "grown") : city(city) {
        std::signal(SIGPIPE, SIG_IGN);
        StartSandbox();
        StartBroker();
    }
    ~OutageTest() override {
        game.reset();
        broker.reset();
        sandbox.reset();
        // A test that fails shows the sandbox's log.
        if (HasFailure())
            std::cerr << "The sandbox's log:\n" << Contents(folder + "/sandbox.log") << '\n';
        std::filesystem::remove_all(folder);
    }

    void StartSandbox() {
        const std::size_t logged = Contents(folder + "/sandbox.log").size();
        sandbox = std::make_unique<ChildProcess>(
            Format("'" MARNAVO_BIN_DIR "/marnavo-sandbox' --port {0} --broker-port {1} --city {3} --social-pace fast "
                   "--first-daily-reward-next-day --data '{2}/server' >>'{2}/sandbox.log' 2>&1",
                   sandboxPort, brokerPort, folder, city));
        for (const auto deadline = std::chrono::steady_clock::now() + 30s;
             !Contains(Contents(folder + "/sandbox.log").substr(logged), "Listening on");)
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("The sandbox did not start:\n" + Contents(folder + "/sandbox.log"));
            else
                std::this_thread::sleep_for(20ms);
    }

    // Until the sandbox has connected to the broker so many times since it started, and so hears the chat.
    void AwaitSandboxOnBroker(int times) const {
        const auto connections = [&] {
            return std::ranges::count_if(Split(Contents(folder + "/sandbox.log"), "\n"), [](const std::string& line) {
                return Contains(line, "Connected to the MQTT broker");
            });
        };
        for (const auto deadline = std::chrono::steady_clock::now() + patience; connections() < times;) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("The sandbox did not reach the broker:\n" + Contents(folder + "/sandbox.log"));
            std::this_thread::sleep_for(20ms);
        }
    }

    void StartBroker() { broker = std::make_unique<ChildProcess>(BrokerCommand(brokerPort, folder)); }

    static void Kill(std::unique_ptr<ChildProcess>& process) {
        kill(process->id(), SIGKILL);
        process->Wait();
        process.reset();
    }

    void Launch() {
        game.emplace(PlaytestOptions{.assetsFolder = MARNAVO_ASSETS_DIR,
                                     .server = Format("http://127.0.0.1:{0}/", sandboxPort),
                                     .dataFolder = folder + "/client"});
        game->Start();
    }

    // A request that met the sandbox away leaves the no-connection popup; a player presses its button, which loads the
    // game again and sends what waits.
    void TryAgainIfAsked() {
        const std::string popup = "noInternetConnection_Popup";
        if (!game->Shows(popup))
            return;
        const Ref<AppController> before = AppController::instance();
        game->Tap(popup + "/item_0");
        game->WaitUntil("the reload", [&] { return !before; }, 30s);
        game->WaitUntilLoaded();
    }

    // The lines of the player's tribe that the sandbox keeps for the history.
    std::vector<std::string> HistoryTexts() const {
        httplib::Client client("127.0.0.1", sandboxPort);
        // As the player asks for it, with its session.
        const auto answer = client.Get("/api/v1/history/?topic=" + topic,
                                       {{"Cookie", "session=" + HttpRequestManager::SessionToken().value_or("")}});
        std::vector<std::string> texts;
        if (!answer || answer->status != 200)
            return texts;
        for (const auto& item : nlohmann::json::parse(answer->body)) {
            const std::string bytes = Toolbox::Base64Decode(item.get<std::string>());
            texts.push_back(*Decode<ChatMessageData>(bytes)->message);
        }
        return texts;
    }

    // Errors in the client's log must contain one of these complaints about the server or the broker being away.
    void ExpectOnlyComplaints(const std::vector<std::string>& complaints) {
        for (const std::string& error : game->log().messages(Ulvlogger::LogLevel::Error))
            EXPECT_TRUE(std::ranges::any_of(complaints, [&](const std::string& text) { return Contains(error, text); }))
                << "unexpected: " << error;
    }

    static int TimesShown(const std::string& text) {
        return static_cast<int>(std::ranges::count_if(TribeChatController::instance()->GetChatList(),
                                                      [&](const auto& line) { return *line->message == text; }));
    }

    void Say(const std::string& text) {
        game->Tap("tribe_Screen/pages/chat/input");
        game->Type(text);
        game->PressKey(Key::enter);
    }

    // Takes note of the events that wait to be sent, which are on their way or about to be, and kills the sandbox and
    // starts it again under them.
    void KillSandboxUnder(std::map<std::int64_t, NetworkEvent>& stored) {
        const auto waiting = UserManager::GetRecoveryBatch();
        for (const auto& event : waiting->events)
            stored.emplace(event->sequenceNumber, *event);
        Kill(sandbox);
        game->Play(1s);
        StartSandbox();
        game->Play(3s);
        TryAgainIfAsked();
    }

    // The number of the last event that the sandbox has stored for the player.
    std::int64_t LastStoredEvent() const {
        const auto rows = QueryRunningSandbox(folder + "/server/sandbox.db", "SELECT city FROM players WHERE id = ?",
                                              {Player::instance()->id()});
        return rows.empty() ? 0 : Decode<LoadData>(rows[0][0].As<std::string>())->lastSequenceNumber;
    }

    // Each event that the sandbox applied, once, and among them each of those. The sandbox writes a request's lines
    // once its changes are stored, so a kill that comes between the two leaves the events of that request, the last
    // of that run of the sandbox, stored without a line: such an event counts as taken when the stored city has
    // counted it, no line refused it, and it lies outside the events that one run logged and before those of the
    // last run.
    void ExpectAppliedOnce(const std::map<std::int64_t, NetworkEvent>& stored) const {
        const std::string log = Contents(folder + "/sandbox.log");
        const auto applied = AppliedEvents(log);
        for (auto number = applied.begin(); number != applied.end(); number = applied.upper_bound(number->first))
            EXPECT_EQ(applied.count(number->first), 1) << "event " << number->first << " was applied again";
        // The first and the last event that each run logged, for the runs that logged any.
        std::vector<std::pair<std::int64_t, std::int64_t>> runs;
        bool lastRunLogged = false;
        for (const std::string& run : Split(log, "Listening on")) {
            const auto logged = AppliedEvents(run);
            lastRunLogged = !logged.empty();
            if (lastRunLogged)
                runs.emplace_back(logged.begin()->first, logged.rbegin()->first);
        }
        const std::int64_t lastStored = LastStoredEvent();
        for (const auto& [number, event] : stored) {
            if (const auto found = applied.find(number); found != applied.end()) {
                EXPECT_EQ(found->second, *event.type) << "event " << number << " was applied as another";
                continue;
            }
            const bool cut = number <= lastStored && !Contains(log, Format("({0}) refused", number)) &&
                             std::ranges::none_of(
                                 runs, [&](const auto& run) { return run.first < number && number < run.second; }) &&
                             (!lastRunLogged || number < runs.back().first);
            EXPECT_TRUE(cut) << "lost: " << event.ToString() << ", the last stored event being " << lastStored;
        }
    }

    const std::string city;
    const std::string folder = TemporaryFolder();
    const int sandboxPort = FreePort();
    const int brokerPort = FreePort();
    std::unique_ptr<ChildProcess> sandbox;
    std::unique_ptr<ChildProcess> broker;
    std::optional<Playtest> game;
    std::string topic;
};

// A simulated member of the tribe, whose lines the server publishes: it logs in to the broker as the sandbox does.
class Neighbour {
public:
    Neighbour(int port, std::string topic, const std::string& folder)
        : session("127.0.0.1", MqttConnectionOptions{.ProperPort = port}, "neighbour",
                  MqttLogin{sandbox::brokerUser, Trim(Contents(folder + "/server/broker-password"))}),
          topic(std::move(topic)) {
        for (int poll = 0; poll < 250 && session.state() != MqttSession::State::open; ++poll) {
            session.Poll();
            std::this_thread::sleep_for(20ms);
        }
    }

    void Say(const std::string& text) {
        ChatMessageData line(std::make_shared<PlayerRecord>(150, "Neighbour"), text,
                             static_cast<std::int32_t>(std::time(nullptr)));
        line.id = "neighbour-" + text;
        session.Publish({topic, line.Write()}, MqttQos::AtLeastOnce);
        for (int poll = 0; poll < 10; ++poll) {
            session.Poll();
            std::this_thread::sleep_for(20ms);
        }
    }

private:
    MosquittoSession session;
    std::string topic;
};

TEST_F(OutageTest, AfterTheBrokerIsKilledAndStartedAgainTheChatFillsItsGapFromTheHistoryAndDoublesNothing) {
    AwaitSandboxOnBroker(1);
    Launch();
    FoundTribe(*game, "Steadfast", "We wait out storms");
    topic = GetChannelTopic(SubChannelType::TribeChat, ToString(Player::instance()->tribe->tribeData->id));
    game->WaitUntil("the tribe's topic", [] { return TribeChatController::instance()->IsSubscribeToChatChannel(); });
    Say("before");
    {
        Neighbour neighbour(brokerPort, topic, folder);
        neighbour.Say("first");
    }
    game->WaitUntil("both lines", [] { return TimesShown("before") == 1 && TimesShown("first") == 1; }, patience);

    Kill(broker);
    game->Play(2s);
    Say("while away");
    EXPECT_EQ(TimesShown("while away"), 1) << "shown at once, as not delivered yet";
    StartBroker();
    // Said once the sandbox is back on the broker, and perhaps before the client is.
    AwaitSandboxOnBroker(2);
    {
        Neighbour neighbour(brokerPort, topic, folder);
        neighbour.Say("in the gap");
        neighbour.Say("after the gap");
    }
    game->WaitUntil(
        "every line",
        [] {
            return TimesShown("while away") == 1 && TimesShown("in the gap") == 1 && TimesShown("after the gap") == 1;
        },
        patience);
    game->Play(5s);
    for (const char* text : {"before", "first", "while away", "in the gap", "after the gap"}) {
        EXPECT_EQ(TimesShown(text), 1) << text;
        EXPECT_EQ(std::ranges::count(HistoryTexts(), text), 1) << text;
    }
    const auto& lines = TribeChatController::instance()->GetChatList();
    EXPECT_TRUE(std::ranges::none_of(lines, &ChatMessageData::NotDeliveredYet));

    game->Restart();
    game->WaitUntil("the history", [] { return TimesShown("after the gap") == 1; }, patience);
    for (const char* text : {"before", "first", "while away", "in the gap", "after the gap"})
        EXPECT_EQ(TimesShown(text), 1) << text << " after a restart";
    ExpectOnlyComplaints({});
}

TEST_F(OutageTest, NoEventIsLostOrAppliedTwiceWhenTheSandboxIsKilledWhileABatchIsOnItsWay) {
    Launch();
    Monkey monkey(*game, 2s);
    std::map<std::int64_t, NetworkEvent> stored;
    // For a long run: MARNAVO_OUTAGES=100
    const int kills = Setting("MARNAVO_OUTAGES", 3);
    int roundsWithEvents = 0;
    for (int round = 0; round < kills; ++round) {
        // Until an event waits to be sent, which is then on its way or about to be. A game that the monkey has left,
        // or that restarts after a change of language, is played on, or it would add nothing for the rest of the round.
        for (int actions = 0; actions < 1000 && UserManager::GetRecoveryBatch()->events.empty(); ++actions) {
            monkey.Act();
            monkey.KeepPlaying();
        }
        roundsWithEvents += !UserManager::GetRecoveryBatch()->events.empty();
        KillSandboxUnder(stored);
        monkey.KeepPlaying();
    }
    TryAgainIfAsked();
    game->SendEvents();
    const std::vector<std::string> before = SummariseCity();
    game->Restart();
    EXPECT_EQ(SummariseCity(), before);

    ExpectAppliedOnce(stored);
    // Most moments of play leave nothing waiting, and the monkey may spend a round on screens that make no event, so
    // that its kill finds none on the way: at least half of the kills must still meet events.
    EXPECT_GE(2 * roundsWithEvents, kills) << roundsWithEvents << " of " << kills << " kills met events";
    // A load that meets the sandbox away finds no store to sell from.
    ExpectOnlyComplaints({"HttpRequest", "Request failed", "ServerErrorCode", "ServerSelector", "FlushBatchList failed",
                          "NetworkRequestException", "CrashMonitoringManager", "SendAttributionInfo",
                          "It didn't initialize any Store Properly"});
    std::cout << Format("{0} kills of the sandbox, {1} of them with events waiting, {2} events waiting, {3} applied\n",
                        kills, roundsWithEvents, stored.size(),
                        AppliedEvents(Contents(folder + "/sandbox.log")).size());
}

// The full city, whose harbor takes the tribe's ship, while its ship event runs.
class CoopOutageTest : public OutageTest {
protected:
    CoopOutageTest() : OutageTest("full") {}

    std::string Database() const { return folder + "/server/sandbox.db"; }

    static CoopShip& ship() { return *CoopManager::FindCoopShip(); }

    std::shared_ptr<HarborShipData> StoredShip() const {
        const auto rows = QueryRunningSandbox(Database(), "SELECT record FROM coopShips WHERE tribe = ?",
                                              {Player::instance()->tribe->tribeData->id});
        return rows.empty() ? nullptr : Decode<HarborShipData>(rows[0][0].As<std::string>());
    }

    static int FreeSlots(const HarborShipData& ship) {
        int free = 0;
        for (const auto& line : ship.shipOrderLines)
            free += line->availableSlots;
        return free;
    }

    static int Score(const HarborShipData& ship) {
        for (const auto& member : ship.leaderBoard->topPlayers)
            if (member->id == static_cast<std::int32_t>(Player::instance()->id()))
                return member->score;
        return 0;
    }

    static bool BatchWaits() {
        const auto waiting = UserManager::GetRecoveryBatch();
        return std::ranges::any_of(waiting->events,
                                   [](const auto& event) { return *event->type == "OnCoopBatchedLoadSlot"; });
    }

    // Opens the ship's screen from the lighthouse unless it is shown.
    void OpenShipScreen() {
        if (game->Shows("coopship_Screen/lines/item_0/end/load"))
            return;
        // A toast that slides in over the lighthouse between the press and the release takes the touch, and the
        // player taps again.
        for (int tap = 0; tap < 3 && !game->Shows("coop_Screen"); ++tap) {
            game->Tap(TheLighthouse());
            for (int frame = 0; frame < 60 && !game->Shows("coop_Screen"); ++frame)
                game->Step();
        }
        game->Tap("coop_Screen/event/top/goToShip");
        game->WaitFor("coopship_Screen/lines/item_0/end/load");
    }

    // A press on the line with the most room, on the ship's screen, paid with gems where the warehouse lacks the
    // goods. The player's score grows by the slot's goods. A press counts once the player's own goods or gems have
    // gone: a teammate's load, heard meanwhile, also leaves the line fewer free slots.
    void Press() {
        for (int tap = 0; tap < 5; ++tap) {
            OpenShipScreen();
            const auto data = ship().shipData();
            const auto& lines = data->shipOrderLines;
            const auto open =
                std::ranges::max_element(lines, {}, [](const auto& line) { return line->availableSlots; });
            ASSERT_GT((*open)->availableSlots, 0);
            const std::int64_t id = (*open)->id;
            const int free = (*open)->availableSlots;
            const int goods = (*open)->productCount;
            const ResourceType product = Resource::GetType(*(*open)->productType);
            const Player& player = *Player::instance();
            const int stocked = player.GetResourceCount(product);
            const int gems = player.pearl();
            const auto taken = [&] { return player.GetResourceCount(product) < stocked || player.pearl() < gems; };
            // The line in the ship's newest record, which the server's answers and the teammates' loads replace.
            const auto room = [&] {
                for (const auto& line : ship().shipData()->shipOrderLines)
                    if (line->id == id)
                        return static_cast<int>(line->availableSlots);
                return -1;
            };
            game->Tap(Format("coopship_Screen/lines/item_{0}/end/load", open - lines.begin()));
            // What the warehouse lacks is bought first, in a popup; a press that something sliding over the screen
            // took does neither, and the player presses again.
            for (int frame = 0; frame < 30 && !taken() && !game->Shows("buyRequirements_Popup"); ++frame)
                game->Step();
            for (int accept = 0; accept < 5 && !taken() && game->Shows("buyRequirements_Popup"); ++accept) {
                if (game->Shows("buyRequirements_Popup/accept"))
                    game->Tap("buyRequirements_Popup/accept");
                for (int frame = 0; frame < 30 && !taken(); ++frame)
                    game->Step();
            }
            game->WaitUntilGone("buyRequirements_Popup");
            if (!taken())
                continue;
            // The slot fills at once; a teammate may have filled another of the line meanwhile.
            ASSERT_GE(room(), 0);
            ASSERT_LE(room(), free - 1);
            loaded[id] += goods;
            return;
        }
        FAIL() << "no press on the ship's lines took the player's goods or gems";
    }

    // The goods of the presses, by line.
    std::map<std::int64_t, int> loaded;
};

TEST_F(CoopOutageTest, TheShipOfTheEventComesBackAsTheServerHasItAfterTheBrokerAndTheSandboxWereAway) {
    AwaitSandboxOnBroker(1);
    Launch();
    FoundTribe(*game, "Seafarers", "We weather storms");
    game->Back();
    // Members who are there when the event starts load its ships.
    game->WaitUntil(
        "the first members",
        [&] {
            return QueryRunningSandbox(Database(), "SELECT player FROM members WHERE tribe = ?",
                                       {Player::instance()->tribe->tribeData->id})
                       .size() > 1;
        },
        120s);
    StartCoopEvent(*game, [&](std::int64_t tribe) { BringCoopPhaseNow(Database(), tribe, false); });
    const auto proposal = FreeCoopProposal();
    ASSERT_TRUE(proposal);
    ASSERT_EQ(ChooseCoopShip(*game, proposal->id), 200);
    game->WaitUntil("the coop ship", [] { return CoopManager::FindCoopShip() && ship().shipData(); }, patience);

    // While the broker is away the player loads, and so does a teammate, whose load the client cannot hear of.
    Kill(broker);
    game->Play(2s);
    Press();
    game->WaitUntil("the batch", [] { return !BatchWaits(); }, patience);
    game->WaitUntil(
        "a teammate's load", [&] { return FreeSlots(*StoredShip()) < FreeSlots(*ship().shipData()); }, 120s);
    StartBroker();
    AwaitSandboxOnBroker(2);
    game->WaitUntil(
        "the ship as the server has it", [&] { return FreeSlots(*StoredShip()) == FreeSlots(*ship().shipData()); },
        patience);

    // The sandbox is killed while a batch of loads is on its way or about to be.
    std::map<std::int64_t, NetworkEvent> stored;
    for (int round = 0; round < 2; ++round) {
        Press();
        game->WaitUntil("a batch", BatchWaits, patience);
        KillSandboxUnder(stored);
    }
    TryAgainIfAsked();
    game->SendEvents();
    game->WaitUntil(
        "the ship as the server has it",
        [&] {
            return CoopManager::FindCoopShip() && ship().shipData() && StoredShip() &&
                   FreeSlots(*StoredShip()) == FreeSlots(*ship().shipData());
        },
        patience);
    // A slot that the teammates filled between a press and its batch is not loaded, and its goods come back: only a
    // line that is full by now may count less than its presses.
    const auto serverShip = StoredShip();
    int pressed = 0;
    int kept = 0;
    for (const auto& [line, goods] : loaded) {
        pressed += goods;
        const auto& lines = serverShip->shipOrderLines;
        const auto found = std::ranges::find(lines, line, [](const auto& each) { return each->id; });
        if (found != lines.end() && (*found)->availableSlots > 0)
            kept += goods;
    }
    EXPECT_LE(Score(*serverShip), pressed) << "no press twice";
    EXPECT_GE(Score(*serverShip), kept) << "no press lost";
    EXPECT_EQ(Score(*ship().shipData()), Score(*serverShip));

    ExpectAppliedOnce(stored);
    const std::vector<std::string> before = SummariseCity();
    game->Restart();
    game->WaitUntil(
        "the coop ship after the restart", [] { return CoopManager::FindCoopShip() && ship().shipData(); }, patience);
    EXPECT_EQ(SummariseCity(), before);
    ExpectOnlyComplaints({"HttpRequest", "Request failed", "ServerErrorCode", "ServerSelector", "FlushBatchList failed",
                          "NetworkRequestException", "CrashMonitoringManager", "SendAttributionInfo",
                          "It didn't initialize any Store Properly"});
}

} // namespace
} // namespace marnavo
