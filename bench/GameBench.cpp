// The whole game, as a player meets it. Prints a line "name value unit" for each figure.

#include "base/Files.h"
#include "base/Strings.h"
#include "core/GameManager.h"
#include "core/log/LogFileWriter.h"
#include "engine/input/Input.h"
#include "tests/support/ChildProcess.h"
#include "tools/playtest/Playtest.h"

#include <filesystem>
#include <iomanip>
#include <malloc.h>
#include <sstream>
#include <thread>

namespace marnavo {
namespace {

void Print(const char* name, double value, const char* unit) {
    std::printf("%s %.1f %s\n", name, value, unit);
}

// `field` is VmRSS for now, and VmHWM for the most so far.
double ResidentMebibytes(const std::string& process, const std::string& field) {
    return std::stod(Split(ReadFile("/proc/" + process + "/status").value(), field + ":").at(1)) / 1024;
}

// Waits for that line of the log, and gives the time at which it was written.
WallTime AwaitLogLine(const std::string& dataFolder, const std::string& text) {
    for (const Seconds deadline = Clock::Monotonic() + 60s; Clock::Monotonic() < deadline;) {
        std::this_thread::sleep_for(50ms);
        for (const auto& line : Split(ReadFile(LogFileWriter::TodaysFileIn(dataFolder + "/Log")).value_or(""), "\n")) {
            if (!Contains(line, "| " + text))
                continue;
            std::tm fields{.tm_isdst = -1};
            double fraction = 0;
            std::istringstream(line) >> std::get_time(&fields, "%Y-%m-%d %H:%M:%S") >> fraction;
            return FromUnixSeconds(std::mktime(&fields)) +
                   std::chrono::round<std::chrono::microseconds>(Seconds(fraction));
        }
    }
    throw std::runtime_error("The game never logged '" + text + "'");
}

// The real program over real sockets, with the software renderer. The first run signs up, and the second counts.
void MeasureStart() {
    const SandboxProgram sandbox("--city grown --broker-port 1");
    const RecordingPlatform temporaryFolder;
    const std::string data = temporaryFolder.dataFolder() + "/game";
    const std::string configuration = temporaryFolder.dataFolder() + "/app-data.xml";
    WriteFile(configuration, Replace(ReadFile(MARNAVO_ASSETS_DIR "/texts/app-data.xml").value(), ":8470",
                                     Format(":{0}", sandbox.port)));
    const std::string command = "env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" MARNAVO_BIN_DIR
                                "/marnavo' --data " +
                                data + " --config " + configuration;
    {
        const ChildProcess newPlayer(command);
        AwaitLogLine(data, "loaderKilled at");
    }
    std::filesystem::remove_all(data + "/Log");

    const WallTime launch = Clock::Now();
    const ChildProcess game(command);
    // The first state is entered in the frame after the loading page's first.
    Print("first_frame", Seconds(AwaitLogLine(data, "loadingUser at") - launch) / 1ms, "ms");
    Print("playable", Seconds(AwaitLogLine(data, "loaderKilled at") - launch) / 1ms, "ms");
    std::this_thread::sleep_for(3s);
    Print("peak_rss", ResidentMebibytes(ToString(game.id()), "VmHWM"), "MiB");
}

void MeasureRestarts() {
    Playtest game({.assetsFolder = MARNAVO_ASSETS_DIR});
    game.Start();
    const auto residentAfterRestarts = [&](int count) {
        for (; count > 0; --count) {
            GameManager::instance()->Reload(true);
            game.Step();
            game.WaitUntilLoaded();
            // These are the playtest's own records.
            game.log().Clear();
            game.network().requests.clear();
        }
        malloc_trim(0);
        return ResidentMebibytes("self", "VmRSS");
    };
    const double warm = residentAfterRestarts(3);
    Print("restart_growth", residentAfterRestarts(50) - warm, "MiB");
}

// The real time of one frame with its draw list, since the playtest's clock stands still during it.
Seconds TimedFrame(Playtest& game) {
    const auto start = std::chrono::steady_clock::now();
    game.Step(1.0s / 60);
    game.app().engine().BuildDrawList();
    return std::chrono::steady_clock::now() - start;
}

void MeasurePanning() {
    Playtest game({.assetsFolder = MARNAVO_ASSETS_DIR, .city = "full"});
    game.Start();
    game.Play(3s);
    std::vector<Seconds> frames;
    std::size_t drawCalls = 0;
    game.Press({640, 360});
    for (int frame = 0; frame < 1000; ++frame) {
        Input::instance().Post(MouseMoved{{640 + 300 * std::sin(frame / 40.f), 360 + 200 * std::sin(frame / 25.f)}});
        frames.push_back(TimedFrame(game));
        drawCalls = std::max(drawCalls, game.app().engine().BuildDrawList().batches().size());
    }
    std::ranges::sort(frames);
    Print("frame_p99", frames[frames.size() * 99 / 100] / 1ms, "ms");
    Print("draw_calls", static_cast<double>(drawCalls), "calls");

    // Textures are made when they are first drawn.
    game.app().engine().Screenshot();
    Print("textures", static_cast<double>(game.app().engine().textureMemory()) / (1 << 20), "MiB");
}

// The worst frame over the first opening of each building's screen and of the HUD's.
void MeasureOpening() {
    Playtest game({.assetsFolder = MARNAVO_ASSETS_DIR});
    game.Start();
    Seconds worst{};
    const auto open = [&](Vec2 point) {
        for (const bool down : {true, false})
            Input::instance().Post(MouseButtonChanged{point, down});
        for (int frame = 0; frame < 60; ++frame)
            worst = std::max(worst, TimedFrame(game));
        game.Back();
        game.Play(1s);
    };
    for (const char* button : {"HUD/menu", "HUD/settings"})
        open(game.PointOf(button));
    for (const auto& [x, z] : {std::pair{56, 40}, {62, 46}, {72, 46}, {62, 53}, {55, 47}, {65, 40}})
        open(game.PointOfTile(x, z));
    Print("open_screen", worst / 1ms, "ms");
}

} // namespace
} // namespace marnavo

int main() {
    marnavo::MeasureStart();
    marnavo::MeasureRestarts();
    marnavo::MeasurePanning();
    marnavo::MeasureOpening();
}
