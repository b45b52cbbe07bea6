/*
 * Runs the game's frames and puts them on the screen. Run paces RunFrame, which takes the window's
 * events, runs the World, culls what the main camera sees and, unless headless, presents the draw
 * list. Each cull is stamped with what it depended on, so that BuildDrawList can tell whether it
 * may be reused. Quitting takes two steps: a request can come at any time, and RunFrame makes it
 * final after the World's frame. The window is opened on first need, which for a headless engine
 * means its first capture or another call that needs the renderer.
 */
#include "engine/Engine.h"

#include "base/Files.h"
#include "base/ScopeGuard.h"
#include "base/Ulvlogger.h"
#include "engine/Window.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Camera.h"
#include "engine/render/CullingGrid.h"
#include "engine/render/Display.h"
#include "engine/render/DriverCall.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"

#include <SDL.h>
#include <csignal>
#include <thread>

namespace marnavo {
namespace {

// A minimised game still sends its events and keeps its connections.
constexpr int minimisedFrameRate = 10;

Engine* currentEngine = nullptr;
// A signal handler may do little beyond setting a flag of this type, so the quitting itself is
// left to Run, which looks at the flag before each frame.
volatile std::sig_atomic_t quitSignalled = 0;

void NoteQuitSignal(int) {
    quitSignalled = 1;
}

void ReadInput() {
    Input::instance().BeginFrame();
    PointerDispatcher::Dispatch();
}

Color Background() {
    const Ref<Camera> camera = Camera::main();
    // The alpha is forced to 1 because the window is opaque. RenderToBitmap passes the camera's
    // background unchanged, so a picture can keep its transparency.
    return camera ? camera->background.WithAlpha(1) : Color{0, 0, 0, 1};
}

} // namespace

Engine::Engine(EngineOptions options) : _options(std::move(options)), _world(std::make_unique<World>()) {
    if (!_options.assetsFolder.empty())
        AssetStore::instance().Open(_options.assetsFolder);
    // textureKeeper() opens the window, so with a screen this is where a failure to open it leaves
    // the constructor. A headless engine hands over an empty pointer instead: no window is opened
    // and no atlas page is prepared ahead.
    AssetStore::instance().SetDecodingAhead(_options.headless ? std::weak_ptr<TextureKeeper>() : textureKeeper());
    // The window's real size in pixels can differ from the size asked for, through fitting it on
    // the screen or through a high-density display.
    Display::SetSize(_options.headless ? _options.size : window().pixelSize());
    if (!_options.headless)
        Mixer::instance().Open();
    Input::instance().Reset();
    _world->InputPhase.AddIfAbsent(&ReadInput);
    _world->LayoutPhase.AddIfAbsent(&Canvas::LayOutAll);
    // Comes last, so a constructor that throws leaves no pointer to an engine that never came to
    // be. Until here instance() throws.
    currentEngine = this;
}

Engine::~Engine() {
    // The World goes first, while instance(), the window and the mixer are still there for
    // whatever its teardown calls. Left to the member destructors, it would go after currentEngine
    // is cleared.
    _world.reset();
    Mixer::instance().Close();
    currentEngine = nullptr;
}

Engine& Engine::instance() {
    if (!currentEngine)
        throw std::logic_error("There is no Engine");
    return *currentEngine;
}

Window& Engine::window() {
    if (_window)
        return *_window;
    const DriverCall opening;
    _window = std::make_unique<Window>(
        Window::Options{.title = _options.title,
                        .size = _options.size,
                        .offscreen = _options.headless,
                        .renderer = _options.softwareRenderer ? Renderer::Kind::software : Renderer::Kind::best});
    if (!_options.headless)
        Ulvlogger::LogInfo("The window is drawn by " + _window->renderer().name());
    return *_window;
}

void Engine::Run() {
    using Pacer = std::chrono::steady_clock;

    // Forgets a signal that ended an earlier Run, which would otherwise stop this one at its first
    // frame.
    quitSignalled = 0;
    const auto onTerminate = std::signal(SIGTERM, NoteQuitSignal);
    const auto onInterrupt = std::signal(SIGINT, NoteQuitSignal);
    // Puts the previous handlers back however Run ends, also when a frame throws.
    const ScopeGuard restoreSignals([&] {
        std::signal(SIGTERM, onTerminate);
        std::signal(SIGINT, onInterrupt);
    });

    for (Pacer::time_point due = Pacer::now(); !_hasQuit;) {
        std::this_thread::sleep_until(due);
        // The frame below still runs after this, because it is RunFrame that tells the components
        // and sets _hasQuit.
        if (quitSignalled)
            Quit();
        RunFrame();
        // A late frame is not made up for by hurrying the next ones.
        const int rate = _minimised ? std::min(_targetFrameRate, minimisedFrameRate) : _targetFrameRate;
        // The next frame is due one interval after the last due time, not after the end of the
        // work, so small delays do not add up. At 60 frames a second, a frame due at 0 ms that
        // ends at 10 ms is followed by one at 16.7 ms; if it ends at 40 ms, the next starts at
        // once and becomes the new base.
        due = std::max(due + Pacer::duration(1s) / rate, Pacer::now());
    }
}

void Engine::RunFrame() {
    if (_hasQuit)
        return;
    if (!_options.headless)
        PollWindow();
    _world->RunFrame();

    // Tested after the World's frame, so a request made by an event or by a component during this
    // frame takes effect now. The last frame is not drawn.
    if (_quitRequested) {
        _hasQuit = true;
        _world->NotifyQuit();
    } else if (!_minimised) {
        // Headless frames cull as well, so visibility is marked in the same way with or without a
        // window.
        Cull();
        if (!_options.headless)
            _window->renderer().Present(DrawCulled(), Background());
    }
}

void Engine::PollWindow() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
    // A window without an area leaves the display at its last size, so layout never works with
    // zero.
    if (const Vec2 size = _window->pixelSize(); size.x > 0 && size.y > 0)
        Display::SetSize(size);
}

void Engine::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: Quit(); break;
    case SDL_APP_WILLENTERBACKGROUND: SetMinimised(true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetMinimised(false); break;
    // The textures were lost with the graphics device, so the renderer must stop relying on those
    // it had uploaded.
    case SDL_RENDER_DEVICE_RESET: _window->renderer().ForgetTextures(); break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        // A hidden window shows nothing either.
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: SetMinimised(false); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: _window->renderer().Refresh(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: _world->NotifyFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: _world->NotifyFocus(false); break;
        default: break;
        }
        break;
    default: PostSdlEvent(event, _window->pixelSize(), _window->pixelsPerPoint()); break;
    }
}

void Engine::SetMinimised(bool minimised) {
    // The system may report one change through several events, such as hidden and then minimised.
    // Only a real change gets past here, so the mixer and the World are told once.
    if (std::exchange(_minimised, minimised) == minimised)
        return;
    if (!minimised && _window)
        _window->renderer().Refresh();
    Mixer::instance().SetPaused(minimised);
    _world->NotifyPause(minimised);
}

void Engine::SetScreenSleepAllowed(bool allowed) {
    if (_options.headless)
        return;
    if (allowed)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

namespace {

std::optional<Projection> MainView() {
    const Ref<Camera> camera = Camera::main();
    // Nothing when there is no main camera or it is not running; Cull then empties the view
    // instead of leaving the last one to be drawn.
    return camera && camera->running() ? std::optional(camera->projection()) : std::nullopt;
}

} // namespace

void Engine::Cull() {
    _culled = {.frame = _world->frameCount(), .changes = CullingGrid::instance().changes(), .view = MainView()};
    if (_culled.view)
        _view.Cull(*_culled.view);
    else
        _view = {};
    _view.MarkVisible();
}

bool Engine::IsCullCurrent() const {
    // The frame count alone is not enough: within one frame a drawable may change or the camera
    // may move after the cull.
    return _culled.frame == _world->frameCount() && _culled.changes == CullingGrid::instance().changes() &&
           _culled.view == MainView();
}

const DrawList& Engine::DrawCulled() {
    // The one list is reused, so a reference returned earlier shows the new content after the next
    // call. The screen canvases are added last and so lie over the world.
    _drawList.Reset(Display::size());
    if (!Canvas::IsWorldHidden())
        _view.Draw(_drawList);
    Canvas::DrawScreen(_drawList);
    return _drawList;
}

// A headless frame has culled already; the list of that same frame reuses its cull.
const DrawList& Engine::BuildDrawList() {
    if (!IsCullCurrent())
        Cull();
    return DrawCulled();
}

// A screenshot may follow changes made outside a frame, such as a switch of activity, that no count sees.
Bitmap Engine::Screenshot() {
    Cull();
    return window().renderer().Capture(DrawCulled(), Background());
}

void Engine::SaveScreenshot(const std::string& pngPath) {
    WriteFile(pngPath, Screenshot().EncodePng());
}

Bitmap Engine::RenderToBitmap(const Camera& camera, Vec2 size) {
    // A view and a list of its own leave the main view and its cull stamp untouched, so a later
    // BuildDrawList can still reuse that cull.
    WorldView view;
    view.Cull(camera.projection(size));
    DrawList list(size);
    view.Draw(list);
    return window().renderer().Capture(list, camera.background);
}

std::size_t Engine::textureMemory() const {
    // Asks the member and not window(), so that a mere query does not open a window.
    return _window ? _window->renderer().textureMemory() : 0;
}

std::weak_ptr<TextureKeeper> Engine::textureKeeper() {
    return window().renderer().keeper();
}

void Engine::CheckFrames(Renderer::Difference differs) {
    if (!_options.headless)
        window().renderer().CheckFrames(std::move(differs));
}

Bitmap Engine::Shown() {
    // Headless is tested first because window() would otherwise create a window just to answer.
    return _options.headless ? Bitmap() : window().renderer().Shown();
}

std::string Engine::rendererName() {
    return _options.headless ? "" : window().renderer().name();
}

} // namespace marnavo
