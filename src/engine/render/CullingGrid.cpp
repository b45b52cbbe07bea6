/*
 * Sorts drawables into square cells of the camera's plane, so that a view need not visit them all.
 * New and moved ones gather in a waiting list until ForEachNear, called with a view along the
 * grid's axes, measures them and puts each into a cell or the wide list. It then walks the wide
 * list and the cells that the widened view touches. Each drawable stores its own slot, which makes
 * removal a swap with the last. The axes come from the first view and hold until no drawable is
 * left.
 */
#include "engine/render/CullingGrid.h"

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace marnavo {
namespace {

// In world units across the view: a few buildings.
constexpr float cellSize = 2;
// A picture that reaches further from its node than this, such as a piece of the ground, is in every view's list.
constexpr float wideReach = 4;

bool Near(Vec3 a, Vec3 b) {
    return (a - b).length() < 1e-4f;
}

} // namespace

CullingGrid& CullingGrid::instance() {
    [[clang::no_destroy]] static CullingGrid grid;
    return grid;
}

// Measures nothing yet, as the axes that cells depend on are unknown before the first view.
void CullingGrid::Add(Drawable& drawable) {
    ++_count;
    Wait(drawable);
    Node::placementChanged = &NodeMoved;
}

void CullingGrid::Remove(Drawable& drawable) {
    ++_changes;
    // Must come before the clearing below: it looks the cell up with at, which throws when the
    // cell is gone.
    Unplace(drawable);
    std::erase(_unmeasured, &drawable);
    if (const std::uint32_t slot = std::exchange(drawable._waitingSlot, nowhere); slot != nowhere) {
        Drawable* last = _waiting.back();
        _waiting[slot] = last;
        last->_waitingSlot = last == &drawable ? nowhere : slot;
        _waiting.pop_back();
    }
    // A new world may look another way.
    if (--_count == 0) {
        _cells.clear();
        _wide.clear();
        _margin = 0;
        _hasAxes = false;
    }
}

void CullingGrid::NodeMoved(Node& node) {
    for (const auto& component : node.components())
        if (auto* drawable = dynamic_cast<Drawable*>(component.get()))
            instance().Wait(*drawable);
}

void CullingGrid::Wait(Drawable& drawable) {
    ++_changes;
    if (drawable._waitingSlot != nowhere)
        return;
    drawable._waitingSlot = static_cast<std::uint32_t>(_waiting.size());
    _waiting.push_back(&drawable);
}

void CullingGrid::PlaceWaiting() {
    // The list is emptied first because Place fills it again with those that still show nothing.
    for (Drawable* drawable : std::exchange(_unmeasured, {}))
        Wait(*drawable);
    for (Drawable* drawable : _waiting) {
        drawable->_waitingSlot = nowhere;
        Place(*drawable);
    }
    _waiting.clear();
}

float CullingGrid::ReachOf(const Drawable& drawable) const {
    const Rect bounds = drawable.bounds();
    const Vec3 scale = drawable.node().worldScale();
    const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    const float across = std::max(std::abs(bounds.x), std::abs(bounds.max().x));
    const float up = std::max(std::abs(bounds.y), std::abs(bounds.max().y));
    // Lying in its node's plane, a picture is turned and foreshortened by the node, so its sides are added.
    return (drawable.facesCamera ? std::hypot(across, up) : across + up) * largest;
}

// The column takes the upper 32 bits and the row the lower. Floor, unlike a plain cast, keeps the
// cells around zero apart: at -0.5 gives -1, at 0.5 gives 0.
std::int64_t CullingGrid::KeyOf(Vec2 at) const {
    const auto column = static_cast<std::int64_t>(std::floor(at.x / cellSize));
    const auto row = static_cast<std::int64_t>(std::floor(at.y / cellSize));
    return column * (std::int64_t{1} << 32) + static_cast<std::uint32_t>(row);
}

void CullingGrid::Place(Drawable& drawable) {
    Unplace(drawable);
    drawable.node().WatchPlacement();
    const float reach = ReachOf(drawable);
    // One that shows nothing yet may soon show something where it stands, without moving: it is measured again.
    const bool empty = drawable.bounds().empty();
    if (empty)
        _unmeasured.push_back(&drawable);
    // The negation also sends a reach that is not a number to the wide list.
    if (empty || !(reach <= wideReach)) {
        drawable._inWide = true;
        drawable._slot = static_cast<std::uint32_t>(_wide.size());
        _wide.push_back(&drawable);
        return;
    }
    // Grows only, until the last drawable goes, so it may exceed the reach of those now in cells
    // but never falls short.
    _margin = std::max(_margin, reach);
    drawable._inWide = false;
    drawable._cell = KeyOf(OnPlane(drawable.node().position()));
    std::vector<Drawable*>& members = _cells[drawable._cell].members;
    drawable._slot = static_cast<std::uint32_t>(members.size());
    members.push_back(&drawable);
}

void CullingGrid::Unplace(Drawable& drawable) {
    const std::uint32_t slot = std::exchange(drawable._slot, nowhere);
    if (slot == nowhere)
        return;
    // Relies on the cell that Place stored, since the node may have moved and KeyOf would then
    // give another.
    std::vector<Drawable*>& members = drawable._inWide ? _wide : _cells.at(drawable._cell).members;
    Drawable* last = members.back();
    members[slot] = last;
    if (last != &drawable)
        last->_slot = slot;
    members.pop_back();
}

void CullingGrid::ForEachNear(const Projection& view, const std::function<void(Drawable&)>& visit) {
    // Has to precede PlaceWaiting, whose keys are taken along these axes.
    if (!_hasAxes) {
        _right = view.eye.right;
        _up = view.eye.up;
        _hasAxes = true;
    }
    if (!Near(view.eye.right, _right) || !Near(view.eye.up, _up)) {
        Drawable::ForEach(visit);
        return;
    }
    PlaceWaiting();
    for (Drawable* drawable : _wide)
        visit(*drawable);

    const Vec2 middle = OnPlane(view.eye.origin);
    // Cells know only where nodes stand, so the view is widened by the margin: half a height of 5
    // and a margin of 3 reach 8, which around 0 covers rows -4 to 4.
    const Vec2 half = view.targetSize / (2 * view.pixelsPerUnit) + Vec2{_margin, _margin};
    const auto first = [](float at) { return static_cast<std::int64_t>(std::floor(at / cellSize)); };
    const std::int64_t left = first(middle.x - half.x);
    const std::int64_t right = first(middle.x + half.x);
    const std::int64_t bottom = first(middle.y - half.y);
    const std::int64_t top = first(middle.y + half.y);
    const auto visitAll = [&](const Cell& cell) {
        for (Drawable* drawable : cell.members)
            visit(*drawable);
    };
    // A view much larger than the city looks through the cells that there are.
    if (static_cast<double>(right - left + 1) * static_cast<double>(top - bottom + 1) >
        static_cast<double>(_cells.size())) {
        for (const auto& [key, cell] : _cells) {
            // Undoes KeyOf for negative cells too: column -1 and row -1 make the key -1, whose
            // shift gives -1 and whose lower bits, read as signed, give -1.
            const std::int64_t column = key >> 32;
            const auto row = static_cast<std::int32_t>(static_cast<std::uint32_t>(key & 0xFFFFFFFF));
            if (column >= left && column <= right && row >= bottom && row <= top)
                visitAll(cell);
        }
        return;
    }
    for (std::int64_t column = left; column <= right; ++column)
        for (std::int64_t row = bottom; row <= top; ++row)
            if (const auto found = _cells.find(column * (std::int64_t{1} << 32) + static_cast<std::uint32_t>(row));
                found != _cells.end())
                visitAll(found->second);
}

} // namespace marnavo
