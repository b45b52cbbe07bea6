#pragma once

namespace marnavo {

// Hands the mouse, or the first finger, to the interface.
class PointerDispatcher {
public:
    // Once a frame, before any component's OnFrame: so a click comes before the same touch ends for the map.
    static void Dispatch();

    // Whether a graphic takes touches where the pointer was when this frame began.
    static bool IsPointerOverInterface();
};

} // namespace marnavo
