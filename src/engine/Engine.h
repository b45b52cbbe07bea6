#pragma once

#include "base/Seconds.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldView.h"

#include <memory>
#include <optional>
#include <string>

union SDL_Event;

namespace marnavo {

class Camera;
class TextureKeeper;
class Window;
class World;

struct EngineOptions {
    std::string title;
    // The window's first size, or the screen's size when headless.
    Vec2 size{1280, 720};
    // No window and no sound. Frames run as ever, but nothing is rasterised until a screenshot is asked for.
    bool headless = false;
    bool softwareRenderer = false;
    // Empty for the folder beside the program.
    std::string assetsFolder;
};

// The window, the World, and the loop that drives them. One exists at a time.
class Engine {
public:
    // Throws when the window cannot be opened.
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& instance();

    World& world() { return *_world; }

    // Runs frames at the target rate until the game quits, the window is closed, or SIGTERM or SIGINT arrives.
    void Run();
    // Takes the window's events, runs the World's frame and shows it. Never sleeps.
    void RunFrame();

    // The components are told at the end of this frame, which is the last.
    void Quit() { _quitRequested = true; }
    bool hasQuit() const { return _hasQuit; }

    int targetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = std::max(framesPerSecond, 1); }
    void SetScreenSleepAllowed(bool allowed);

    // What the screen would show now: the camera's view with the screen canvases over it.
    const DrawList& BuildDrawList();
    Bitmap Screenshot();
    void SaveScreenshot(const std::string& pngPath);
    // What the camera alone sees, at any size.
    Bitmap RenderToBitmap(const Camera& camera, Vec2 size);
    // The bytes that the textures drawn so far take on the graphics card.
    std::size_t textureMemory() const;
    // The window's renderer, which keeps the textures' copies.
    std::weak_ptr<TextureKeeper> textureKeeper();
    // Has each frame that the window shows checked against the same frame drawn whole (Renderer::CheckFrames).
    void CheckFrames(Renderer::Difference differs);
    // What the window shows, as it was drawn; empty when headless or when each frame is drawn whole.
    Bitmap Shown();
    // How the window is drawn (Renderer::name), or "" when headless.
    std::string rendererName();

private:
    Window& window();
    void PollWindow();
    void Handle(const SDL_Event& event);
    void SetMinimised(bool minimised);
    void Cull();
    // Whether nothing that the last cull looked at has changed since.
    bool IsCullCurrent() const;
    const DrawList& DrawCulled();

    EngineOptions _options;
    std::unique_ptr<Window> _window;
    std::unique_ptr<World> _world;
    WorldView _view;
    // What the last cull saw: the frame, the drawables' changes and the camera's view.
    struct CullStamp {
        std::int64_t frame = -1;
        std::uint64_t changes = 0;
        std::optional<Projection> view;
        bool operator==(const CullStamp&) const = default;
    };
    CullStamp _culled;
    DrawList _drawList;
    int _targetFrameRate = 60;
    bool _minimised = false;
    bool _quitRequested = false;
    bool _hasQuit = false;
};

} // namespace marnavo
