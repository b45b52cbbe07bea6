#pragma once

#include "base/Any.h"
#include "base/Event.h"
#include "base/Math.h"

namespace marnavo {

enum class Key;

struct InputEvent {
    struct TouchEventArgs {
        MARNAVO_NESTED_ENUM(Phase, began, moveBegan, moved, stationary, ended, zoom, zoomBegan, zoomEnded);

        Phase phase = Phase::began;
        // The same for every event of one press.
        int id = 0;
        // In screen pixels.
        Vec3 inputPosition;
        // The amount of a zoom, as a float.
        Any data;
        bool hitRaycastOnGUI = false;
    };
    using TouchHandler = Event<Object*, const TouchEventArgs&>;
    using TouchBeganHandler = TouchHandler;
    using TouchMovedHandler = TouchHandler;
    using TouchMoveStartedHandler = TouchHandler;
    using TouchStationaryHandler = TouchHandler;
    using TouchEndedHandler = TouchHandler;
    using TouchZoomHandler = TouchHandler;

    struct KeyboardEventArgs {
        Key keyCode;
        Any data;
    };
    using KeyDownHandler = Event<Object*, const KeyboardEventArgs&>;
    using KeyUpHandler = KeyDownHandler;
};

} // namespace marnavo
