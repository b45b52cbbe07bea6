#include "base/Files.h"
#include "base/Format.h"
#include "base/Seconds.h"
#include "base/Strings.h"
#include "core/Toolbox.h"
#include "core/UserPrefs.h"
#include "net/mqtt/ChannelTopic.h"
#include "net/thrift/ChatRecords.h"
#include "net/thrift/EventRecords.h"
#include "platform/storage/FileStore.h"
#include "sandbox/Database.h"
#include "support/ChildProcess.h"
#include "support/Relay.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

namespace marnavo {
namespace {

namespace fs = std::filesystem;

// For a long run: MARNAVO_KILLS=100 MARNAVO_KILL_SEED=7, and MARNAVO_PROGRAMS=build/release/bin for another build's
// sandbox and client.
int Setting(const char* variable, int usual) {
    const char* text = std::getenv(variable);
    return text ? ParseInt(text).value() : usual;
}

std::string ProgramsFolder() {
    const char* folder = std::getenv("MARNAVO_PROGRAMS");
    return folder ? fs::absolute(folder).string() : MARNAVO_BIN_DIR;
}

std::string Contents(const std::string& path) {
    return ReadFile(path).value_or("");
}

bool HasEnded(int process) {
    const std::string status = Contents(Format("/proc/{0}/stat", process));
    return status.empty() || Contains(status.substr(status.rfind(')')), ") Z");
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
    KillTest() {
        fs::create_directories(folder);
        sandbox.emplace(Format("'{0}/marnavo-sandbox' --port 0 --broker-port {2} --city grown --data '{1}/server' "
                               ">'{1}/sandbox.log' 2>&1",
                               ProgramsFolder(), folder, brokerPort));
        WaitFor(sandbox->id(), folder + "/sandbox.log", "Listening on", 30s);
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

    void WaitFor(int process, const std::string& path, std::string_view text, Seconds patience) const {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!Contains(Contents(path), text)) {
            if (HasEnded(process) || std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error(Format("Waited in vain for \"{0}\" in {1}:\n{2}\n{3}", text, path,
                                                Contents(path), Contents(folder + "/client.err")));
            std::this_thread::sleep_for(20ms);
        }
    }

    // Kills the client at random moments while it plays against the server at that port, and checks what the
    // sandbox has applied against what the client had stored. Errors in the client's log must contain a complaint.
    // The first round plays `opening` before the monkey.
    void PlayAndKill(int kills, int playedPort, const std::vector<std::string>& complaints,
                     const std::string& opening = "");

    // What the sandbox keeps of the chat of the tribe of that name.
    std::vector<std::shared_ptr<ChatMessageData>> TribesHistory(const std::string& name) const {
        const auto tribe = sandbox::Database(folder + "/server/sandbox.db")
                               .Value("SELECT id FROM tribes WHERE name = ?", {name})
                               .Get<std::int64_t>();
        std::vector<std::shared_ptr<ChatMessageData>> lines;
        EXPECT_TRUE(tribe) << "no tribe " << name;
        if (!tribe)
            return lines;
        httplib::Client client("127.0.0.1", port);
        const auto answer =
            client.Get("/api/v1/history/?topic=" + GetChannelTopic(SubChannelType::TribeChat, ToString(*tribe)));
        if (answer && answer->status == 200)
            for (const auto& item : nlohmann::json::parse(answer->body))
                lines.push_back(Decode<ChatMessageData>(Toolbox::Base64Decode(item.get<std::string>())));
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

    // The number and the name of each event that the sandbox has applied, as it logs them.
    std::multimap<std::int64_t, std::string> AppliedEvents() const {
        std::multimap<std::int64_t, std::string> applied;
        for (const std::string& line : LinesWith(Contents(folder + "/sandbox.log"), "Player "))
            for (const std::string& word : Split(Split(line, " applied ").back(), " "))
                if (const auto parts = Split(word, ":"); parts.size() == 2)
                    applied.emplace(ParseInt(parts[0]).value(), parts[1]);
        return applied;
    }

    // Errors in the client's daily log files.
    std::vector<std::string> LoggedErrors() const {
        std::vector<std::string> errors;
        if (fs::exists(folder + "/client/Log"))
            for (const auto& file : fs::directory_iterator(folder + "/client/Log"))
                for (const std::string& line : Split(Contents(file.path()), "\n"))
                    if (Contains(line, " | ERROR | ") || Contains(line, " | FATAL | "))
                        errors.push_back(line);
        return errors;
    }

    const std::string folder = (fs::temp_directory_path() / Format("marnavo-kill-{0}", getpid())).string();
    const int brokerPort = FreePort();
    std::optional<ChildProcess> sandbox;
    std::optional<ChildProcess> broker;
    int port = 0;
};

void KillTest::PlayAndKill(int kills, int playedPort, const std::vector<std::string>& complaints,
                           const std::string& opening) {
    std::mt19937 chance(Setting("MARNAVO_KILL_SEED", 1));
    std::map<std::int64_t, NetworkEvent> stored;
    int copiesWithEvents = 0;
    for (int round = 1; round <= kills; ++round) {
        const auto client = Client((round == 1 ? opening : "") + "summary\nmonkey 1000000\n", round, playedPort);
        ASSERT_NO_THROW(WaitFor(client->id(), folder + "/client.out", "city: ", 120s)) << "after kill " << round - 1;
        // Every other kill comes soon after an event, which most moments of play are not.
        const bool afterAnEvent = round % 2 == 0;
        for (const auto deadline = std::chrono::steady_clock::now() + 30s;
             afterAnEvent && StoredEvents().empty() && std::chrono::steady_clock::now() < deadline;)
            std::this_thread::sleep_for(10ms);
        const int longest = afterAnEvent ? 500 : 15000;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, longest)(chance)));
        ASSERT_FALSE(HasEnded(client->id())) << "the monkey stopped:\n" << Contents(folder + "/client.err");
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

    const auto applied = AppliedEvents();
    for (auto number = applied.begin(); number != applied.end(); number = applied.upper_bound(number->first))
        EXPECT_EQ(applied.count(number->first), 1) << "event " << number->first << " was applied again";
    for (const auto& [number, event] : stored) {
        const auto found = applied.find(number);
        EXPECT_TRUE(found != applied.end() && found->second == *event.type) << "lost: " << event.ToString();
    }
    EXPECT_THAT(LinesWith(Contents(folder + "/sandbox.log"), "Event "), testing::IsEmpty()) << "refused events";
    for (const std::string& error : LoggedErrors())
        EXPECT_TRUE(std::ranges::any_of(complaints, [&](const std::string& text) { return Contains(error, text); }))
            << "unexpected: " << error;
    std::cout << Format("{0} kills, {1} recovery copies with events, {2} stored events, {3} applied\n", kills,
                        copiesWithEvents, stored.size(), applied.size());
}

TEST_F(KillTest, TheClientStartsAgainAndNoStoredEventIsLostOrAppliedTwice) {
    PlayAndKill(Setting("MARNAVO_KILLS", 3), port, {});
}

// In a tribe of its own, whose members chat and ask for goods, the monkey chats, donates, buys and loads the harbor's
// ships when it is killed. What the sandbox kept of the chat holds each line once.
TEST_F(KillTest, SoInTheSocialGame) {
    const std::string create = "tribe_Screen/pages/create";
    const std::string opening = Join(
        std::vector<std::string>{"tap TribeButton", "tap tribe_Screen/tabs/item_1", "tap " + create + "/name/input",
                                 "type Survivors", "tap " + create + "/description/input", "type We come back",
                                 "tap " + create + "/create", "tap confirmRequirements_Popup/accept",
                                 "wait tribe_Screen/pages/chat/input", "back", ""},
        "\n");
    PlayAndKill(Setting("MARNAVO_KILLS", 3), port, {}, opening);
    std::map<std::string, int> copies;
    const auto lines = TribesHistory("Survivors");
    for (const auto& line : lines)
        ++copies[line->chatMessageKey()];
    for (const auto& [key, count] : copies)
        EXPECT_EQ(count, 1) << key;
    std::cout << Format("{0} lines in the tribe's history\n", lines.size());
}

TEST_F(KillTest, SoOnANetworkThatDelaysAndRefusesRequestsAndLosesAnswers) {
    const BadNetwork network(port, Setting("MARNAVO_KILL_SEED", 1));
    PlayAndKill(Setting("MARNAVO_KILLS", 3), network.port(),
                {"HttpRequest", "Request failed", "ServerErrorCode", "ServerSelector", "FlushBatchList failed",
                 "NetworkRequestException", "Received logical error", "CrashMonitoringManager", "SendAttributionInfo"});
}

TEST_F(KillTest, ADriverThatEndsOfItselfLeavesNoSignOfACrash) {
    for (int run = 0; run < 2; ++run)
        ASSERT_EQ(Client("play 1\n", 1, port)->Wait(), 0) << Contents(folder + "/client.err");
    EXPECT_THAT(Contents(folder + "/client.err"), testing::Not(testing::HasSubstr("crash on previous run")));
}

} // namespace
} // namespace marnavo
