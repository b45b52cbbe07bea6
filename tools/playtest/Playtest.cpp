/*
 * Runs the game client inside the playtest's own process and moves it one frame at a time. The
 * constructor chooses the world around it: a given server in real time, or a sandbox in this
 * process under a clock moved by hand. Launch builds the client from the settings, and Step
 * carries time, server and client forward together. Play, Skip and WaitUntil all go through Step,
 * so the time that it adds up in `played` is what patience is measured by. The waits for nodes and
 * texts look at the screen between frames and throw PlaytestFailure when time runs out.
 */
#include "tools/playtest/Playtest.h"

#include "base/Files.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "core/AppController.h"
#include "engine/scene/World.h"
#include "net/NetworkManager.h"
#include "net/http/CurlTransport.h"
#include "net/mqtt/MosquittoSession.h"
#include "tools/playtest/Screen.h"

#include <cstdlib>
#include <thread>

namespace marnavo {
namespace {

// Overwrites from the opening tag up to the closing one, which stays: with "2" for `a`, "<a>1</a>"
// becomes "<a>2</a>". Only the first such element changes. If there is none, a new one goes in
// before the last closing tag of the document, which is that of the root. The value is inserted as
// it is, so it must already be valid XML.
void ReplaceElement(std::string& xml, const std::string& name, const std::string& value) {
    const std::string open = "<" + name + ">";
    const std::string close = "</" + name + ">";
    if (const std::size_t start = xml.find(open); start != std::string::npos)
        xml.replace(start, xml.find(close, start) - start, open + value);
    else
        xml.insert(xml.rfind("</"), open + value + close);
}

} // namespace

Playtest::Playtest(PlaytestOptions options) : settings(std::move(options)), device(settings.dataFolder) {
    Random::Seed(settings.seed);
    // Against a given server neither the clock nor the sandbox is created, so clock(), server()
    // and network() throw when a playtest calls them in this mode.
    if (!settings.server.empty()) {
        transport = std::make_unique<CurlTransport>();
        brokerTransport = std::make_unique<MosquittoTransport>();
        return;
    }
    manualClock.emplace();
    ownServer.emplace(sandbox::Options{.assetsFolder = settings.assetsFolder,
                                       .city = settings.city,
                                       // Its own, which delivers as the playtest's clock goes.
                                       .brokerPort = 0,
                                       .log = [this](const std::string& line) { serverLines.push_back(line); },
                                       .seed = settings.seed,
                                       .keepAppliedEvents = true,
                                       // The shop, which would open by itself at the first start, would stand over
                                       // whatever a playtest or a measure is about. A test of the rewards clears it.
                                       .firstDailyRewardNextDay = true});
    // Both transports keep a reference to the sandbox. It is declared before them and before the
    // client, and so is destroyed after them.
    transport = std::make_unique<SandboxTransport>(*ownServer);
    brokerTransport = std::make_unique<SandboxBrokerTransport>(*ownServer);
}

Playtest::~Playtest() = default;

void Playtest::Launch() {
    // The old client must be gone before the new one is built. The sandbox, the clock and the data
    // folder's device stay, so the new client meets the world that the last one left.
    Kill();
    device.device().locale = settings.locale;
    // The video system reads the renderer's name from its environment.
    if (!settings.renderer.empty())
        setenv("SDL_RENDER_DRIVER", settings.renderer.c_str(), 1);
    application.emplace(ApplicationOptions{.width = settings.width,
                                           .height = settings.height,
                                           .headless = !settings.window,
                                           .configuration = Configuration(),
                                           .assetsFolder = settings.assetsFolder});
    // The renderer's name can be asked only once the client exists, so a wrong one is found here,
    // after the window has been made.
    if (settings.window && !settings.renderer.empty() && app().engine().rendererName() != settings.renderer)
        throw PlaytestFailure(
            Format("The window is drawn by {0}, not by {1}", app().engine().rendererName(), settings.renderer));
    if (settings.window)
        app().engine().CheckFrames([this](const Bitmap& shown, const Bitmap& whole) { NoteFrameAstray(shown, whole); });
}

// The box starts inside out, with left at the width and right at -1, so that the first differing
// pixel sets all four sides. Differences at (3, 5) and (7, 2) give the box from (3, 2) to (7, 5).
// If the pictures differ in size, only the part that they share is compared.
void Playtest::NoteFrameAstray(const Bitmap& shown, const Bitmap& whole) {
    ++framesAstray;
    int astray = 0;
    int left = whole.width();
    int right = -1;
    int top = whole.height();
    int bottom = -1;
    for (int y = 0; y < std::min(shown.height(), whole.height()); ++y)
        for (int x = 0; x < std::min(shown.width(), whole.width()); ++x)
            if (shown.at(x, y) != whole.at(x, y)) {
                ++astray;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    Ulvlogger::LogErrorFormat(
        "The window showed frame {0} wrong: {1} pixels differ from the frame drawn whole, between "
        "({2}, {3}) and ({4}, {5}) from the top left",
        framesAstray, astray, left, top, right, bottom);
    // The first few tell what went wrong; a picture of each would fill the disk.
    constexpr int framesSaved = 12;
    // Later frames are still counted and logged; only the pictures stop, at 24 files. The count
    // belongs to the playtest and goes on across restarts of the client.
    if (settings.framesFolder.empty() || framesAstray > framesSaved)
        return;
    WriteFile(Format("{0}/frame-{1}-shown.png", settings.framesFolder, framesAstray), shown.EncodePng(),
              Outliving::kill);
    WriteFile(Format("{0}/frame-{1}-whole.png", settings.framesFolder, framesAstray), whole.EncodePng(),
              Outliving::kill);
}

void Playtest::Start() {
    Launch();
    WaitUntilLoaded();
}

void Playtest::Restart() {
    SendEvents();
    Quit();
    Start();
}

void Playtest::Quit() {
    if (!application)
        return;
    // The frame after the request gives the client its turn to close; Kill alone would drop it as
    // it stands.
    app().engine().Quit();
    Step();
    Kill();
}

void Playtest::WaitUntilLoaded() {
    WaitUntil("the game to load", AppController::isGameLoaded, 30s);
    Play(0.2s);
}

void Playtest::SendEvents() {
    const Ref<NetworkManager> manager = NetworkManager::instance();
    if (!manager)
        return;
    Step();
    manager->StartFlushingBatchList();
    // The manager is tested again in each round, because the client may drop it while frames are
    // played. The wait then ends too, as nothing is left to acknowledge.
    WaitUntil("the server to take the events", [&] { return !manager || manager->allEventsAcknowledged(); });
}

void Playtest::Step(Seconds length) {
    Step(length, true);
}

// The order matters: time moves first, then the server acts by the new time, then messages pass,
// and the client's frame comes last, so that it can already see what the server did in this step.
// With no client running, the clock and the sandbox still go on. Against a given server the step
// sleeps for its length instead.
void Playtest::Step(Seconds length, bool othersAct) {
    played += length;
    if (manualClock)
        manualClock->Advance(length);
    else
        std::this_thread::sleep_for(length);
    if (ownServer) {
        if (othersAct)
            ownServer->Tick(sandbox::Now());
        ownServer->ExchangeMessages();
    }
    if (application)
        application->Step();
}

// Rounds up to whole frames: 0.05 s is one and a half frames and plays two.
void Playtest::Play(Seconds span) {
    for (int frames = CeilToInt(span / frameLength); frames > 0; --frames)
        Step();
}

void Playtest::Skip(Seconds span) {
    // Ten seconds make 40 frames of 0.25 s, while an hour is held to 120 frames of 30 s. Frames
    // grow longer than a second only when the span is over two minutes.
    const int frames = std::clamp(CeilToInt(span / 0.25s), 1, 120);
    // Across frames of minutes the other players catch up once, at the last one: each of their acts loads and
    // stores a whole city, and a skip of days would otherwise spend its time in them.
    const bool longFrames = span / frames > 1s;
    for (int frame = 0; frame < frames; ++frame)
        Step(span / frames, !longFrames || frame + 1 == frames);
    Play(0.1s);
}

// The condition is tested before the first frame, so one that already holds costs no time, and one
// met by the last frame still counts. A condition may play frames itself, as PointOfFirst does
// when it scrolls; those use up the patience too.
void Playtest::WaitUntil(const std::string& what, const std::function<bool()>& condition, Seconds patience) {
    const Seconds deadline = played + patience;
    while (!condition()) {
        if (played > deadline)
            throw PlaytestFailure(Format("Waited in vain for {0}. On the screen:\n{1}", what, screen::Describe()));
        Step();
    }
}

bool Playtest::Shows(std::string_view path) const {
    return !screen::Find(path).empty();
}

// The reference holds only as long as the game keeps the node, so look it up again after playing
// further frames.
Node& Playtest::WaitFor(const std::string& path) {
    WaitUntil(path, [&] { return Shows(path); });
    return *screen::Find(path).front();
}

void Playtest::WaitUntilGone(const std::string& path) {
    WaitUntil(path + " to go", [&] { return !Shows(path); });
}

std::string Playtest::TextOf(const std::string& path) {
    return Join(screen::Texts(WaitFor(path)), " | ");
}

void Playtest::WaitForText(const std::string& text) {
    // Each node's text is on a line of its own here, so words that are spread over two nodes do
    // not match as one text.
    WaitUntil('"' + text + '"', [&] { return Contains(Join(screen::Texts(World::current().root()), "\n"), text); });
}

void Playtest::WaitUntilTextOf(const std::string& path, const std::string& text) {
    // Looks the node up afresh every frame, so the game may replace it during the wait. A missing
    // node never matches, not even an empty text.
    WaitUntil(Format("{0} to read \"{1}\"", path, text), [&] {
        const std::vector<Ref<Node>> found = screen::Find(path);
        return !found.empty() && Join(screen::Texts(*found.front()), " | ") == text;
    });
}

void Playtest::SaveScreenshot(const std::string& pngPath) {
    if (const Bitmap shown = settings.window ? app().engine().Shown() : Bitmap(); !shown.pixels().empty())
        WriteFile(pngPath, shown.EncodePng());
    else
        app().engine().SaveScreenshot(pngPath);
}

// Read anew at each Launch, so changes made through options() count from the next start. The
// settings are applied after the server's address and win over it if they name the same element.
std::string Playtest::Configuration() const {
    std::string xml = ReadFile(settings.assetsFolder + "/texts/app-data.xml").value();
    if (!settings.server.empty())
        xml = Replace(xml, "http://127.0.0.1:8470/", settings.server);
    for (const auto& [name, value] : settings.settings)
        ReplaceElement(xml, name, value);
    return xml;
}

} // namespace marnavo
