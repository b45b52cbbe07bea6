/*
 * Draws a sprite into its node's rectangle, or an untextured rectangle before one is set. Draw
 * picks the normal or grey sprite and the area, and hands both to DrawSliced or DrawFilled, which
 * match parts of the area to texels.
 */
#include "engine/widgets/Image.h"

#include "engine/render/DrawList.h"

namespace marnavo {
namespace {

float UnitsPerTexel(const Sprite& sprite) {
    return 100 / sprite.pixelsPerUnit;
}

// The tighter side decides: a 50 by 50 sprite in a 200 by 100 area is scaled by min(4, 2) = 2, to
// 100 by 100.
Rect Fitted(const Rect& area, Vec2 proportions) {
    const Vec2 size = proportions * std::min(area.width / proportions.x, area.height / proportions.y);
    return Rect::Between(area.center() - size / 2, area.center() + size / 2);
}

void DrawSliced(const Paint& paint, const Sprite& sprite, const Rect& area) {
    const SpriteBorder& rim = sprite.border;
    // Corners that do not fit shrink together, and so keep their shape.
    float scale = UnitsPerTexel(sprite);
    // With borders of 20 and 20 in a width of 30, the scale drops to 0.75 and the corners take 15
    // each. The middle column is then empty and is skipped below.
    if (rim.left + rim.right > 0)
        scale = std::min(scale, area.width / (rim.left + rim.right));
    if (rim.bottom + rim.top > 0)
        scale = std::min(scale, area.height / (rim.bottom + rim.top));

    const Rect& texels = sprite.texels;
    const float xs[] = {area.x, area.x + rim.left * scale, area.max().x - rim.right * scale, area.max().x};
    // Runs from the top down while vs runs upwards in value, because texel rows count from the
    // top. Row 0 is the top strip in both.
    const float ys[] = {area.max().y, area.max().y - rim.top * scale, area.y + rim.bottom * scale, area.y};
    const float us[] = {texels.x, texels.x + rim.left, texels.max().x - rim.right, texels.max().x};
    const float vs[] = {texels.y, texels.y + rim.top, texels.max().y - rim.bottom, texels.max().y};
    const Pixel color = Pixel::From(paint.color);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect piece = Rect::Between({xs[column], ys[row + 1]}, {xs[column + 1], ys[row]});
            if (!piece.empty())
                paint.list.AddRect(sprite.texture.get(), piece,
                                   Rect::Between({us[column], vs[row]}, {us[column + 1], vs[row + 1]}), paint.toPixels,
                                   color);
        }
    }
}

} // namespace

void Image::SetSprite(SpritePtr value) {
    picture = std::move(value);
    isPlain = false;
}

Vec2 Image::nativeSize() const {
    return picture ? picture->size() * UnitsPerTexel(*picture) : Vec2();
}

void Image::SetNativeSize() {
    if (picture)
        RectOf(node()).SetSize(nativeSize());
}

void Image::Draw(const Paint& paint) const {
    if (isPlain)
        paint.list.AddRect(nullptr, paint.rect, {}, paint.toPixels, Pixel::From(paint.color));
    if (!picture || paint.rect.empty())
        return;

    // Either flag is enough for the grey sprite.
    const Sprite& shown = grey || paint.grey ? *picture->grey() : *picture;
    const Rect area = keepsProportions ? Fitted(paint.rect, shown.size()) : paint.rect;
    if (type == Type::filled)
        DrawFilled(paint, shown, area);
    else
        DrawSliced(paint, shown, area);
}

void Image::DrawFilled(const Paint& paint, const Sprite& shown, Rect area) const {
    Rect texels = shown.texels;
    // Moves the start before cutting the length, which it needs whole: start 10, length 100 and
    // amount 0.25 on the far side give start 85, length 25.
    const auto keep = [amount = Clamp01(filledShare)](float& start, float& length, bool farSide) {
        start += farSide ? length * (1 - amount) : 0;
        length *= amount;
    };
    if (fillOrigin == FillOrigin::left || fillOrigin == FillOrigin::right) {
        keep(area.x, area.width, fillOrigin == FillOrigin::right);
        keep(texels.x, texels.width, fillOrigin == FillOrigin::right);
    } else {
        keep(area.y, area.height, fillOrigin == FillOrigin::top);
        // The far side is the opposite one from the area's, since texels count downwards.
        keep(texels.y, texels.height, fillOrigin == FillOrigin::bottom);
    }
    paint.list.AddRect(shown.texture.get(), area, texels, paint.toPixels, Pixel::From(paint.color));
}

} // namespace marnavo
