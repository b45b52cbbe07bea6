#pragma once

#include "base/Math.h"

namespace marnavo {

// The surface that the game is drawn on, in pixels, with the origin at the bottom left.
class Display {
public:
    static Vec2 size() { return _size(); }
    static int width() { return static_cast<int>(size().x); }
    static int height() { return static_cast<int>(size().y); }

    // The engine keeps this equal to the window.
    static void SetSize(Vec2 size) { _size() = size; }

private:
    static Vec2& _size();
};

} // namespace marnavo
