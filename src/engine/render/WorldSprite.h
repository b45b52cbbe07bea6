#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace marnavo {

// One sprite in the world, with its pivot on the node.
class WorldSprite : public Drawable {
public:
    explicit WorldSprite(SpritePtr sprite = {}) : sprite(std::move(sprite)) {}

    SpritePtr sprite;
    Color color;
    bool mirrored = false;
    bool grey = false;

    Rect bounds() const override;
    void Draw(DrawList& list, const Affine& toPixels) const override;

private:
    Affine mirroring() const { return Affine::Scaling(mirrored ? -1 : 1, 1); }
};

} // namespace marnavo
