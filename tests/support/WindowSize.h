#pragma once

#include "base/Format.h"
#include "base/Strings.h"
#include "tools/playtest/Playtest.h"

#include <cstdlib>
#include <stdexcept>

namespace marnavo {

// MARNAVO_SIZE=1024x768 plays the tests in a window of that size, so that their screenshots show it; without it they
// keep the size that they were written for.
inline void UseSizeFromEnvironment(PlaytestOptions& options) {
    const char* text = std::getenv("MARNAVO_SIZE");
    if (!text || !*text)
        return;
    const auto sides = Split(text, "x");
    const auto width = sides.size() == 2 ? ParseInt(sides[0]) : std::nullopt;
    const auto height = sides.size() == 2 ? ParseInt(sides[1]) : std::nullopt;
    if (!width || !height || *width < 320 || *height < 240)
        throw std::invalid_argument(Format("MARNAVO_SIZE={0} is no size such as 1280x720", text));
    options.width = *width;
    options.height = *height;
}

// MARNAVO_WINDOW=opengl plays them in a real window on the display, drawn by that renderer, and checks each frame
// that it shows against the same frame drawn whole: one that differs fails the test, and is saved in the folder of
// MARNAVO_SHOTS if that is set.
inline void UseWindowFromEnvironment(PlaytestOptions& options) {
    const char* renderer = std::getenv("MARNAVO_WINDOW");
    if (!renderer || !*renderer)
        return;
    options.window = true;
    options.renderer = renderer;
    if (const char* folder = std::getenv("MARNAVO_SHOTS"))
        options.framesFolder = folder;
}

// The same for another game's program.
inline std::string SizeArgument() {
    PlaytestOptions options;
    UseSizeFromEnvironment(options);
    return Format("--size {0}x{1}", options.width, options.height);
}

} // namespace marnavo
