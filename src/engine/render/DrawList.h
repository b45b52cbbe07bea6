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
};

// Its corners in order around it.
using Quad = std::array<Vertex, 4>;

// What one frame shows, from back to front. Neighbours with the same texture and clip share a draw call.
// A null texture fills with the colour alone.
class DrawList {
public:
    struct Batch {
        std::shared_ptr<const Texture> texture;
        Rect clip;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
    };

    explicit DrawList(Vec2 targetSize = {0, 0}) { Reset(targetSize); }

    // Empties the list and keeps its memory.
    void Reset(Vec2 targetSize);

    void AddQuad(const Texture* texture, const Quad& quad);
    void AddTriangle(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c);
    // Shows `texels` upright in `rect`, which `toPixels` places on the target. Left out when it lies outside the clip.
    void AddRect(const Texture* texture, const Rect& rect, const Rect& texels, const Affine& toPixels, Pixel color);
    // `toPixels` takes the sprite's units, with its pivot at the origin.
    void AddSprite(const Sprite& sprite, const Affine& toPixels, Pixel color);

    // Limits what follows to the part of the current clip that lies in `rect`.
    void PushClip(const Rect& rect);
    void PopClip();
    const Rect& clip() const { return _clips.back(); }

    Vec2 targetSize() const { return {_clips.front().width, _clips.front().height}; }
    std::span<const Quad> quads() const { return _quads; }
    std::span<const Batch> batches() const { return _batches; }

private:
    Batch& BatchFor(const Texture* texture);

    std::vector<Quad> _quads;
    std::vector<Batch> _batches;
    std::vector<Rect> _clips;
};

} // namespace marnavo
