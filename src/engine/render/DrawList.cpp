#include "engine/render/DrawList.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace marnavo {

void DrawList::Reset(Vec2 targetSize) {
    _quads.clear();
    _batches.clear();
    _clips.assign(1, {0, 0, targetSize.x, targetSize.y});
}

DrawList::Batch& DrawList::BatchFor(const Texture* texture) {
    if (_batches.empty() || _batches.back().texture.get() != texture || _batches.back().clip != clip())
        _batches.push_back({texture ? texture->shared_from_this() : nullptr, clip(), _quads.size(), 0});
    return _batches.back();
}

void DrawList::AddQuad(const Texture* texture, const Quad& quad) {
    ++BatchFor(texture).quadCount;
    _quads.push_back(quad);
}

void DrawList::AddTriangle(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c) {
    AddQuad(texture, {a, b, c, c});
}

void DrawList::AddRect(const Texture* texture, const Rect& rect, const Rect& texels, const Affine& toPixels,
                       Pixel color) {
    if (color.a == 0 || !toPixels.MapBounds(rect).Overlaps(clip()))
        return;
    const Vec2 corner = toPixels.MapPoint({rect.x, rect.y});
    const Vec2 across = toPixels.xAxis * rect.width;
    const Vec2 up = toPixels.yAxis * rect.height;
    const float right = texels.x + texels.width;
    const float bottom = texels.y + texels.height;
    AddQuad(texture, {{{corner, {texels.x, bottom}, color},
                       {corner + across, {right, bottom}, color},
                       {corner + across + up, {right, texels.y}, color},
                       {corner + up, {texels.x, texels.y}, color}}});
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& toPixels, Pixel color) {
    AddRect(sprite.texture.get(), sprite.bounds(), sprite.texels, toPixels, color);
}

void DrawList::PushClip(const Rect& rect) {
    _clips.push_back(clip().Intersection(rect));
}

void DrawList::PopClip() {
    if (_clips.size() > 1)
        _clips.pop_back();
}

} // namespace marnavo
