/*
 * Runs the sandbox as a process of its own. The command line becomes an Options value, from which
 * Serve opens the HTTP server and builds one Sandbox. Two threads then work on that Sandbox: a
 * ticking one that moves the world on and exchanges the broker's messages, and the one that
 * answers requests. What stops the parsing or the start is thrown up to main, which prints it on
 * stderr and ends with code 1.
 */
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "sandbox/HttpServer.h"
#include "sandbox/Sandbox.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace {

using namespace marnavo;
using namespace marnavo::sandbox;

constexpr const char* usage = R"(marnavo-sandbox: a small server for Marnavo, on this machine only

  --port N         where to listen (8470; 0 takes a free one)
  --broker-port N  the MQTT broker's, on this machine, which the client is told and the sandbox publishes on (8471)
  --data DIR       where to keep the players; without it they last until the sandbox ends
  --city NAME      what a new player starts with: new (the default), grown, full, or x4 for the benchmarks
  --social-pace P  how often the other players act: normal (every few minutes) or fast (every few seconds)
  --trust-games-accounts
                   let a client sign in by the games account that it names, which it can't prove; for tests only
  --chat-needs-phone
                   refuse the chat to a player who has not verified a phone number
  --lone-harbor-ships
                   let nobody else enrol on the player's harbor ships, which are then cancelled when they arrive
  --first-daily-reward-next-day
                   make a new player's first daily reward due a day after the city is founded, not at once, so
                   that the shop does not open by itself at the first start; for tests of other things
)";

constexpr const char* loopback = "127.0.0.1";
// The pause after a round, not a fixed rate: a round that takes 30 ms makes the next one start
// after 130 ms. A request to stop may also wait this long to be noticed.
constexpr auto tickPeriod = std::chrono::milliseconds(100);

void Print(const std::string& line) {
    std::printf("%s\n", line.c_str());
    // Into a pipe, stdout is buffered in blocks, so without the flush a program that waits for a
    // line would not see it yet.
    std::fflush(stdout);
}

int ParsePort(const std::string& text) {
    // Text that is no number becomes -1 and so fails the same range check as 70000 does; 0 passes.
    const int port = ParseInt(text).value_or(-1);
    if (port < 0 || port > 65535)
        throw std::runtime_error(text + " is not a port");
    return port;
}

SocialPace ParsePace(const std::string& text) {
    if (const auto pace = ParseEnum<SocialPace>(text))
        return *pace;
    throw std::runtime_error(text + " is no pace: normal or fast");
}

Options ParseOptions(const std::vector<std::string>& arguments) {
    // The assets are found from the executable's own place, not the working directory:
    // /opt/m/bin/marnavo-sandbox looks in /opt/m/bin/../assets.
    Options options{.assetsFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../assets",
                    .log = Print};
    // A switch takes one argument and continues before a value is looked for; the other options
    // take two. When an option is repeated, the last value stays.
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& name = arguments[index];
        if (name == "--trust-games-accounts") {
            options.trustGamesAccounts = true;
            continue;
        }
        if (name == "--chat-needs-phone") {
            options.chatNeedsPhone = true;
            continue;
        }
        if (name == "--lone-harbor-ships") {
            options.loneHarborShips = true;
            continue;
        }
        if (name == "--first-daily-reward-next-day") {
            options.firstDailyRewardNextDay = true;
            continue;
        }
        if (index + 1 == arguments.size())
            throw std::runtime_error(name + " is unknown or lacks its value; see --help");
        const std::string& value = arguments[++index];
        if (name == "--port")
            options.port = ParsePort(value);
        else if (name == "--broker-port")
            options.brokerPort = ParsePort(value);
        else if (name == "--data")
            options.dataFolder = value;
        else if (name == "--city")
            options.city = value;
        else if (name == "--social-pace")
            options.socialPace = ParsePace(value);
        else
            throw std::runtime_error(name + " is unknown; see --help");
    }
    // ParsePort lets 0 through for both ports, but only the server's own can be read back once it
    // is bound.
    if (options.brokerPort == 0)
        throw std::runtime_error("The broker cannot take a free port: name the one that it listens on");
    return options;
}

void Serve(Options options) {
    HttpServer server(options.port);
    // With --port 0 the real port is known only now, and the Sandbox must be built with it.
    options.port = server.port();
    Sandbox sandbox(options);
    // First, as whoever started the sandbox waits for this line.
    Print(Format("Listening on http://{0}:{1}/", loopback, options.port));
    // The world goes on between requests: the other players act, and the broker's messages come and go.
    const std::jthread ticking([&sandbox](const std::stop_token& stop) {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(tickPeriod)) {
            // An exception that left the thread's function would end the whole process; here a
            // failed tick is printed and the next round tries again.
            try {
                sandbox.Tick(Now());
            } catch (const std::exception& error) {
                Print(std::string("The world could not go on: ") + error.what());
            }
            sandbox.ExchangeMessages();
        }
    });
    server.Listen(
        [&sandbox](const Request& request) {
            Response response = sandbox.Handle(request);
            for (const auto& entry : Ulvlogger::TakePending())
                Print(LogLine(entry.message));
            return response;
        },
        [&sandbox](const Request& request) { return sandbox.LargestBody(request); });
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Looked for before any parsing, so --help works beside wrong arguments too. The comparison
    // gives exit code 0, or 1 if the text could not be written.
    if (std::ranges::count(arguments, "--help") > 0)
        return std::fputs(usage, stdout) < 0;
    try {
        Serve(ParseOptions(arguments));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "marnavo-sandbox: %s\n", error.what());
        return 1;
    }
}
