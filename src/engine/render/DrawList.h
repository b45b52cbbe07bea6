#pragma once

#include "engine/render/Affine.h"
#include "engine/render/Bitmap.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace marnavo {

class Sprite;
class Texture;

struct Vertex {
    // In pixels from the target's bottom left corner.
    Vec2 position;
    // In pixels from the texture's top left corner, so it stays right when the texture grows.
    Vec2 texel;
    Pixel color;

    bool operator==(const Vertex&) const = default;
};

// Its corners in order around it.
using Quad = std::array<Vertex, 4>;

// What one frame shows, from back to front. A quad joins a recent draw call with its texture and clip when
// nothing added since lies under it, so the pictures and the texts of a list take a few calls and not two a row.
// A null texture fills with the colour alone.
class DrawList {
public:
    struct Batch {
        std::shared_ptr<const Texture> texture;
        Rect clip;
        std::vector<Quad> quads;
        // Around the quads.
        Rect bounds;

        // The same picture, leaving aside what the texture holds.
        bool operator==(const Batch& other) const {
            return texture == other.texture && clip == other.clip && quads == other.quads;
        }
    };

    explicit DrawList(Vec2 targetSize = {0, 0}) { Reset(targetSize); }

    // Empties the list and keeps its memory.
    void Reset(Vec2 targetSize);

    void AddQuad(const Texture* texture, const Quad& quad);
    // Shows `texels` upright in `rect`, which `toPixels` places on the target. Left out when it lies outside the clip.
    void AddRect(const Texture* texture, const Rect& rect, const Rect& texels, const Affine& toPixels, Pixel color);
    // `toPixels` takes the sprite's units, with its pivot at the origin.
    void AddSprite(const Sprite& sprite, const Affine& toPixels, Pixel color);

    // Limits what follows to the part of the current clip that lies in `rect`.
    void PushClip(const Rect& rect);
    void PopClip();
    const Rect& clip() const { return _clips.back(); }

    Vec2 targetSize() const { return {_clips.front().width, _clips.front().height}; }
    std::span<const Batch> batches() const { return {_batches.data(), _batchCount}; }
    std::size_t quadCount() const;

private:
    void Add(const Texture* texture, const Quad& quad, const Rect& bounds);
    Batch& BatchFor(const Texture* texture, const Rect& bounds);

    // Those beyond the count are spare, and kept for their memory.
    std::vector<Batch> _batches;
    std::size_t _batchCount = 0;
    std::vector<Rect> _clips;
};

} // namespace marnavo
