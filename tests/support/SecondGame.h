#pragma once

#include "base/Files.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "model/Player.h"
#include "net/thrift/PlayerRecords.h"
#include "sandbox/OtherPlayers.h"
#include "support/ChildProcess.h"
#include "support/WindowSize.h"
#include "tools/playtest/Playtest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace marnavo {

// Another player's game: a program of its own, which plays each line as it is given. It fails and ends at the first
// step that it cannot play. Between the lines that it is given it stands still, as a game whose player looks away.
class SecondGame {
public:
    // With a data folder, the game is that installation's; without, a new one's.
    SecondGame(const std::string& server, const std::string& folder, const std::string& locale = "fa_IR",
               const std::string& data = {})
        : errors(folder + "/second.log"),
          output(folder + "/second.out"),
          input(popen(Format("exec '{0}/marnavo-playtest' --server {1} --locale {2} {3} --out '{4}'{5} >'{6}' 2>'{7}'",
                             MARNAVO_BIN_DIR, server, locale, SizeArgument(), Shots().value_or(folder),
                             data.empty() ? "" : " --data '" + data + "'", output, errors)
                          .c_str(),
                      "w")) {}
    SecondGame(const SecondGame&) = delete;
    SecondGame& operator=(const SecondGame&) = delete;
    // A test that ends before the second game has finished, failed or by an exception, shows what that game did.
    ~SecondGame() {
        if (!input)
            return;
        pclose(input);
        if (std::uncaught_exceptions() > 0 || testing::Test::HasFailure())
            std::cerr << "The second game's log:\n" << log() << '\n';
    }

    void Play(const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            std::fputs((line + "\n").c_str(), input);
        std::fflush(input);
    }

    // Ends the script and waits for the program: 0 when it played every line.
    int Finish() {
        const int status = pclose(std::exchange(input, nullptr));
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    }
    std::string log() const { return Contents(errors); }
    // Everything that it printed so far.
    std::string printed() const { return Contents(output); }

    // What each "summary" line printed, one list a summary.
    std::vector<std::vector<std::string>> Summaries() const {
        std::vector<std::vector<std::string>> summaries;
        bool within = false;
        for (const std::string& line : Split(Contents(output), "\n")) {
            const bool city = line.starts_with("city: ");
            if (city && !within)
                summaries.emplace_back();
            if (city)
                summaries.back().push_back(line.substr(6));
            within = city;
        }
        return summaries;
    }

    // Where the screenshots go, if anywhere.
    static std::optional<std::string> Shots() {
        const char* folder = std::getenv("MARNAVO_SHOTS");
        return folder ? std::optional<std::string>(folder) : std::nullopt;
    }

private:
    std::string errors;
    std::string output;
    std::FILE* input;
};

// The lines that say a text in the chat whose input field and panel they name, and wait until it has left: its mark of
// a line on its way goes once the broker has it. A game stands still between the lines that it is given, and the
// broker drops one that stood still for long; a line said then leaves once the game has connected again, which a
// fixed pause may not see.
inline std::vector<std::string> SayLines(const std::string& panel, const std::string& text) {
    return {"tap " + panel + "/input", "type " + text, "enter", "expect " + text, "gone " + panel + "/delivering"};
}

// The game in the test, a real client of that server.
inline PlaytestOptions RealClient(const std::string& server) {
    PlaytestOptions options{.assetsFolder = MARNAVO_ASSETS_DIR, .server = server};
    UseSizeFromEnvironment(options);
    return options;
}

// The first of the players who is neither the player of the game in the test nor one of the sandbox's own: the second
// game's player, once it has joined them.
template <class Players>
std::shared_ptr<PlayerRecord> SecondPlayerAmong(const Players& players) {
    for (const auto& player : players)
        if (!sandbox::OtherPlayers::IsOne(player->id) &&
            player->id != static_cast<std::int32_t>(Player::instance()->id()))
            return player;
    return nullptr;
}

// A screenshot of the game in the test, which plays in English, when MARNAVO_SHOTS names a folder.
inline void Shot(Playtest& game, const std::string& name) {
    if (const auto folder = SecondGame::Shots())
        game.SaveScreenshot(*folder + "/" + name + "-en_US.png");
}

// A sandbox and its broker, each a program of its own on a free port, for games in programs of their own.
struct RealServers {
    explicit RealServers(const std::string& options = "--city grown")
        : folder(TemporaryFolder()),
          port(FreePort()),
          server(Format("{0} --broker-port {1} --data '{2}/server'", options, port, folder), folder + "/sandbox.log"),
          broker(BrokerCommand(port, folder)),
          address(Format("http://127.0.0.1:{0}/", server.port)) {
        std::signal(SIGPIPE, SIG_IGN);
    }
    // A test that fails shows the sandbox's log.
    ~RealServers() {
        if (std::uncaught_exceptions() > 0 || testing::Test::HasFailure())
            std::cerr << "The sandbox's log:\n" << Contents(folder + "/sandbox.log") << '\n';
        std::filesystem::remove_all(folder);
    }

    const std::string folder;
    const int port;
    const SandboxProgram server;
    const ChildProcess broker;
    const std::string address;
};

} // namespace marnavo
