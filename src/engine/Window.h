#pragma once

#include "engine/render/Renderer.h"

#include <optional>
#include <string>

namespace marnavo {

// The system's window and the renderer that draws in it.
class Window {
public:
    struct Options {
        std::string title;
        // In the system's points, of which a high-density screen has fewer than pixels.
        Vec2 size;
        // Needs no display. Such a window is only good for drawing into pictures.
        bool offscreen = false;
        Renderer::Kind renderer = Renderer::Kind::best;
    };

    // Throws when there is no display to open it on.
    explicit Window(const Options& options);

    Renderer& renderer() { return _renderer; }
    Vec2 pixelSize() const { return _renderer.outputSize(); }
    float pixelsPerPoint() const;

private:
    class VideoSystem {
    public:
        explicit VideoSystem(bool offscreen);
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    Renderer _renderer;
};

} // namespace marnavo
