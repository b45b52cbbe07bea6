/*
 * Collects the running drawables that a projection shows, then announces and draws them. `Cull`
 * fills two parallel lists and must come first; `MarkVisible` and `Draw` work from its result.
 * Only the small ranks are sorted, and each finds its drawable by index.
 */
#include "engine/render/WorldView.h"

#include "engine/render/Camera.h"
#include "engine/render/CullingGrid.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"

#include <tuple>
#include <utility>

namespace marnavo {

void WorldView::Cull(const Projection& view) {
    const Rect target = Rect::Between({}, view.targetSize);
    _seen.clear();
    _ranks.clear();
    CullingGrid::instance().ForEachNear(view, [&](Drawable& drawable) {
        if (!drawable.running())
            return;
        const Affine toPixels = drawable.Place(view);
        const Rect box = toPixels.MapBounds(drawable.bounds());
        // One that shows nothing yet counts as seen where it stands, so that it is animated into showing something.
        if (!box.Overlaps(target) && !target.Contains(toPixels.origin))
            return;
        const float depth = view.DepthOf(drawable.node().position());
        // The layer fills the upper half, so it outweighs any 32-bit order: layer 1 with order -5
        // gives 4294967291, above layer 0 with order 2147483647. A NaN depth would break the
        // sort's ordering, so it becomes 0.
        _ranks.push_back({.layerAndOrder = drawable._layerRank * (std::int64_t{1} << 32) + drawable._order,
                          .nearness = std::isnan(depth) ? 0 : -depth,
                          .serial = drawable._serial,
                          .index = static_cast<std::uint32_t>(_seen.size())});
        _seen.push_back({&drawable, toPixels});
    });
}

// If the mark goes from 7 to 8, a drawable marked 7 was shown last time and hears nothing; one
// marked 5 is told that it became visible.
void WorldView::MarkVisible() const {
    const std::uint32_t before = Drawable::shownMark++;
    for (const Seen& seen : _seen)
        if (std::exchange(seen.drawable->_shownInMark, Drawable::shownMark) != before)
            seen.drawable->OnBecameVisible();
}

void WorldView::Draw(DrawList& list) {
    // Greater depth comes first within a layer and order, and the serial settles ties so that
    // equal drawables do not flicker.
    std::ranges::sort(_ranks, [](const Rank& a, const Rank& b) {
        return std::tie(a.layerAndOrder, a.nearness, a.serial) < std::tie(b.layerAndOrder, b.nearness, b.serial);
    });
    for (const Rank& rank : _ranks) {
        const Seen& seen = _seen[rank.index];
        seen.drawable->Draw(list, seen.toPixels);
    }
}

} // namespace marnavo
