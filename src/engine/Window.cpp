#include "engine/Window.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace marnavo {
namespace {

constexpr int leastWidth = 640;
constexpr int leastHeight = 360;

[[noreturn]] void FailToOpen() {
    throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
}

// A window larger than the screen's usable area would open with its title bar or its edges out of reach: it shrinks,
// keeping its shape, until it fits with room for the frame that the desktop puts around it.
Vec2 FitOnScreen(Vec2 size) {
    constexpr float frameRoom = 0.94f;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return size;
    const float scale = std::min({1.0f, usable.w * frameRoom / size.x, usable.h * frameRoom / size.y});
    return {std::max(std::floor(size.x * scale), static_cast<float>(leastWidth)),
            std::max(std::floor(size.y * scale), static_cast<float>(leastHeight))};
}

SDL_Window* OpenWindow(const Window::Options& options) {
    const Vec2 size = options.offscreen ? options.size : FitOnScreen(options.size);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.x), static_cast<int>(size.y),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        FailToOpen();
    SDL_SetWindowMinimumSize(window, leastWidth, leastHeight);
    return window;
}

} // namespace

Window::VideoSystem::VideoSystem(bool offscreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The software renderer's picture goes to the window as it is. Sent through the graphics driver instead, it costs
    // more than the rasterising itself where that driver draws in software too.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen,dummy", SDL_HINT_OVERRIDE);
    const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (result != 0)
        FailToOpen();

    // Without a display SDL falls back on this driver by itself, and the player would wait for a window in vain.
    if (!offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot open a window: there is no display");
    }
    // A 2D picture, drawn back to front, tests no depth, masks nothing and smooths its edges in the textures: a
    // context with those buffers would give each of them the window's size in memory for nothing. Starting the video
    // system resets these, so they are asked for here, before any window is made.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    SDL_StopTextInput();
}

Window::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Options& options)
    : _video(options.offscreen),
      _window(OpenWindow(options), SDL_DestroyWindow),
      _renderer(*_window, options.renderer) {}

float Window::pixelsPerPoint() const {
    int width = 0;
    SDL_GetWindowSize(_window.get(), &width, nullptr);
    return width > 0 ? pixelSize().x / static_cast<float>(width) : 1;
}

} // namespace marnavo
