#pragma once

#include "base/Files.h"
#include "base/Format.h"
#include "support/ChildProcess.h"
#include "support/WindowSize.h"
#include "tools/playtest/Playtest.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace marnavo {

// Another player's game: a program of its own, which plays each line as it is given. It fails and ends at the first
// step that it cannot play. Between the lines that it is given it stands still, as a game whose player looks away.
class SecondGame {
public:
    SecondGame(const std::string& server, const std::string& folder, const std::string& locale = "fa_IR")
        : errors(folder + "/second.log"),
          input(popen(Format("exec '{0}/marnavo-playtest' --server {1} --locale {2} {3} --out '{4}' >/dev/null 2>'{5}'",
                             MARNAVO_BIN_DIR, server, locale, SizeArgument(), Shots().value_or(folder), errors)
                          .c_str(),
                      "w")) {}
    SecondGame(const SecondGame&) = delete;
    SecondGame& operator=(const SecondGame&) = delete;
    ~SecondGame() {
        if (input)
            pclose(input);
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
    std::string log() const { return ReadFile(errors).value_or(""); }

    // Where the screenshots go, if anywhere.
    static std::optional<std::string> Shots() {
        const char* folder = std::getenv("MARNAVO_SHOTS");
        return folder ? std::optional<std::string>(folder) : std::nullopt;
    }

private:
    std::string errors;
    std::FILE* input;
};

// The game in the test, a real client of that server.
inline PlaytestOptions RealClient(const std::string& server) {
    PlaytestOptions options{.assetsFolder = MARNAVO_ASSETS_DIR, .server = server};
    UseSizeFromEnvironment(options);
    return options;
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
          server(Format("{0} --broker-port {1} --data '{2}/server'", options, port, folder)),
          broker(BrokerCommand(port, folder)),
          address(Format("http://127.0.0.1:{0}/", server.port)) {
        std::signal(SIGPIPE, SIG_IGN);
    }
    ~RealServers() { std::filesystem::remove_all(folder); }

    const std::string folder;
    const int port;
    const SandboxProgram server;
    const ChildProcess broker;
    const std::string address;
};

} // namespace marnavo
