#pragma once

#include "app/Application.h"
#include "base/Ulvlogger.h"
#include "engine/scene/Node.h"
#include "platform/recording/RecordingPlatform.h"
#include "tools/playtest/SandboxTransport.h"

namespace marnavo {

class MapElement;
enum class Key;

// A step that could not be played. The message says what was on the screen instead.
class PlaytestFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlaytestOptions {
    std::string assetsFolder;
    // What a new player starts with.
    std::string city = "grown";
    // The device's language.
    std::string locale = "en_US";
    int width = 1280;
    int height = 720;
    // Elements of app-data.xml to replace: {{"skipTraining", "true"}}.
    StringMap settings;
    // "http://127.0.0.1:8470/" plays in real time against that server instead of the sandbox in this process.
    std::string server;
    // Empty for a temporary one.
    std::string dataFolder;
    std::uint64_t seed = 1;
    // In a real window on the display, drawn as a player's is. Each frame that the window shows is checked against
    // the same frame drawn whole: one that differs is an error in the log, and its two pictures are saved in
    // `framesFolder`, if it names one.
    bool window = false;
    // The renderer that must draw that window, such as "opengl"; empty for the best one that there is.
    std::string renderer;
    std::string framesFolder;
};

// The real client, headless, under a clock that only the playtest moves, and a finger to play it with. A step that
// needs a node waits for it, and throws PlaytestFailure when it does not come. Screen.h says how nodes are named.
class Playtest {
public:
    explicit Playtest(PlaytestOptions options);
    ~Playtest();

    // Starting and stopping

    // Starts the client and returns before its first frame. One that is running is dropped as by a kill.
    void Launch();
    // Launch, then play until the loading page has gone.
    void Start();
    // Lets the waiting events reach the server, closes the client as its window would, and starts it again.
    void Restart();
    // Closes the client as its window would, if one is running.
    void Quit();
    void Kill() { application.reset(); }
    void WaitUntilLoaded();
    // Plays until the server has acknowledged every event.
    void SendEvents();

    // Time

    void Step(Seconds length = frameLength);
    // Frame by frame.
    void Play(Seconds span);
    // In long frames, for waits of minutes or hours.
    void Skip(Seconds span);
    // The patience is of the time that the game has played: in real time a loaded machine draws fewer frames a
    // second, and the game is still given as many frames to get there.
    void WaitUntil(const std::string& what, const std::function<bool()>& condition, Seconds patience = 10s);
    // Until the map's camera has stopped gliding and zooming, as this place of the ground shows.
    void WaitUntilCameraRests(Vec3 place = {});

    // The interface

    bool Shows(std::string_view path) const;
    Node& WaitFor(const std::string& path);
    void WaitUntilGone(const std::string& path);
    // The texts at and below the node, joined by " | ".
    std::string TextOf(const std::string& path);
    // Waits until some visible text contains this.
    void WaitForText(const std::string& text);
    // Waits until the texts at and below the node read just this, as TextOf gives them.
    void WaitUntilTextOf(const std::string& path, const std::string& text);

    // Waits until the node can be touched and stands still, scrolling its list to it if need be.
    Vec2 PointOf(const std::string& path);
    void Tap(const std::string& path) { Tap(PointOf(path)); }
    // Of the node that takes the touches for a text that reads just this, such as a row by the name that it shows.
    Vec2 PointOfText(const std::string& text);
    // Of the first node of the path in a row of a list that shows this text: one player's request among others'.
    Vec2 PointOfInRow(const std::string& path, const std::string& text);
    // Into the field that has the caret.
    void Type(const std::string& text);
    // Down and up.
    void PressKey(Key key);
    void Back();
    // Whether a popup or a screen covers the city.
    static bool IsMapCovered();
    // Presses back, up to twenty times, until nothing covers the city. Gives whether it is clear.
    bool BackToMap();

    // The map. Both move the camera first if the place is out of sight or under the interface.

    // The element of this kind ("farm") that the city lists at `index` among those of its kind, so that a building
    // can move in a sample city without moving what plays it. Throws PlaytestFailure when the map has fewer.
    static MapElement& Element(std::string_view kind, std::size_t index = 0);
    Vec2 PointOfTile(int x, int z);
    Vec2 PointOf(const MapElement& element);
    // A place in the world, with the camera moved until it is in view and clear of the HUD.
    Vec2 PointOnGround(Vec3 place);
    void TapTile(int x, int z) { Tap(PointOfTile(x, z)); }
    void Tap(const MapElement& element) { Tap(PointOf(element)); }

    // The finger, in pixels

    void Tap(Vec2 point);
    // Long enough to pick a building up.
    void Hold(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();

    // What the window shows, in a real window; else the frame drawn whole.
    void SaveScreenshot(const std::string& pngPath);

    // What lies around the client

    PlaytestOptions& options() { return settings; }
    Application& app() { return application.value(); }
    RecordingPlatform& platform() { return device; }
    ManualClock& clock() { return manualClock.value(); }
    sandbox::Sandbox& server() { return ownServer.value(); }
    SandboxTransport& network() { return dynamic_cast<SandboxTransport&>(*transport); }
    LogRecorder& log() { return recorder; }
    const std::vector<std::string>& serverLog() const { return serverLines; }

    static constexpr Seconds frameLength = 1.0s / 30;

private:
    void NoteFrameAstray(const Bitmap& shown, const Bitmap& whole);
    // The other players act only when `othersAct`; messages pass either way.
    void Step(Seconds length, bool othersAct);
    std::string Configuration() const;
    void ScrollTowards(Node& node);
    // Of the first node that `find` gives, once it can be touched and stands still.
    Vec2 PointOfFirst(const std::string& what, const std::function<std::vector<Ref<Node>>()>& find);

    PlaytestOptions settings;
    LogRecorder recorder;
    std::vector<std::string> serverLines;
    std::optional<ManualClock> manualClock;
    RecordingPlatform device;
    std::optional<sandbox::Sandbox> ownServer;
    std::unique_ptr<HttpTransport> transport;
    std::unique_ptr<MqttTransport> brokerTransport;
    std::optional<Application> application;
    Vec2 finger;
    // The sum of the frames' lengths.
    Seconds played{};
    // Of the frames that the window showed wrong.
    int framesAstray = 0;
};

} // namespace marnavo
