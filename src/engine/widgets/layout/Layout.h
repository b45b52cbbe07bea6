#pragma once

#include "engine/scene/Node.h"

namespace marnavo {

// How long something wants to be along one axis. With room to spare, it grows by its share of `flexible`.
struct Extent {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

// A component that knows how large its node's content is. Axis 0 is x; a height is asked for once the width is set.
class Measurable {
public:
    virtual Extent Measure(int axis) const = 0;

protected:
    ~Measurable() = default;
};

// Lays out what has changed, once a frame and after all other work.
class Layout {
public:
    // Something changed that the node's size or its children's places depend on.
    static void MarkDirty(Node& node);
    static void NoteResize(Node& node);
    static void RebuildDirty();
    // For code that needs the places at once. It includes the layouts that the node is part of.
    static void RebuildNow(Node& node);

    // What its SizeHints says, else what its content says, else its present size.
    static Extent Measure(const Node& node, int axis);

    // Lets a test see that an idle frame lays nothing out.
    static std::size_t rebuildCount();
};

} // namespace marnavo
