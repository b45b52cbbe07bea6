#pragma once

#include "base/Math.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace marnavo {

class Drawable;
class Node;
struct Projection;

// The drawables by where the camera sees them, so that culling looks at those near the view and not at all that
// exist. Its cells lie in the plane of the camera's right and up axes, so that panning and zooming keep it; a view
// turned otherwise is culled by looking at everything. A drawable is placed by its node's position and by how far its
// picture reaches from there, measured whenever its node moves; one that reaches further than a couple of cells is
// looked at in every view. So a picture that grows a lot without moving may be missed at the edge of the view.
class CullingGrid {
public:
    static CullingGrid& instance();

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);

    // Every drawable that may show in the view, each once, in no particular order.
    void ForEachNear(const Projection& view, const std::function<void(Drawable&)>& visit);
    // Counts the drawables made, destroyed and moved, so that a cull can tell whether it is still current.
    std::uint64_t changes() const { return _changes; }

private:
    static constexpr std::uint32_t nowhere = ~std::uint32_t{0};

    struct Cell {
        std::vector<Drawable*> members;
    };

    static void NodeMoved(Node& node);
    void Place(Drawable& drawable);
    void Unplace(Drawable& drawable);
    void Wait(Drawable& drawable);
    void PlaceWaiting();
    float ReachOf(const Drawable& drawable) const;
    std::int64_t KeyOf(Vec2 at) const;
    Vec2 OnPlane(Vec3 point) const { return {point.Dot(_right), point.Dot(_up)}; }

    Vec3 _right;
    Vec3 _up;
    bool _hasAxes = false;
    std::unordered_map<std::int64_t, Cell> _cells;
    // Those that reach too far for a cell.
    std::vector<Drawable*> _wide;
    // New, or moved since they were placed.
    std::vector<Drawable*> _waiting;
    // Those that showed nothing when they were placed.
    std::vector<Drawable*> _unmeasured;
    std::size_t _count = 0;
    std::uint64_t _changes = 0;
    // The furthest that anything in a cell reaches.
    float _margin = 0;
};

} // namespace marnavo
