// The whole game, as a player meets it. Prints a line "name value unit" for each figure.

#include "base/Files.h"
#include "base/Strings.h"
#include "bench/Figures.h"
#include "bench/Processes.h"
#include "core/AppController.h"
#include "core/GameManager.h"
#include "core/log/LogFileWriter.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "map/SceneManager.h"
#include "tests/support/ChildProcess.h"
#include "tools/playtest/Playtest.h"

#include <cstring>
#include <filesystem>
#include <iomanip>
#include <malloc.h>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace marnavo {
namespace {

// Waits for a line of the log that holds that text, and gives the line.
std::string AwaitLoggedLine(const std::string& dataFolder, const std::string& text) {
    for (const Seconds deadline = Clock::Monotonic() + 60s; Clock::Monotonic() < deadline;) {
        std::this_thread::sleep_for(50ms);
        for (const auto& line : Split(ReadFile(LogFileWriter::TodaysFileIn(dataFolder + "/Log")).value_or(""), "\n"))
            if (Contains(line, "| " + text))
                return line;
    }
    throw std::runtime_error("The game never logged '" + text + "'");
}

// Waits for that line of the log, and gives the time at which it was written.
WallTime AwaitLogLine(const std::string& dataFolder, const std::string& text) {
    const std::string line = AwaitLoggedLine(dataFolder, text);
    std::tm fields{.tm_isdst = -1};
    double fraction = 0;
    std::istringstream(line) >> std::get_time(&fields, "%Y-%m-%d %H:%M:%S") >> fraction;
    return FromUnixSeconds(std::mktime(&fields)) + std::chrono::round<std::chrono::microseconds>(Seconds(fraction));
}

// A BMP file that SDL has written whole, with at least two colours in it.
bool IsWholePicture(const std::string& bmp) {
    const auto field = [&](std::size_t offset) {
        std::int32_t value = 0;
        std::memcpy(&value, bmp.data() + offset, sizeof value);
        return static_cast<std::size_t>(std::abs(value));
    };
    if (bmp.size() < 54 || !bmp.starts_with("BM"))
        return false;
    const std::size_t start = field(10);
    const std::size_t pixelBytes = field(28) / 8;
    if (pixelBytes == 0 || bmp.size() < start + field(18) * field(22) * pixelBytes)
        return false;
    for (std::size_t at = start + pixelBytes; at + pixelBytes <= bmp.size(); at += pixelBytes)
        if (bmp.compare(at, pixelBytes, bmp, start, pixelBytes) != 0)
            return true;
    return false;
}

// The dummy video driver saves each frame that it shows as a BMP file in the program's working folder. Gives the
// time at which the first picture written at or after `after` was written, which is a little after it was shown.
WallTime AwaitPicture(const std::string& folder, WallTime after = {}) {
    for (const Seconds deadline = Clock::Monotonic() + 60s; Clock::Monotonic() < deadline;) {
        std::this_thread::sleep_for(5ms);
        std::vector<std::filesystem::path> frames;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".bmp")
                frames.push_back(entry.path());
        std::ranges::sort(frames);
        for (const auto& frame : frames) {
            struct stat written{};
            if (stat(frame.c_str(), &written) != 0)
                continue;
            const WallTime at(std::chrono::seconds(written.st_mtim.tv_sec) +
                              std::chrono::nanoseconds(written.st_mtim.tv_nsec));
            if (at >= after && IsWholePicture(ReadFile(frame.string()).value_or("")))
                return at;
        }
    }
    throw std::runtime_error("The game never showed a picture");
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The real program over real sockets, against a sandbox of its own. Each name is a player with a data folder of its
// own, who signs up on the first start.
class RealGames {
public:
    explicit RealGames(const std::string& city) : sandbox("--city " + city + " --broker-port 1") {
        WriteFile(configuration, Replace(ReadFile(MARNAVO_ASSETS_DIR "/texts/app-data.xml").value(), ":8470",
                                         Format(":{0}", sandbox.port)));
    }

    std::string DataFolder(const std::string& player) const { return folder.dataFolder() + "/" + player; }

    // `environment` is what `env` is given before the program.
    std::unique_ptr<ChildProcess> Launch(const std::string& player, const std::string& environment) const {
        std::filesystem::remove_all(DataFolder(player) + "/Log");
        return std::make_unique<ChildProcess>("env " + environment +
                                              " SDL_AUDIODRIVER=dummy '" MARNAVO_BIN_DIR "/marnavo' --data " +
                                              DataFolder(player) + " --config " + configuration);
    }

private:
    const SandboxProgram sandbox;
    const RecordingPlatform folder;
    const std::string configuration = folder.dataFolder() + "/app-data.xml";
};

// A screen for a real window, with room around the game's window at its default size: on a screen no larger, the
// window would shrink to leave room for a desktop's frame.
class Screen {
public:
    Screen()
        : server("Xvfb -displayfd 1 -screen 0 1600x900x24 -nolisten tcp"), display(":" + Trim(server.ReadLine())) {}
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Killed with SIGKILL, the server would leave its lock file behind.
    ~Screen() {
        kill(server.id(), SIGTERM);
        std::this_thread::sleep_for(200ms);
    }

    const ChildProcess server;
    const std::string display;
};

// Of the process's window, as "1280x720".
std::string WindowSize(const std::string& display, int process) {
    const std::string window =
        Trim(ChildProcess(Format("env DISPLAY={0} xdotool search --sync --pid {1} 2>/dev/null", display, process))
                 .ReadLine());
    // Its last line; ReadLine throws when there is none.
    const ChildProcess geometry(Format("env DISPLAY={0} xdotool getwindowgeometry {1}", display, window));
    for (;;)
        if (const std::string field = Trim(geometry.ReadLine()); field.starts_with("Geometry: "))
            return field.substr(std::strlen("Geometry: "));
}

// The share of one core that the process takes over that time.
double ProcessorShare(int process, Seconds span) {
    const Seconds before = ProcessorTime(process);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(span);
    return 100 * (ProcessorTime(process) - before) / Seconds(std::chrono::steady_clock::now() - start);
}

// The first run signs up, and the others count.
void MeasureStart() {
    const RealGames games("grown");
    const std::string data = games.DataFolder("game");
    {
        const auto newPlayer = games.Launch("game", "SDL_VIDEODRIVER=dummy");
        AwaitLogLine(data, "loaderKilled at");
    }

    // The median of three starts, as other work on the machine comes and goes.
    std::vector<double> firstFrames;
    std::vector<double> cityFrames;
    for (int start = 0; start < 3; ++start) {
        const std::string frames = data + "-frames";
        std::filesystem::remove_all(frames);
        std::filesystem::create_directories(frames);
        const WallTime launch = Clock::Now();
        const auto shown =
            games.Launch("game", "-C " + frames + " SDL_VIDEODRIVER=dummy SDL_VIDEO_DUMMY_SAVE_FRAMES=1");
        firstFrames.push_back(Seconds(AwaitPicture(frames) - launch) / 1ms);
        // A frame that still shows a texture being decoded is not presented, so the window keeps the loading page
        // until the city's first whole frame.
        const WallTime killed = AwaitLogLine(data, "loaderKilled at");
        cityFrames.push_back(Seconds(AwaitPicture(frames, killed) - launch) / 1ms);
    }
    Print("first_frame", Median(firstFrames), "ms");
    Print("city_on_screen", Median(cityFrames), "ms");

    {
        const WallTime launch = Clock::Now();
        const auto playing = games.Launch("game", "SDL_VIDEODRIVER=dummy");
        Print("playable", Seconds(AwaitLogLine(data, "loaderKilled at") - launch) / 1ms, "ms");
        std::this_thread::sleep_for(3s);
        Print("peak_rss", ResidentMebibytes(ToString(playing->id()), "VmHWM"), "MiB");
    }

    // The dummy driver cannot be minimised, so this one has a screen of its own. Without a window manager, the window
    // is hidden by unmapping it.
    const Screen screen;
    const auto hidden = games.Launch("game", "DISPLAY=" + screen.display);
    AwaitLogLine(data, "loaderKilled at");
    std::this_thread::sleep_for(2s);
    const std::string window = Trim(ChildProcess(Format("env DISPLAY={0} xdotool search --sync --pid {1} 2>/dev/null",
                                                        screen.display, hidden->id()))
                                        .ReadLine());
    if (std::system(Format("env DISPLAY={0} xdotool windowunmap {1}", screen.display, window).c_str()) != 0)
        throw std::runtime_error("The game's window could not be hidden");
    std::this_thread::sleep_for(1s);
    Print("minimised_cpu", ProcessorShare(hidden->id(), 5s), "%");
}

// What the grown city costs a minute after the last touch, drawn by SDL's software renderer and by OpenGL, each in a
// window on a screen of its own. The two run side by side, and each figure is a share of one core.
void MeasureIdle() {
    const RealGames games("grown");
    const Screen softwareScreen;
    const Screen glScreen;
    const auto software = games.Launch("software", "DISPLAY=" + softwareScreen.display + " SDL_RENDER_DRIVER=software");
    const auto gl = games.Launch("gl", "DISPLAY=" + glScreen.display + " SDL_RENDER_DRIVER=opengl");
    // Where OpenGL cannot draw, the game falls back on the software renderer, whose figures these would then be.
    for (const auto& [player, renderer] : {std::pair("software", "software"), std::pair("gl", "opengl")})
        if (const std::string line = AwaitLoggedLine(games.DataFolder(player), "The window is drawn by ");
            !line.ends_with(std::string(" by ") + renderer))
            throw std::runtime_error(Format("The {0} game's window is not drawn by {1}: {2}", player, renderer, line));
    AwaitLogLine(games.DataFolder("software"), "loaderKilled at");
    AwaitLogLine(games.DataFolder("gl"), "loaderKilled at");
    // Its figures are of the window's default size.
    if (const std::string size = WindowSize(glScreen.display, gl->id()); size != "1280x720")
        throw std::runtime_error("The OpenGL game's window is " + size + ", not 1280x720");
    std::this_thread::sleep_for(55s);
    double shares[2];
    std::thread glShare([&] { shares[1] = ProcessorShare(gl->id(), 10s); });
    shares[0] = ProcessorShare(software->id(), 10s);
    glShare.join();
    Print("idle_cpu", shares[0], "%");
    Print("idle_cpu_gl", shares[1], "%");
    // The most memory that the game has taken in its window under OpenGL, from its start to a minute after it. On a
    // machine without a graphics card the driver takes the larger part, all of it in this process: the pages of its
    // shader compiler's library (about 56 MiB, 8 of them data that the loader relocates), its own library (9), the
    // textures (about 12: the large pages in compressed blocks, a quarter of what their pixels take), its heap (about
    // 14: the fixed stages that the draws have needed, and each frame's binned triangles), and the window's colour
    // buffers (6). The rest is the script engine's library (14), some 150 other libraries (31), the game's own code
    // (7) and heap (about 10), and the threads' stacks (under 1). The peak lies a few MiB above what stays, in the
    // binned triangles of the busiest frames: the pages go to the driver a band at a time and are never held beside
    // its copies, and a batch goes to it once for all the parts of a frame that changed.
    PrintAtMost("peak_rss_gl", ResidentMebibytes(ToString(gl->id()), "VmHWM"), "MiB", 176);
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

// The processor time that this thread has taken. Unlike the real time, it does not count the moments when other work
// on a busy machine has the processor.
Seconds ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// Pans back and forth over the city for 1,000 frames, and gives the 99th percentile of the processor time that each
// took with its draw list, and the most draw calls that one took. A headless frame does all its work on this thread,
// and so does the sandbox when the game calls it.
std::pair<Seconds, std::size_t> PanFrames(Playtest& game) {
    std::vector<Seconds> frames;
    std::size_t drawCalls = 0;
    game.Press({640, 360});
    for (int frame = 0; frame < 1000; ++frame) {
        Input::instance().Post(MouseMoved{{640 + 300 * std::sin(frame / 40.f), 360 + 200 * std::sin(frame / 25.f)}});
        // The other players act in the sandbox, which in a playtest works on this thread: the acts that fall in the
        // frame are played before it is timed, as another process would play them.
        game.server().Tick(static_cast<int>(ToUnixSeconds(Clock::Now() + 16667us)));
        const Seconds start = ThreadTime();
        game.Step(1.0s / 60);
        game.app().engine().BuildDrawList();
        frames.push_back(ThreadTime() - start);
        drawCalls = std::max(drawCalls, game.app().engine().BuildDrawList().batches().size());
    }
    game.Release();
    return {Percentile99(std::move(frames)), drawCalls};
}

void MeasurePanning() {
    {
        Playtest game({.assetsFolder = MARNAVO_ASSETS_DIR, .city = "full"});
        game.Start();
        game.Play(3s);
        Print("draw_calls", static_cast<double>(PanFrames(game).second), "calls");
        // Textures are made when they are first drawn.
        game.app().engine().Screenshot();
        Print("textures", static_cast<double>(game.app().engine().textureMemory()) / (1 << 20), "MiB");
    }
    // The full city, and the large one: four times as much land, with the full city on each quarter but what a city
    // has only one of, under as much on the screen. The machine may be busy with other work that comes and goes, so
    // the two take turns, each round in the other order, and each figure is the median of its rounds; the ratio is
    // that of the rounds' pairs.
    std::size_t elements[2] = {};
    const auto pan = [&](bool large) {
        Playtest game(
            {.assetsFolder = large ? MARNAVO_LARGE_ASSETS_DIR : MARNAVO_ASSETS_DIR, .city = large ? "x4" : "full"});
        game.Start();
        game.Play(3s);
        elements[large] = SceneManager::instance()->mapElements.all().size();
        const double frame = PanFrames(game).first / 1ms;
        // A city that the game could not take whole, or a land that it could not read, is no measure.
        if (const auto errors = game.log().messages(Ulvlogger::LogLevel::Error); !errors.empty())
            throw std::runtime_error(Format("The {0} city logged: {1}", large ? "large" : "full", errors.front()));
        return frame;
    };
    std::vector<double> full;
    std::vector<double> x4;
    std::vector<double> ratios;
    for (int round = 0; round < 7; ++round) {
        if (round % 2 == 0) {
            full.push_back(pan(false));
            x4.push_back(pan(true));
        } else {
            x4.push_back(pan(true));
            full.push_back(pan(false));
        }
        ratios.push_back(x4.back() / full.back());
    }
    Print("frame_p99", Median(full), "ms", 2);
    Print("elements", static_cast<double>(elements[0]), "elements", 0);
    Print("frame_p99_x4", Median(x4), "ms", 2);
    // Four times the full city's, less three times the dozen of which a city has only one.
    PrintWithin("elements_x4", static_cast<double>(elements[1]), "elements", 3.9 * static_cast<double>(elements[0]),
                4.0 * static_cast<double>(elements[0]), 0);
    // What a frame does beyond the view, such as a walker choosing its next road and its route there, must not grow
    // with the land.
    PrintAtMost("frame_p99_x4_ratio", Median(ratios), "x", 1.2, 2);
}

// The frames from the city's first until its view rests, which the opening zoom fills: each one that moves the view
// draws the whole window again. The view rests once it has stood still for a second.
void MeasureOpeningZoom() {
    Playtest game({.assetsFolder = MARNAVO_ASSETS_DIR});
    game.Launch();
    game.WaitUntil("the game to load", AppController::isGameLoaded, 30s);
    const auto view = [] { return Camera::main()->projection(); };
    Projection shown = view();
    int lastMoving = 1;
    for (int frame = 2, still = 0; still < 60 && frame < 3600; ++frame) {
        game.Step();
        const Projection now = view();
        still = now == shown ? still + 1 : 0;
        lastMoving = still == 0 ? frame : lastMoving;
        shown = now;
    }
    PrintAtMost("opening_frames", lastMoving, "frames", 60, 0);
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

// With names, only those measurements: start, idle, restarts, panning, opening, zoom. Options (`--...`), which the
// other benchmarks take, choose nothing.
int main(int argc, char** argv) {
    // Each line as it is measured, and the programs that it started ended also after a failure.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const std::pair<const char*, void (*)()> measurements[] = {
        {"start", marnavo::MeasureStart},       {"idle", marnavo::MeasureIdle},
        {"restarts", marnavo::MeasureRestarts}, {"panning", marnavo::MeasurePanning},
        {"opening", marnavo::MeasureOpening},   {"zoom", marnavo::MeasureOpeningZoom},
    };
    std::vector<std::string> chosen(argv + 1, argv + argc);
    std::erase_if(chosen, [](const std::string& argument) { return argument.starts_with("--"); });
    try {
        for (const auto& [name, measure] : measurements)
            if (chosen.empty() || std::ranges::find(chosen, name) != chosen.end())
                measure();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_game: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return marnavo::ReportBounds("bench_game");
}
