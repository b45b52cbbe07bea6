#include "engine/render/Damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string_view>

namespace marnavo {
namespace {

// When more than this share of the cells has changed, drawing the rest again costs less than drawing in parts.
constexpr float wholeShare = 0.6f;
// The rasteriser's rounding and the texture's filter reach a little beyond a quad's corners.
constexpr float bleed = 2;

struct Placed {
    const Texture* texture;
    const Rect* clip;
    const Quad* quad;
    // Its place in the order of drawing.
    std::size_t sequence;
    // Of the texture, the clip and the quad, so that a sort compares whole quads only where this is equal.
    std::size_t hash;
};

// Quads are the same when their bytes are: what reaches the driver is then the same, and a float that changes
// only its sign of zero counts as a change, which costs a redraw and never a wrong picture. Equal quads keep their
// order of drawing.
bool Before(const Placed& a, const Placed& b) {
    if (a.hash != b.hash)
        return a.hash < b.hash;
    if (a.texture != b.texture)
        return std::less<>()(a.texture, b.texture);
    if (const int clip = std::memcmp(a.clip, b.clip, sizeof(Rect)); clip != 0)
        return clip < 0;
    if (const int quad = std::memcmp(a.quad, b.quad, sizeof(Quad)); quad != 0)
        return quad < 0;
    return a.sequence < b.sequence;
}

bool Same(const Placed& a, const Placed& b) {
    return a.hash == b.hash && a.texture == b.texture && std::memcmp(a.clip, b.clip, sizeof(Rect)) == 0 &&
           std::memcmp(a.quad, b.quad, sizeof(Quad)) == 0;
}

std::size_t HashOf(const void* bytes, std::size_t size) {
    return std::hash<std::string_view>()({static_cast<const char*>(bytes), size});
}

// Kept from frame to frame, since a frame's lists hold thousands of quads.
struct Scratch {
    std::vector<Placed> old;
    std::vector<Placed> fresh;
    std::vector<std::size_t> wasDrawnAs;
    std::vector<const Placed*> inOrder;
};

Scratch& ScratchOfThisThread() {
    thread_local Scratch scratch;
    return scratch;
}

const std::vector<Placed>& Sorted(std::span<const DrawList::Batch> batches, std::vector<Placed>& quads) {
    static_assert(sizeof(Quad) == 4 * (4 * sizeof(float) + sizeof(Pixel)) && sizeof(Rect) == 4 * sizeof(float),
                  "quads and clips are compared by their bytes, which must hold no padding");
    quads.clear();
    for (const DrawList::Batch& batch : batches) {
        const Texture* const texture = batch.texture.get();
        const std::size_t shared = HashOf(&texture, sizeof texture) ^ HashOf(&batch.clip, sizeof(Rect)) * 31;
        for (const Quad& quad : batch.quads)
            quads.push_back({texture, &batch.clip, &quad, quads.size(), HashOf(&quad, sizeof(Quad)) ^ shared});
    }
    std::ranges::sort(quads, Before);
    return quads;
}

Rect BoundsOf(const Quad& quad, const Rect& clip) {
    Vec2 low = quad[0].position;
    Vec2 high = low;
    for (const Vertex& corner : quad) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    return Rect::Between(low - Vec2{bleed, bleed}, high + Vec2{bleed, bleed}).Intersection(clip);
}

Rect BoundsOf(const Placed& placed) {
    return BoundsOf(*placed.quad, *placed.clip);
}

// Which cells of the target have changed.
class Cells {
public:
    Cells(Vec2 targetSize, int cellSize)
        : _size(cellSize),
          _columns(static_cast<int>(std::ceil(targetSize.x / cellSize))),
          _rows(static_cast<int>(std::ceil(targetSize.y / cellSize))),
          _marked(static_cast<std::size_t>(std::max(_columns * _rows, 0))) {}

    void Mark(const Rect& rect) {
        if (rect.empty())
            return;
        const auto cell = [this](float at, int count) {
            return std::clamp(static_cast<int>(std::floor(at / static_cast<float>(_size))), 0, count - 1);
        };
        const int left = cell(rect.x, _columns);
        const int right = cell(std::nextafter(rect.max().x, rect.x), _columns);
        const int bottom = cell(rect.y, _rows);
        const int top = cell(std::nextafter(rect.max().y, rect.y), _rows);
        if (rect.max().x <= 0 || rect.max().y <= 0 || rect.x >= static_cast<float>(_columns * _size) ||
            rect.y >= static_cast<float>(_rows * _size))
            return;
        for (int row = bottom; row <= top; ++row)
            for (int column = left; column <= right; ++column)
                _marked[static_cast<std::size_t>(row * _columns + column)] = true;
    }

    std::size_t count() const { return static_cast<std::size_t>(std::ranges::count(_marked, true)); }
    std::size_t total() const { return _marked.size(); }

    // Runs of marked cells along each row, and a run that has the same ends as the one below it joins it.
    std::vector<Rect> Rectangles(Vec2 targetSize) const {
        std::vector<Rect> rectangles;
        std::vector<std::pair<std::size_t, Rect>>
            open; // the rectangles that reach the row below, by their first column
        for (int row = 0; row < _rows; ++row) {
            std::vector<std::pair<std::size_t, Rect>> reaching;
            for (int column = 0; column < _columns;) {
                if (!At(column, row)) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < _columns && At(column, row))
                    ++column;
                const Rect run =
                    Rect::Between({static_cast<float>(first * _size), static_cast<float>(row * _size)},
                                  {static_cast<float>(column * _size), static_cast<float>((row + 1) * _size)});
                const auto below = std::ranges::find_if(
                    open, [&](const auto& each) { return each.second.x == run.x && each.second.width == run.width; });
                if (below != open.end()) {
                    Rect grown = below->second;
                    grown.height += run.height;
                    reaching.emplace_back(below->first, grown);
                    open.erase(below);
                } else {
                    reaching.emplace_back(static_cast<std::size_t>(first), run);
                }
            }
            for (const auto& [first, ended] : open)
                rectangles.push_back(ended);
            open = std::move(reaching);
        }
        for (const auto& [first, ended] : open)
            rectangles.push_back(ended);
        const Rect target{0, 0, targetSize.x, targetSize.y};
        for (Rect& rectangle : rectangles)
            rectangle = rectangle.Intersection(target);
        return rectangles;
    }

private:
    bool At(int column, int row) const { return _marked[static_cast<std::size_t>(row * _columns + column)]; }

    int _size;
    int _columns;
    int _rows;
    std::vector<bool> _marked;
};

} // namespace

std::vector<Rect> Damage(std::span<const DrawList::Batch> before, std::span<const DrawList::Batch> now, Vec2 targetSize,
                         const std::function<bool(const Texture&)>& changed, int cellSize) {
    Cells cells(targetSize, cellSize);
    Scratch& scratch = ScratchOfThisThread();
    const std::vector<Placed>& old = Sorted(before, scratch.old);
    const std::vector<Placed>& fresh = Sorted(now, scratch.fresh);
    const auto markChanged = [&](std::span<const DrawList::Batch> batches) {
        for (const DrawList::Batch& batch : batches)
            if (batch.texture && changed(*batch.texture))
                for (const Quad& quad : batch.quads)
                    cells.Mark(BoundsOf(quad, batch.clip));
    };
    markChanged(before);
    markChanged(now);

    // Both are sorted, so a walk through them pairs the quads that stay.
    constexpr std::size_t none = -1;
    std::vector<std::size_t>& wasDrawnAs = scratch.wasDrawnAs;
    wasDrawnAs.assign(fresh.size(), none);
    std::vector<const Placed*>& inOrder = scratch.inOrder;
    inOrder.assign(fresh.size(), nullptr);
    for (std::size_t a = 0, b = 0; a < old.size() || b < fresh.size();) {
        if (b == fresh.size() || (a < old.size() && !Same(old[a], fresh[b]) && Before(old[a], fresh[b]))) {
            cells.Mark(BoundsOf(old[a++]));
            continue;
        }
        inOrder[fresh[b].sequence] = &fresh[b];
        if (a == old.size() || !Same(old[a], fresh[b])) {
            cells.Mark(BoundsOf(fresh[b++]));
        } else {
            wasDrawnAs[fresh[b++].sequence] = old[a++].sequence;
        }
    }
    // A quad that stays but is now drawn before one that it used to follow changes the picture where the two
    // overlap, which lies inside it.
    std::size_t latest = 0;
    for (std::size_t sequence = 0; sequence < fresh.size(); ++sequence) {
        if (wasDrawnAs[sequence] == none)
            continue;
        if (wasDrawnAs[sequence] < latest)
            cells.Mark(BoundsOf(*inOrder[sequence]));
        latest = std::max(latest, wasDrawnAs[sequence]);
    }

    const std::size_t marked = cells.count();
    if (marked == 0)
        return {};
    if (static_cast<float>(marked) > wholeShare * static_cast<float>(cells.total()))
        return {Rect{0, 0, targetSize.x, targetSize.y}};
    return cells.Rectangles(targetSize);
}

} // namespace marnavo
