#pragma once

#include "engine/render/Sprite.h"
#include "engine/widgets/Graphic.h"

namespace marnavo {

// A sprite, or a plain rectangle until it is first given one.
class Image : public Graphic {
public:
    // A sprite with a border keeps its corners; one that is `filled` shows only a part, from one side.
    enum class Type { sliced, filled };
    enum class FillOrigin { left, right, bottom, top };

    Image() = default;
    explicit Image(SpritePtr sprite) { SetSprite(std::move(sprite)); }

    Type type = Type::sliced;
    // As large as fits, centred, in the sprite's proportions.
    bool keepsProportions = false;
    bool grey = false;
    float filledShare = 1;
    FillOrigin fillOrigin = FillOrigin::left;

    const SpritePtr& sprite() const { return picture; }
    // Null shows nothing.
    void SetSprite(SpritePtr value);
    // In canvas units.
    Vec2 nativeSize() const;
    void SetNativeSize();

    void Draw(const Paint& paint) const override;

private:
    void DrawFilled(const Paint& paint, const Sprite& shown, Rect area) const;

    SpritePtr picture;
    bool isPlain = true;
};

} // namespace marnavo
