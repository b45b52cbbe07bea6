// The social game under load: a busy tribe chat, a long ranking, a chat that never stops, and the sandbox flooded with
// long bodies. Prints a line "name value unit" for each figure, as bench_game does.

#include "base/Files.h"
#include "base/Format.h"
#include "base/ScopeGuard.h"
#include "base/Strings.h"
#include "bench/Figures.h"
#include "bench/Processes.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "model/Player.h"
#include "net/mqtt/ChannelTopic.h"
#include "net/mqtt/MosquittoSession.h"
#include "net/thrift/ChatRecords.h"
#include "net/thrift/EventRecords.h"
#include "net/thrift/LoginRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "sandbox/Database.h"
#include "sandbox/Sandbox.h"
#include "sandbox/features/Features.h"
#include "social/chat/TribeChatController.h"
#include "tests/support/ChildProcess.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/Screen.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/social/chat/ChatBox.h"
#include "ui/social/rankings/RankingView.h"

#include <filesystem>
#include <httplib.h>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace marnavo {
namespace {

constexpr std::int64_t tribeId = 12;

std::shared_ptr<PlayerRecord> Member(std::int32_t id, const std::string& name) {
    auto record = std::make_shared<PlayerRecord>(id, name);
    record->level = 12;
    return record;
}

std::shared_ptr<ChatMessageData> Line(int number, std::int32_t now) {
    auto line = std::make_shared<ChatMessageData>(
        Member(101 + number % 7, Format("Member {0}", number % 7)),
        Format("Line {0}: who has wheat to spare for the bakery? سلام، گندم داری؟", number), now);
    line->id = Format("bench-{0}", number);
    return line;
}

// The player is in tribe 12, whatever the sandbox says, with no open request.
void JoinTribe(Playtest& game) {
    game.network().intercept = [](const HttpRequest& request) -> std::optional<HttpResponse> {
        const std::string path = SandboxTransport::PathOf(request);
        if (path == "tribe/getmytribe") {
            TribeData tribe;
            tribe.id = tribeId;
            tribe.name = "Simorgh";
            tribe.description = "";
            for (std::int32_t id = 101; id < 108; ++id)
                tribe.members.push_back(Member(id, Format("Member {0}", id - 101)));
            return HttpResponse{.code = 200, .body = tribe.Write()};
        }
        if (path == "donation/getMyTribeActiveDonationRequests") {
            DonationRequestList none;
            none.donationRequests = {};
            return HttpResponse{.code = 200, .body = none.Write()};
        }
        return std::nullopt;
    };
}

// A thousand lines reach the open chat, ten a frame, and then the reader scrolls up and down through what it keeps.
void MeasureChatScroll() {
    Playtest game({.assetsFolder = MARNAVO_ASSETS_DIR});
    JoinTribe(game);
    game.Start();
    game.WaitUntil("the tribe's topic", [] { return TribeChatController::instance()->IsSubscribeToChatChannel(); });
    game.Tap("TribeButton");
    game.WaitFor("tribe_Screen/pages/chat/input");
    game.Play(1s);

    const std::string topic = GetChannelTopic(SubChannelType::TribeChat, ToString(tribeId));
    std::vector<Seconds> arriving;
    for (int line = 0; line < 1000; ++line) {
        game.server().Publish(topic, *Line(line, 1'800'000'000 + line));
        if (line % 10 == 9)
            arriving.push_back(TimedFrame(game));
    }
    for (int frame = 0; frame < 30; ++frame)
        arriving.push_back(TimedFrame(game));

    TribeChatBox& box = *World::current().FindAll<TribeChatBox>().at(0);
    RecyclerVerticalScroll& list = *box.recyclerViewVertical;
    std::vector<Seconds> scrolling;
    for (int frame = 0; frame < 600; ++frame) {
        list.velocity = {0, frame / 60 % 2 == 0 ? -3000.0f : 3000.0f};
        scrolling.push_back(TimedFrame(game));
    }
    list.StopMovement();
    box.ScrollDown();
    game.Play(2s);
    // Ten seconds of frames at the bottom of the open chat, quiet and then with 100 lines a second: what the lines
    // add, as a share of one core.
    const auto tenSeconds = [&](int firstLine) {
        Seconds spent{};
        for (int frame = 0; frame < 600; ++frame) {
            for (int line = firstLine + frame * 100 / 60; firstLine > 0 && line < firstLine + (frame + 1) * 100 / 60;
                 ++line)
                game.server().Publish(topic, *Line(line, 1'800'001'000 + line));
            spent += TimedFrame(game);
        }
        return spent;
    };
    const Seconds quiet = tenSeconds(0);
    const Seconds busy = tenSeconds(2000);
    Print("chat_arrival_p99", Percentile99(arriving) / 1ms, "ms");
    Print("chat_100_per_second_open_cpu", 100 * (busy - quiet) / 10s, "%");
    Print("chat_scroll_p99", Percentile99(scrolling) / 1ms, "ms");
    Print("chat_lines_kept", static_cast<double>(list.totalCount()), "lines");
}

// The leaderboard's answer has so many rows, with the player's three quarters down: the server sends 100 at most, and
// 10,000 is what a board must bear. The screen is open on another board, and the player taps this one's tab. The
// worst frame from the tap until the player's row is shown, and how many frames that took from the one in which the
// answer came: until the player's row is drawn in the view and a touch on it would reach it.
void MeasureRankingOpening(int length) {
    Playtest game({.assetsFolder = MARNAVO_ASSETS_DIR});
    game.Start();
    const int own = length * 3 / 4;
    RankingData board;
    board.nearPlayers = {};
    for (std::int32_t place = 0; place < length; ++place) {
        auto row = place == own
                       ? Member(static_cast<std::int32_t>(Player::instance()->id()), Player::instance()->playerName())
                       : Member(200'000 + place, Format("Player {0}", place));
        row->rank = place + 1;
        row->score = 1'000'000 - place;
        board.topPlayers.push_back(row);
    }
    const std::string answer = board.Write();
    bool answered = false;
    game.network().intercept = [&](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (SandboxTransport::PathOf(request) != "player/leaderboard")
            return std::nullopt;
        answered = true;
        return HttpResponse{.code = 200, .body = answer};
    };
    game.Play(2s);
    // The screen's pictures load at its first opening, which the figure is not about.
    const std::string screen = "allrankings_Screen";
    const std::string ownRow = Format("{0}/board0/item_{1}", screen, own);
    game.Tap("HUD/RankIndicator");
    game.WaitFor(ownRow);
    game.Tap(screen + "/tabs/item_0");
    game.Play(2s);

    const auto& view = *World::current().FindByName(screen)->FindDescendant("board0")->Get<RankingView>();
    // Drawn inside the view, where a touch reaches it.
    const auto reachable = [&] {
        const std::vector<Ref<Node>> found = screen::Find(ownRow);
        if (found.empty() || view.waitingToFetchData())
            return false;
        const Rect shown = view.list->viewport->worldRect();
        const Rect row = RectOf(*found.front()).worldRect();
        return row.y >= shown.y && row.max().y <= shown.max().y && screen::TouchPoint(*found.front());
    };
    answered = false;
    const Vec2 tab = game.PointOf(screen + "/tabs/item_1");
    for (const bool down : {true, false})
        Input::instance().Post(MouseButtonChanged{tab, down});
    Seconds worst{};
    int frames = 0;
    for (int frame = 0; frame < 300 && !(answered && frames > 0 && reachable()); ++frame) {
        const bool before = answered;
        worst = std::max(worst, TimedFrame(game));
        frames += before ? 1 : 0;
    }
    for (int after = 0; after < 30; ++after)
        worst = std::max(worst, TimedFrame(game));
    Print(Format("ranking_{0}_open", length).c_str(), worst / 1ms, "ms");
    Print(Format("ranking_{0}_frames", length).c_str(), frames, "frames");
}

// The real program, in a tribe that the driver has founded for it, hears 100 lines a second for a minute from the
// real broker. The share of one core that it takes meanwhile, and how its resident memory moves between the
// minute's first and last ten seconds.
void MeasureBusyChat() {
    const std::string folder = TemporaryFolder();
    // Once the programs below have ended: the game writes its log into the folder until then.
    const ScopeGuard removing([&] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    const int brokerPort = FreePort();
    const SandboxProgram sandbox(Format("--city grown --broker-port {0} --data '{1}/server'", brokerPort, folder));
    const ChildProcess broker(BrokerCommand(brokerPort, folder));
    const std::string server = Format("http://127.0.0.1:{0}/", sandbox.port);
    const std::string create = "tribe_Screen/pages/create";
    WriteFile(folder + "/found",
              Join(std::vector<std::string>{"tap TribeButton", "tap tribe_Screen/tabs/item_1",
                                            "tap " + create + "/name/input", "type Busy",
                                            "tap " + create + "/description/input", "type We never stop",
                                            "tap " + create + "/create", "tap confirmRequirements_Popup/accept",
                                            "wait tribe_Screen/pages/chat/input", "play 3"},
                   "\n") +
                  "\n");
    ChildProcess founding(Format("'" MARNAVO_BIN_DIR "/marnavo-playtest' --server {0} --data '{1}/player' '{1}/found' "
                                 ">/dev/null 2>&1",
                                 server, folder));
    if (founding.Wait() != 0)
        throw std::runtime_error("The tribe was not founded");
    // The newest tribe is the player's.
    const auto tribe = sandbox::Database(folder + "/server/sandbox.db")
                           .Value("SELECT id FROM tribes ORDER BY id DESC LIMIT 1")
                           .Get<std::int64_t>();
    if (!tribe)
        throw std::runtime_error("The sandbox has no tribe");
    const std::string topic = GetChannelTopic(SubChannelType::TribeChat, ToString(*tribe));

    WriteFile(folder + "/app-data.xml", Replace(ReadFile(MARNAVO_ASSETS_DIR "/texts/app-data.xml").value(), ":8470",
                                                Format(":{0}", sandbox.port)));
    const ChildProcess game(Format("env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" MARNAVO_BIN_DIR
                                   "/marnavo' --data '{0}/player' --config '{0}/app-data.xml'",
                                   folder));
    std::this_thread::sleep_for(15s);

    // The tribe's other members, whose lines the server publishes as it does the simulated players'.
    MosquittoSession publisher(
        "127.0.0.1", MqttConnectionOptions{.ProperPort = brokerPort}, "bench-publisher",
        MqttLogin{sandbox::brokerUser, Trim(ReadFile(folder + "/server/broker-password").value_or(""))});
    for (int poll = 0; poll < 100 && publisher.state() != MqttSession::State::open; ++poll) {
        publisher.Poll();
        std::this_thread::sleep_for(20ms);
    }
    const auto start = std::chrono::steady_clock::now();
    const Seconds before = ProcessorTime(game.id());
    double firstResident = 0;
    for (int line = 0; line < 6000; ++line) {
        publisher.Publish({topic, Line(line, static_cast<std::int32_t>(std::time(nullptr)))->Write()},
                          MqttQos::AtMostOnce);
        publisher.Poll();
        if (line == 1000)
            firstResident = ResidentMebibytes(ToString(game.id()), "VmRSS");
        std::this_thread::sleep_until(start + (line + 1) * 10ms);
    }
    const Seconds spent = ProcessorTime(game.id()) - before;
    const Seconds span = std::chrono::steady_clock::now() - start;
    Print("chat_100_per_second_cpu", 100 * spent / span, "%");
    Print("chat_100_per_second_growth", ResidentMebibytes(ToString(game.id()), "VmRSS") - firstResident, "MiB");
}

// Sends each body to its path at once, each from a client of its own without a session, and gives the answers' codes.
std::vector<int> SendAtOnce(int port, const std::vector<std::pair<std::string, const std::string*>>& bodies) {
    std::vector<int> codes(bodies.size());
    std::vector<std::jthread> clients;
    for (std::size_t index = 0; index < bodies.size(); ++index)
        clients.emplace_back([&, index] {
            const auto& [path, body] = bodies[index];
            httplib::Client client("127.0.0.1", port);
            client.set_read_timeout(30s);
            client.set_write_timeout(30s);
            // Sent from the one copy, as 64 clients would send their own.
            const auto answer = client.Post(
                path, body->size(),
                [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                    return sink.write(body->data() + offset, length);
                },
                "application/x-www-form-urlencoded");
            codes[index] = answer ? answer->status : 0;
        });
    clients.clear();
    return codes;
}

// A batch of as many events as one may hold that takes as many bytes as its route allows.
NetworkEventBatch LongestBatch(std::size_t largest) {
    const auto filled = [](std::size_t padding) {
        std::vector<std::shared_ptr<NetworkEvent>> events;
        for (std::size_t number = 1; number <= NetworkEventBatch::mostEvents; ++number)
            events.push_back(std::make_shared<NetworkEvent>(
                "OnStressTest", 1, StringMap{{"RandomString", std::string(padding, 'r')}}, number));
        return NetworkEventBatch(std::move(events));
    };
    // A longer text takes a byte or two more for its length.
    const std::size_t bare = filled(0).Write().size();
    NetworkEventBatch batch = filled((largest - bare) / NetworkEventBatch::mostEvents - 2);
    if (batch.Write().size() > largest)
        throw std::runtime_error("The batch is longer than the route takes");
    return batch;
}

// 64 clients without a session send 15 MiB each to routes that take a form or a batch, three times over; then bodies
// of the longest that each route takes, which the sandbox reads whole. How much larger the sandbox is afterwards.
void MeasureLongBodies() {
    const SandboxProgram sandbox("");
    const auto limits = sandbox::AllFeatures().largestBodies;
    const auto largest = [&](std::string_view path) { return sandbox::FindRoute(limits, path).second; };
    const auto resident = [&] { return ResidentMebibytes(ToString(sandbox.id()), "VmRSS"); };
    const std::string none;
    SendAtOnce(sandbox.port, {{"/event/timesync", &none}});
    const double before = resident();

    const std::string flood(15 << 20, 'x');
    const char* flooded[] = {"/player/setAttributionInfo", "/tribe/search", "/event/fire", "/player/profile"};
    std::vector<std::pair<std::string, const std::string*>> floods;
    for (int client = 0; client < 64; ++client)
        floods.emplace_back(flooded[client % 4], &flood);
    for (int round = 0; round < 3; ++round)
        for (const int code : SendAtOnce(sandbox.port, floods))
            if (code != 413)
                throw std::runtime_error(Format("A flood was answered {0}, not 413", code));
    PrintAtMost("sandbox_flood_growth", resident() - before, "MiB", 100);

    const auto batch = std::make_shared<NetworkEventBatch>(LongestBatch(largest("event/fire")));
    LoginRequestData login;
    login.deviceUDID = "bench";
    login.salt = "nobody's";
    login.clientVersion = "1.0.0";
    login.osVersion = "bench";
    login.recoveryBatch = batch;
    const std::string batchBody = batch->Write();
    const std::string loadBody = login.Write();
    const std::string logs = "\x1F\x8B" + std::string(largest("v1/upload") - 2, 'z');
    const std::string form = "name=" + std::string(largest("tribe/search") - 5, 'n');
    if (loadBody.size() > largest("player/load"))
        throw std::runtime_error("The load is longer than its route takes");
    const std::pair<std::string, const std::string*> kinds[] = {
        {"/event/fire", &batchBody}, {"/player/load", &loadBody}, {"/v1/upload", &logs}, {"/tribe/search", &form}};
    std::vector<std::pair<std::string, const std::string*>> longest;
    for (int client = 0; client < 64; ++client)
        longest.push_back(kinds[client % 4]);
    for (int round = 0; round < 3; ++round)
        for (const int code : SendAtOnce(sandbox.port, longest))
            if (code == 413 || code == 0)
                throw std::runtime_error(Format("A body that the route takes was answered {0}", code));
    PrintAtMost("sandbox_longest_bodies_growth", resident() - before, "MiB", 100);
    Print("sandbox_longest_bodies_peak", ResidentMebibytes(ToString(sandbox.id()), "VmHWM"), "MiB");
}

} // namespace
} // namespace marnavo

int main() {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // MARNAVO_BENCH=ranking measures that one alone, for a profiler.
    const char* only = std::getenv("MARNAVO_BENCH");
    const std::pair<const char*, void (*)()> measures[] = {{"chat", marnavo::MeasureChatScroll},
                                                           {"ranking",
                                                            [] {
                                                                marnavo::MeasureRankingOpening(100);
                                                                marnavo::MeasureRankingOpening(10'000);
                                                            }},
                                                           {"busy", marnavo::MeasureBusyChat},
                                                           {"bodies", marnavo::MeasureLongBodies}};
    try {
        for (const auto& [name, measure] : measures)
            if (!only || std::string_view(only) == name)
                measure();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_social: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return marnavo::ReportBounds("bench_social");
}
