#pragma once

#include "engine/render/Affine.h"

#include <vector>

namespace marnavo {

class Drawable;
class DrawList;
struct Projection;

// The drawables that one projection shows.
class WorldView {
public:
    void Cull(const Projection& view);
    // Tells every drawable whether the last `Cull` found it.
    void MarkVisible() const;
    // Draws what the last `Cull` found. No drawable may have been destroyed since.
    void Draw(DrawList& list);

private:
    struct Seen {
        Drawable* drawable;
        Affine toPixels;
    };

    // Small, because these are what is sorted.
    struct Rank {
        std::int64_t layerAndOrder;
        float nearness;
        std::uint32_t serial;
        std::uint32_t index;
    };

    std::vector<Seen> _seen;
    std::vector<Rank> _ranks;
};

} // namespace marnavo
