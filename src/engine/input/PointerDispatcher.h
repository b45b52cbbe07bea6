#pragma once

namespace marnavo {

class Node;

// Hands the mouse, or the first finger, to the interface.
class PointerDispatcher {
public:
    // Once a frame, before any component's OnFrame: so a click comes before the same touch ends for the map.
    static void Dispatch();

    // Whether a graphic takes touches where the pointer was when this frame began.
    static bool IsPointerOverInterface();

    // The press's drag goes on at `node`, which also hears the release: what had the drag hears it end, and the
    // press ends where it began. For what a press picks up and carries away.
    static void HandOver(Node& node);
};

} // namespace marnavo
