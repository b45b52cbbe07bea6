#pragma once

#include "base/Math.h"

union SDL_Event;

namespace marnavo {

// Posts a window's mouse, touch, key and text events to Input; any other event is ignored.
void PostSdlEvent(const SDL_Event& event, Vec2 pixelSize, float pixelsPerPoint);

// Starts or stops the system's text entry: its keyboard and its input method.
void SetTextEntryActive(bool active);

} // namespace marnavo
