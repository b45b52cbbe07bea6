#pragma once

#include "base/Files.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <netinet/in.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace marnavo {

// The file's text, or nothing when it cannot be read: a log that a program has yet to write is empty.
inline std::string Contents(const std::string& path) {
    return ReadFile(path).value_or("");
}

// A program that runs beside a test, and ends by SIGKILL.
class ChildProcess {
public:
    explicit ChildProcess(const std::string& command) : output(popen(("echo $$; exec " + command).c_str(), "r")) {
        process = std::stoi(ReadLine());
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    ~ChildProcess() {
        if (!output)
            return;
        kill(process, SIGKILL);
        if (copying.joinable())
            copying.join();
        pclose(output);
    }

    // From now on what it prints goes on into the file, so that it never waits for a reader.
    void KeepOutputIn(const std::string& path) {
        copying = std::thread([this, path] {
            std::FILE* file = std::fopen(path.c_str(), "w");
            char line[4096];
            while (file && std::fgets(line, sizeof line, output)) {
                std::fputs(line, file);
                std::fflush(file);
            }
            if (file)
                std::fclose(file);
        });
    }

    int id() const { return process; }

    // Whether it has ended, also while nobody has waited for it yet.
    bool HasEnded() const {
        const std::string status = Contents("/proc/" + std::to_string(process) + "/stat");
        // The state follows the name, which is in brackets and may hold any character.
        const std::size_t name = status.rfind(')');
        return name == std::string::npos || status.compare(name, 3, ") Z") == 0;
    }

    // Waits for it to end by itself. Gives the status as the shell tells it: the exit code, or 128 and the signal.
    int Wait() {
        const int status = pclose(std::exchange(output, nullptr));
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    // Waits for the next line of its output.
    std::string ReadLine() const {
        char line[1024];
        if (!std::fgets(line, sizeof line, output))
            throw std::runtime_error("The program has ended");
        return line;
    }

private:
    std::FILE* output;
    int process = 0;
    std::thread copying;
};

// The real sandbox on a free port. Unless the options name a broker, it has none. With a log, its lines after the
// first go there. As in the playtests, a new player's first daily reward waits a day, so that the shop does not open
// by itself over what a test plays.
class SandboxProgram : ChildProcess {
public:
    explicit SandboxProgram(const std::string& options, const std::string& log = {})
        : ChildProcess("'" MARNAVO_BIN_DIR "/marnavo-sandbox' --port 0 --broker-port 1 --first-daily-reward-next-day " +
                       options) {
        // That the broker cannot be reached may be logged first.
        for (int line = 0; line < 10 && port == 0; ++line)
            if (std::sscanf(ReadLine().c_str(), "Listening on http://127.0.0.1:%d", &port) != 1)
                port = 0;
        if (port == 0)
            throw std::runtime_error("The sandbox did not start");
        if (!log.empty())
            KeepOutputIn(log);
    }

    using ChildProcess::id;

    int port = 0;
};

// A port on which nothing listens just now.
inline int FreePort() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    bind(probe, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
}

inline std::string TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "marnavo-broker-XXXXXX";
    return mkdtemp(name.data());
}

// The game's broker, with its configuration, which knows the password of the sandbox whose data are in
// FOLDER/server.
inline std::string BrokerCommand(int port, const std::string& folder) {
    return "'" MARNAVO_SOURCE_DIR "/scripts/broker/run' " + std::to_string(port) + " '" + folder + "/broker' '" +
           folder + "/server/broker-password' '" MARNAVO_BIN_DIR "/marnavo-broker-access.so' >/dev/null 2>&1";
}

} // namespace marnavo
