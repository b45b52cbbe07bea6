/*
 * Gathers quads into batches, each with one texture and one clip. Whatever is added ends in Add,
 * which has BatchFor pick or open a batch and then grows that batch's bounds. A batch copies the
 * current clip when it opens, so a later push or pop leaves it as it was.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace marnavo {
namespace {

constexpr std::size_t batchesLookedBack = 4;

Rect Union(const Rect& a, const Rect& b) {
    return Rect::Between({std::min(a.x, b.x), std::min(a.y, b.y)},
                         {std::max(a.max().x, b.max().x), std::max(a.max().y, b.max().y)});
}

} // namespace

void DrawList::Reset(Vec2 targetSize) {
    for (; _batchCount > 0; --_batchCount) {
        // The texture is let go at once, since a spare batch may wait long for its next use, while
        // the cleared quads keep their capacity.
        _batches[_batchCount - 1].texture.reset();
        _batches[_batchCount - 1].quads.clear();
    }
    // The lowest clip is the whole target, and targetSize() reads the size back from it.
    _clips.assign(1, {0, 0, targetSize.x, targetSize.y});
}

std::size_t DrawList::quadCount() const {
    std::size_t count = 0;
    for (const Batch& batch : batches())
        count += batch.quads.size();
    return count;
}

DrawList::Batch& DrawList::BatchFor(const Texture* texture, const Rect& bounds) {
    // Joining an older batch draws the quad beneath all batches after it, so the walk from the
    // newest back ends at the first that it might overlap. With batches A and then B, a quad that
    // matches A joins it only where B's bounds miss the quad.
    for (std::size_t back = 1; back <= std::min(_batchCount, batchesLookedBack); ++back) {
        Batch& recent = _batches[_batchCount - back];
        if (recent.texture.get() == texture && recent.clip == clip())
            return recent;
        if (recent.bounds.Overlaps(bounds))
            break;
    }

    if (_batchCount == _batches.size())
        _batches.emplace_back();
    Batch& fresh = _batches[_batchCount++];
    fresh.texture = texture ? texture->shared_from_this() : nullptr;
    fresh.clip = clip();
    // Set anew, since a spare batch still has the bounds of its last use.
    fresh.bounds = bounds;
    return fresh;
}

void DrawList::Add(const Texture* texture, const Quad& quad, const Rect& bounds) {
    Batch& batch = BatchFor(texture, bounds);
    batch.bounds = Union(batch.bounds, bounds);
    batch.quads.push_back(quad);
}

void DrawList::AddQuad(const Texture* texture, const Quad& quad) {
    Rect bounds = Rect::Between(quad[0].position, quad[0].position);
    for (const Vertex& corner : quad)
        bounds = Union(bounds, Rect::Between(corner.position, corner.position));
    Add(texture, quad, bounds);
}

void DrawList::AddRect(const Texture* texture, const Rect& rect, const Rect& texels, const Affine& toPixels,
                       Pixel color) {
    const Rect bounds = toPixels.MapBounds(rect);
    if (color.a == 0 || !bounds.Overlaps(clip()))
        return;
    const Vec2 corner = toPixels.MapPoint({rect.x, rect.y});
    const Vec2 across = toPixels.xAxis * rect.width;
    const Vec2 up = toPixels.yAxis * rect.height;
    // Texels count downwards and the target upwards, so the rectangle's lower corners take the
    // larger texel y: with y 10 and height 20, they get 30 and the upper ones 10.
    const float right = texels.x + texels.width;
    const float bottom = texels.y + texels.height;
    Add(texture,
        {{{corner, {texels.x, bottom}, color},
          {corner + across, {right, bottom}, color},
          {corner + across + up, {right, texels.y}, color},
          {corner + up, {texels.x, texels.y}, color}}},
        bounds);
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& toPixels, Pixel color) {
    AddRect(sprite.texture.get(), sprite.bounds(), sprite.texels, toPixels, color);
}

void DrawList::PushClip(const Rect& rect) {
    _clips.push_back(clip().Intersection(rect));
}

// The whole-target clip stays even when pops outnumber pushes, since clip() and targetSize() need
// one.
void DrawList::PopClip() {
    if (_clips.size() > 1)
        _clips.pop_back();
}

} // namespace marnavo
