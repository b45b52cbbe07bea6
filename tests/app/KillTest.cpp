#include "base/Files.h"
#include "base/Format.h"
#include "base/Seconds.h"
#include "base/Strings.h"
#include "base/SubtractiveRandom.h"
#include "core/UserPrefs.h"
#include "net/mqtt/ChannelTopic.h"
#include "net/thrift/ChatRecords.h"
#include "net/thrift/CoopRecords.h"
#include "net/thrift/EventRecords.h"
#include "net/thrift/HarborRecords.h"
#include "platform/storage/FileStore.h"
#include "sandbox/Database.h"
#include "support/ChildProcess.h"
#include "support/LongRuns.h"
#include "support/Relay.h"
#include "support/RunningSandbox.h"

#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <thread>

namespace marnavo {
namespace {

namespace fs = std::filesystem;

// For a long run: MARNAVO_KILLS=100 MARNAVO_KILL_SEED=7, and MARNAVO_PROGRAMS=build/release/bin for another build's
// sandbox and client.
std::string ProgramsFolder() {
    const char* folder = std::getenv("MARNAVO_PROGRAMS");
    return folder ? fs::absolute(folder).string() : MARNAVO_BIN_DIR;
}

std::vector<std::string> LinesWith(const std::string& text, std::string_view lead) {
    std::vector<std::string> found;
    for (const std::string& line : Split(text, "\n"))
        if (line.starts_with(lead))
            found.push_back(line);
    return found;
}

// Stands between the client and the sandbox, and delays requests, refuses them, or loses the answer after the
// sandbox has acted on them, at random. It spares the start, whose failures ask the player to try again, which the
// driver does not do.
class BadNetwork {
public:
    BadNetwork(int sandboxPort, unsigned seed) : target(sandboxPort), chance(seed) {}

    int port() const { return relay.port; }

private:
    double Roll() {
        const std::scoped_lock lock(mutex);
        return std::uniform_real_distribution(0.0, 1.0)(chance);
    }

    void Forward(const httplib::Request& in, const std::string& body, httplib::Response& out) {
        const bool startsTheGame = in.path.starts_with("/player/load") || in.path.starts_with("/player/signup") ||
                                   in.path.starts_with("/event/timesync");
        const double roll = startsTheGame ? 1 : Roll();
        if (roll < 0.1) {
            out.status = roll < 0.05 ? 502 : 503;
            return;
        }
        if (roll < 0.35)
            std::this_thread::sleep_for(std::chrono::milliseconds(300 + static_cast<int>(roll * 10000)));
        httplib::Response answer;
        if (!Relay::Pass(target, in, body, answer) || (roll > 0.35 && roll < 0.42)) {
            out.status = 502;
            return;
        }
        out = answer;
    }

    const int target;
    std::mt19937 chance;
    std::mutex mutex;
    Relay relay{[this](const httplib::Request& in, const std::string& body, httplib::Response& out) {
        Forward(in, body, out);
    }};
};

// The real sandbox and the real client, each a process of its own, with their data folders on disk. The client plays
// as a monkey, in real time, and is killed with SIGKILL at a random moment.
class KillTest : public testing::Test {
protected:
    explicit KillTest(std::string_view city = "grown") {
        fs::create_directories(folder);
        sandbox.emplace(Format("'{0}/marnavo-sandbox' --port 0 --broker-port {2} --city {3} --data '{1}/server' "
                               "--first-daily-reward-next-day >'{1}/sandbox.log' 2>&1",
                               ProgramsFolder(), folder, brokerPort, city));
        WaitFor(*sandbox, folder + "/sandbox.log", "Listening on", 30s);
        // The chat's broker, once the sandbox has made its password.
        broker.emplace(BrokerCommand(brokerPort, folder));
        const std::string log = Contents(folder + "/sandbox.log");
        // The broker's address may come first in the log.
        port = ParseInt(Split(Split(log, "Listening on http://127.0.0.1:").at(1), "/").front()).value();
    }

    ~KillTest() override {
        broker.reset();
        sandbox.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    void WaitFor(const ChildProcess& process, const std::string& path, std::string_view text, Seconds patience) const {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!Contains(Contents(path), text)) {
            if (process.HasEnded() || std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error(Format("Waited in vain for \"{0}\" in {1}:\n{2}\n{3}", text, path,
                                                Contents(path), Contents(folder + "/client.err")));
            std::this_thread::sleep_for(20ms);
        }
    }

    // What a round plays before the monkey; a round with steps of its own is killed within three seconds of them.
    struct Round {
        std::string steps;
        bool killSoon = false;
    };

    // Kills the client at random moments while it plays against the server at that port, and checks what the
    // sandbox has applied against what the client had stored. Errors in the client's log must contain a complaint,
    // and an event may be refused only for one of the `refusals`, which answers it too. `opening` gives each round's
    // steps, and is asked before the round starts.
    void PlayAndKill(int kills, int playedPort, const std::vector<std::string>& complaints,
                     const std::function<Round(int round)>& opening = {},
                     const std::vector<std::string>& refusals = {});

    // The id of the tribe of that name, if there is one.
    std::optional<std::int64_t> TribeNamed(const std::string& name) const {
        const auto rows = Query("SELECT id FROM tribes WHERE name = ?", {name});
        if (rows.empty())
            return std::nullopt;
        return rows[0][0].As<std::int64_t>();
    }

    std::vector<sandbox::Database::Row> Query(const char* sql, const AnyList& values = {}) const {
        return QueryRunningSandbox(folder + "/server/sandbox.db", sql, values);
    }

    // What the sandbox keeps of the chat of the tribe of that name.
    std::vector<std::shared_ptr<ChatMessageData>> TribesHistory(const std::string& name) const {
        const auto tribe = sandbox::Database(folder + "/server/sandbox.db")
                               .Value("SELECT id FROM tribes WHERE name = ?", {name})
                               .Get<std::int64_t>();
        std::vector<std::shared_ptr<ChatMessageData>> lines;
        EXPECT_TRUE(tribe) << "no tribe " << name;
        if (!tribe)
            return lines;
        // Read where it is kept, since the history answers only the tribe's members, whose sessions are theirs.
        for (const auto& row : Query("SELECT message FROM chat WHERE topic = ? ORDER BY position",
                                     {GetChannelTopic(SubChannelType::TribeChat, ToString(*tribe))}))
            lines.push_back(Decode<ChatMessageData>(row.front().As<std::string>()));
        return lines;
    }

    // The driver, playing the script from the time when the game has loaded.
    std::unique_ptr<ChildProcess> Client(const std::string& script, int seed, int serverPort) {
        WriteFile(folder + "/script", script);
        fs::remove(folder + "/client.out");
        return std::make_unique<ChildProcess>(
            Format("'{0}/marnavo-playtest' --server http://127.0.0.1:{1}/ --data '{2}/client' --seed {3} "
                   "'{2}/script' >'{2}/client.out' 2>>'{2}/client.err'",
                   ProgramsFolder(), serverPort, folder, seed));
    }

    // The recovery copy in the client's data folder.
    std::vector<NetworkEvent> StoredEvents() const {
        const FileStore preferences(folder + "/client/preferences.json");
        const std::string key = UserPrefs::ComposeKey(UserPrefs::prefKey::events, Connection::mycountry);
        std::vector<NetworkEvent> events;
        if (!preferences.HasKey(key))
            return events;
        const auto batch = Decode<NetworkEventBatch>(preferences.GetString(key), Protocol::json);
        for (const auto& event : batch->events)
            events.push_back(*event);
        return events;
    }

    // An error in the client's daily log files, and the lines that led to it, since the folder goes with the test.
    struct LoggedError {
        std::string line;
        std::string before;
    };

    std::vector<LoggedError> LoggedErrors() const {
        std::vector<LoggedError> errors;
        if (!fs::exists(folder + "/client/Log"))
            return errors;
        for (const auto& file : fs::directory_iterator(folder + "/client/Log")) {
            const std::vector<std::string> lines = Split(Contents(file.path()), "\n");
            for (auto line = lines.begin(); line != lines.end(); ++line)
                if (Contains(*line, " | ERROR | ") || Contains(*line, " | FATAL | "))
                    errors.push_back(
                        {*line, Join(std::vector(line - std::min(line - lines.begin(), 30L), line), "\n")});
        }
        return errors;
    }

    const std::string folder = (fs::temp_directory_path() / Format("marnavo-kill-{0}", getpid())).string();
    const int brokerPort = FreePort();
    std::optional<ChildProcess> sandbox;
    std::optional<ChildProcess> broker;
    int port = 0;
};

void KillTest::PlayAndKill(int kills, int playedPort, const std::vector<std::string>& complaints,
                           const std::function<Round(int round)>& opening, const std::vector<std::string>& refusals) {
    std::mt19937 chance(Setting("MARNAVO_KILL_SEED", 1));
    std::map<std::int64_t, NetworkEvent> stored;
    int copiesWithEvents = 0;
    int stopped = 0;
    int missed = 0;
    for (int round = 1; round <= kills; ++round) {
        // What the monkey left open, or what opened by itself, such as a lesson that begins once the screen is clear,
        // may stand in the way of a round's steps: the driver then ends, as a player who quits, and the round begins
        // again from what the server holds now. A round that is stopped each time is played without a kill.
        Round played;
        std::unique_ptr<ChildProcess> client;
        for (int attempt = 0; attempt < 3 && !client; ++attempt) {
            played = opening ? opening(round) : Round{};
            client = Client(played.steps + "summary\nmonkey 1000000\n", round + 1000 * attempt, playedPort);
            try {
                WaitFor(*client, folder + "/client.out", "city: ", 120s);
            } catch (const std::runtime_error& error) {
                if (!played.killSoon || !client->HasEnded())
                    FAIL() << error.what() << "after kill " << round - 1;
                client->Wait();
                client.reset();
                ++stopped;
            }
        }
        if (!client) {
            ++missed;
            continue;
        }
        // Every other kill comes soon after an event, which most moments of play are not.
        const bool afterAnEvent = !played.killSoon && round % 2 == 0;
        for (const auto deadline = std::chrono::steady_clock::now() + 30s;
             afterAnEvent && StoredEvents().empty() && std::chrono::steady_clock::now() < deadline;)
            std::this_thread::sleep_for(10ms);
        const int longest = played.killSoon ? 3000 : afterAnEvent ? 500 : 15000;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, longest)(chance)));
        ASSERT_FALSE(client->HasEnded()) << "the monkey stopped:\n" << Contents(folder + "/client.err");
        kill(client->id(), SIGKILL);
        client->Wait();

        const std::vector<NetworkEvent> copy = StoredEvents();
        copiesWithEvents += copy.empty() ? 0 : 1;
        for (const NetworkEvent& event : copy) {
            const auto [kept, added] = stored.emplace(event.sequenceNumber, event);
            EXPECT_TRUE(added || kept->second == event) << "two events numbered " << event.sequenceNumber;
        }
    }

    // The last start sends what is still stored; then a restart must bring back what the client holds.
    const auto client = Client("summary\nrestart\nsummary\n", 0, port);
    ASSERT_EQ(client->Wait(), 0) << Contents(folder + "/client.err");
    const std::vector<std::string> summaries = LinesWith(Contents(folder + "/client.out"), "city: ");
    const std::size_t half = summaries.size() / 2;
    EXPECT_EQ(std::vector(summaries.begin(), summaries.begin() + half),
              std::vector(summaries.begin() + half, summaries.end()))
        << "before and after the restart";

    const auto applied = AppliedEvents(Contents(folder + "/sandbox.log"));
    for (auto number = applied.begin(); number != applied.end(); number = applied.upper_bound(number->first))
        EXPECT_EQ(applied.count(number->first), 1) << "event " << number->first << " was applied again";
    // "Event OnCoopBatchedLoadSlot (41) refused: no event runs"
    std::set<std::int64_t> refused;
    for (const std::string& line : LinesWith(Contents(folder + "/sandbox.log"), "Event ")) {
        const bool expected =
            std::ranges::any_of(refusals, [&](const std::string& reason) { return Contains(line, reason); });
        EXPECT_TRUE(expected) << "refused: " << line;
        if (const auto number = ParseInt64(Split(Split(line, " (").at(1), ")").front()); expected && number)
            refused.insert(*number);
    }
    for (const auto& [number, event] : stored) {
        const auto found = applied.find(number);
        EXPECT_TRUE((found != applied.end() && found->second == *event.type) || refused.contains(number))
            << "lost: " << event.ToString();
    }
    for (const auto& [error, before] : LoggedErrors())
        EXPECT_TRUE(std::ranges::any_of(complaints, [&](const std::string& text) { return Contains(error, text); }))
            << "unexpected: " << error << "\nafter:\n"
            << before;
    std::cout << Format("{0} kills, {1} recovery copies with events, {2} stored events, {3} applied, {4} refused, {5} "
                        "times that a round's steps were stopped and {6} rounds that ended without a kill\n",
                        kills - missed, copiesWithEvents, stored.size(), applied.size(), refused.size(), stopped,
                        missed);
}

TEST_F(KillTest, TheClientStartsAgainAndNoStoredEventIsLostOrAppliedTwice) {
    PlayAndKill(Setting("MARNAVO_KILLS", 3), port, {});
}

// The driver's steps that found a tribe, which end in its chat.
std::string FoundingSteps(const std::string& name, const std::string& description) {
    const std::string create = "tribe_Screen/pages/create";
    return Join(std::vector<std::string>{"tap TribeButton", "tap tribe_Screen/tabs/item_1",
                                         "tap " + create + "/name/input", "type " + name,
                                         "tap " + create + "/description/input", "type " + description,
                                         "tap " + create + "/create", "tap confirmRequirements_Popup/accept",
                                         "wait tribe_Screen/pages/chat/input", ""},
                "\n");
}

// In a tribe of its own, whose members chat and ask for goods, the monkey chats, donates, buys and loads the harbor's
// ships when it is killed. What the sandbox kept of the chat holds each line once.
TEST_F(KillTest, SoInTheSocialGame) {
    const std::string opening = FoundingSteps("Survivors", "We come back") + "back\n";
    PlayAndKill(Setting("MARNAVO_KILLS", 3), port, {}, [&](int round) { return Round{round == 1 ? opening : ""}; });
    std::map<std::string, int> copies;
    const auto lines = TribesHistory("Survivors");
    for (const auto& line : lines)
        ++copies[line->chatMessageKey()];
    for (const auto& [key, count] : copies)
        EXPECT_EQ(count, 1) << key;
    std::cout << Format("{0} lines in the tribe's history\n", lines.size());
}

// In the full city, whose harbor takes the tribe's ship, the player founds a tribe and goes through its ship events:
// each round is killed within seconds of a moment of one, while the enrolment, the choice of a ship, a press on its
// load cells and their batch, or the reward's collection is on its way. Between rounds the test moves the event on
// as the sandbox's clock would.
class CoopKillTest : public KillTest {
protected:
    CoopKillTest() : KillTest("full") {}

    // The tribe's stored cycle: enrolled, phase (enrolment, running, closing, rewarded) and the event's record.
    struct Cycle {
        bool enrolled = false;
        int phase = 0;
        std::shared_ptr<CoopData> record;
    };

    std::optional<Cycle> CycleOf(std::int64_t tribe) const {
        const auto rows = Query("SELECT enrolled, phase, record FROM coops WHERE tribe = ?", {tribe});
        if (rows.empty())
            return std::nullopt;
        return Cycle{rows[0][0].As<std::int64_t>() != 0, static_cast<int>(rows[0][1].As<std::int64_t>()),
                     Decode<CoopData>(rows[0][2].As<std::string>())};
    }

    std::shared_ptr<HarborShipData> ShipOf(std::int64_t tribe) const {
        const auto rows = Query("SELECT record FROM coopShips WHERE tribe = ?", {tribe});
        return rows.empty() ? nullptr : Decode<HarborShipData>(rows[0][0].As<std::string>());
    }

    // The reward's points that wait for the player, the tribe's creator.
    std::optional<int> WaitingReward(std::int64_t tribe) const {
        const auto rows = Query("SELECT score FROM coopRewards WHERE player = (SELECT player FROM members WHERE "
                                "tribe = ? ORDER BY role DESC LIMIT 1)",
                                {tribe});
        if (rows.empty())
            return std::nullopt;
        return static_cast<int>(rows[0][0].As<std::int64_t>());
    }

    bool WaitUntil(const std::function<bool()>& condition, Seconds patience) const {
        for (const auto deadline = std::chrono::steady_clock::now() + patience; !condition();) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(100ms);
        }
        return true;
    }

    static std::string AtTheLighthouse(const std::string& waitFor) {
        return "play 8\nclear\ntap building lighthouse\nwait " + waitFor + "\n";
    }

    // The row of a proposal that no tribe holds among the first two that the event's list shows, in the order that
    // the client gives the server's.
    static int FreeRow(const CoopData& record) {
        auto shown = *record.shipProposals;
        SubtractiveRandom random(record.id);
        for (int k = 0; k < CountOf(shown); ++k)
            std::swap(shown[k], shown[random.Next(k, CountOf(shown))]);
        for (int row = 0; row < std::min(2, CountOf(shown)); ++row)
            if (shown[row]->assignedToTribeId == 0)
                return row;
        return -1;
    }

    Round Moment(int round) {
        const std::string enrol = "coop_Screen/enroll/enroll";
        const auto tribe = TribeNamed("Harbourers");
        // A first round that was stopped after the tribe was founded goes on from there.
        if (round == 1 && !tribe) {
            ++moments["enrolment"];
            return {FoundingSteps("Harbourers", "We sail together") +
                        "play 2\ntap tribe_Screen/close\ngone tribe_Screen\nplay 5\n" + AtTheLighthouse(enrol) +
                        "tap " + enrol + "\n",
                    true};
        }
        auto cycle = tribe ? CycleOf(*tribe) : std::nullopt;
        if (!cycle)
            return {};
        if (cycle->phase == 0 && !cycle->enrolled) {
            ++moments["enrolment"];
            return {AtTheLighthouse(enrol) + "tap " + enrol + "\n", true};
        }
        if (cycle->phase == 0) {
            BringCoopPhaseNow(folder + "/server/sandbox.db", *tribe, false);
            if (!WaitUntil([&] { return CycleOf(*tribe)->phase == 1; }, 20s))
                return {};
            cycle = CycleOf(*tribe);
            played = 0;
        }
        // An event has a few rounds, and closes after them, or once no ship is left to choose.
        const auto ship = cycle->phase == 1 ? ShipOf(*tribe) : nullptr;
        const int row = cycle->phase == 1 && !ship ? FreeRow(*cycle->record) : -1;
        if (cycle->phase == 1 && played < 4 && (ship || row >= 0)) {
            ++played;
            if (!ship) {
                ++moments["choice"];
                const std::string cell = Format("coop_Screen/event/ships/item_{0}", row);
                return {AtTheLighthouse(cell) + "play 2\ntap " + cell + "\ntapif simpleConfirm_Popup/accept\n", true};
            }
            ++moments["load"];
            std::string steps = AtTheLighthouse("coop_Screen/event/top/goToShip") +
                                "tap coop_Screen/event/top/goToShip\nwait coopship_Screen/lines/item_0/end/load\n";
            // What the warehouse lacks is made up for with gems, in the popup that a press opens. The stored ship
            // may lag behind the loads of the round before, and the tribesmen load too: a press may fill it, and then
            // it sails and takes its screen along, so that the presses after the first are made only while it stays.
            int presses = 0;
            for (std::size_t line = 0; line < ship->shipOrderLines.size(); ++line)
                for (int slot = 0; slot < ship->shipOrderLines[line]->availableSlots && presses < 3; ++slot, ++presses)
                    steps += Format("{0} coopship_Screen/lines/item_{1}/end/load\ntapif buyRequirements_Popup/accept\n",
                                    presses == 0 ? "tap" : "tapif", line);
            return {steps, true};
        }
        if (cycle->phase == 1) {
            BringCoopPhaseNow(folder + "/server/sandbox.db", *tribe, true);
            if (!WaitUntil([&] { return WaitingReward(*tribe).has_value(); }, 60s))
                return {};
        }
        if (const auto points = WaitingReward(*tribe)) {
            ++moments["collection"];
            // Below the first chest's points the popup offers no chest, only its button.
            const std::string take = *points >= 40 ? "coopReward_Popup/options/item_0" : "coopReward_Popup/noReward/ok";
            return {AtTheLighthouse(take) + "play 5\ntap " + take + "\n", true};
        }
        return {};
    }

    std::map<std::string, int> moments;
    // The rounds of the running event.
    int played = 0;
};

TEST_F(CoopKillTest, SoDuringTheTribesShipEvent) {
    // A batch that comes after its ship sailed full, or after the event closed, is refused by the server, and the
    // client's next load takes the server's stock.
    PlayAndKill(Setting("MARNAVO_KILLS", 6), port, {}, [&](int round) { return Moment(round); },
                {"the tribe has no coop ship", "no event runs"});
    // "Player 1001 collected option 0 of coop event 3"
    std::map<std::string, int> collected;
    for (const std::string& line : LinesWith(Contents(folder + "/sandbox.log"), "Player "))
        if (Contains(line, " collected option "))
            ++collected[Split(line, " of coop event ").back()];
    for (const auto& [event, times] : collected)
        EXPECT_EQ(times, 1) << "the reward of coop event " << event;
    const auto tribe = TribeNamed("Harbourers");
    ASSERT_TRUE(tribe);
    std::cout << Format("{0} enrolments, {1} choices, {2} loads and {3} collections were begun in rounds; {4} "
                        "rewards collected, the tribe's cycle at phase {5}\n",
                        moments["enrolment"], moments["choice"], moments["load"], moments["collection"],
                        collected.size(), CycleOf(*tribe)->phase);
}

TEST_F(KillTest, SoOnANetworkThatDelaysAndRefusesRequestsAndLosesAnswers) {
    const BadNetwork network(port, Setting("MARNAVO_KILL_SEED", 1));
    PlayAndKill(Setting("MARNAVO_KILLS", 3), network.port(),
                {"HttpRequest", "Request failed", "ServerErrorCode", "ServerSelector", "FlushBatchList failed",
                 "NetworkRequestException", "Received logical error", "CrashMonitoringManager", "SendAttributionInfo",
                 // The catalogue of the shop and the texts come late or not at all; the game keeps the texts it has.
                 "Failed to load localization", "It didn't initialize any Store Properly"});
}

TEST_F(KillTest, ADriverThatEndsOfItselfLeavesNoSignOfACrash) {
    for (int run = 0; run < 2; ++run)
        ASSERT_EQ(Client("play 1\n", 1, port)->Wait(), 0) << Contents(folder + "/client.err");
    EXPECT_THAT(Contents(folder + "/client.err"), testing::Not(testing::HasSubstr("crash on previous run")));
}

} // namespace
} // namespace marnavo
