/*
 * Applies the same mirroring to a sprite's bounds and to its drawing, so both cover the same
 * place; without a sprite nothing is drawn.
 */
#include "engine/render/WorldSprite.h"

#include "engine/render/DrawList.h"

namespace marnavo {

Rect WorldSprite::bounds() const {
    return sprite ? mirroring().MapBounds(sprite->bounds()) : Rect();
}

void WorldSprite::Draw(DrawList& list, const Affine& toPixels) const {
    if (sprite)
        list.AddSprite(grey ? *sprite->grey() : *sprite, toPixels * mirroring(), Pixel::From(color));
}

} // namespace marnavo
