/*
 * Builds sprites from pixels or from encoded bytes, and derives the grey and silhouette variants
 * from an existing one. A variant's geometry is worked out at once, while its pixels wait in a
 * load function until its texture needs them. The variants are cached without a lock, so calls for
 * one sprite must not overlap.
 */
#include "engine/render/Sprite.h"

#include "engine/render/BitmapFilters.h"
#include "engine/render/Texture.h"

namespace marnavo {
namespace {

constexpr int silhouetteRadius = 5;

// The sprite's pixels alone, in the middle of a transparent margin.
Bitmap Isolate(const Texture& texture, const Rect& texels, int margin) {
    const int width = static_cast<int>(texels.width);
    const int height = static_cast<int>(texels.height);
    // The first crop cuts away neighbours in a shared texture; the second adds the empty margin. A
    // single larger crop would bring those neighbours into it.
    return texture.Cropped(static_cast<int>(texels.x), static_cast<int>(texels.y), width, height)
        .Cropped(-margin, -margin, width + 2 * margin, height + 2 * margin);
}

std::shared_ptr<Sprite> Derive(const Sprite& source, int margin, void (*filter)(Bitmap&)) {
    const auto rim = static_cast<float>(margin);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = source.name;
    sprite->border = source.border;
    sprite->pixelsPerUnit = source.pixelsPerUnit;
    sprite->texels = {0, 0, source.texels.width + 2 * rim, source.texels.height + 2 * rim};
    // The pivot stays on the same picture point. With a width of 88, a margin of 6 and pivot x 0,
    // it becomes 6 / 100 = 0.06.
    sprite->pivot = {(source.pivot.x * source.texels.width + rim) / sprite->texels.width,
                     (source.pivot.y * source.texels.height + rim) / sprite->texels.height};
    // Captures the texture and rectangle by value, not the source sprite, which may be gone when
    // this runs.
    sprite->texture = std::make_shared<Texture>([texture = source.texture, texels = source.texels, margin, filter] {
        Bitmap bitmap = Isolate(*texture, texels, margin);
        filter(bitmap);
        return bitmap;
    });
    return sprite;
}

} // namespace

SpritePtr Sprite::FromBitmap(Bitmap bitmap, Vec2 pivot, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    // Read before the bitmap is moved into the texture.
    sprite->texels = {0, 0, static_cast<float>(bitmap.width()), static_cast<float>(bitmap.height())};
    sprite->texture = std::make_shared<Texture>(std::move(bitmap));
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

SpritePtr Sprite::FromPicture(std::string bytes, int largestSide, Vec2 pivot) {
    // Decoded here only to reject bad bytes and learn the size; these pixels are dropped on
    // return.
    const auto decoded = Bitmap::Decode(bytes, largestSide);
    if (!decoded)
        return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->texels = {0, 0, static_cast<float>(decoded->width()), static_cast<float>(decoded->height())};
    sprite->texture = std::make_shared<Texture>(
        [bytes = std::move(bytes), largestSide] { return Bitmap::Decode(bytes, largestSide).value_or(Bitmap()); });
    sprite->pivot = pivot;
    return sprite;
}

const SpritePtr& Sprite::grey() const {
    if (!_grey)
        _grey = Derive(*this, 0, RemoveColor);
    return _grey;
}

const SpritePtr& Sprite::silhouette() const {
    // The margin is 6, one pixel beyond the radius, so a 20 by 10 sprite gets a 32 by 22 texture.
    if (!_silhouette)
        _silhouette = Derive(*this, silhouetteRadius + 1,
                             [](Bitmap& bitmap) { bitmap = SilhouetteOf(bitmap, silhouetteRadius); });
    return _silhouette;
}

} // namespace marnavo
