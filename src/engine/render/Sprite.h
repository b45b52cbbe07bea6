#pragma once

#include "base/Math.h"

#include <memory>
#include <string>

namespace marnavo {

class Bitmap;
class Texture;
class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

// The rim of a nine-slice, in pixels.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

// A rectangle of a texture, with its pivot and its scale.
class Sprite {
public:
    // A sprite that covers the whole picture.
    static SpritePtr FromBitmap(Bitmap bitmap, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    // A whole picture in a file's bytes, or null when they hold none or one with a side above `largestSide`. Only the
    // bytes are kept: the pixels are decoded when first drawn, and let go once the renderer has its copy.
    static SpritePtr FromPicture(std::string bytes, int largestSide, Vec2 pivot = {0.5f, 0.5f});

    Vec2 size() const { return {texels.width, texels.height}; }
    // In units, with the pivot at the origin.
    Rect bounds() const {
        const float width = texels.width / pixelsPerUnit;
        const float height = texels.height / pixelsPerUnit;
        return {-pivot.x * width, -pivot.y * height, width, height};
    }

    // Both variants are made once, each on a small texture of its own.
    const SpritePtr& grey() const;
    // White, and a few pixels larger all round.
    const SpritePtr& silhouette() const;

    std::string name;
    std::shared_ptr<const Texture> texture;
    // In pixels from the texture's top left corner.
    Rect texels;
    // A fraction of the size, from the bottom left corner.
    Vec2 pivot{0.5f, 0.5f};
    SpriteBorder border;
    float pixelsPerUnit = 100;

private:
    mutable SpritePtr _grey;
    mutable SpritePtr _silhouette;
};

} // namespace marnavo
