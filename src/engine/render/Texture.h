#pragma once

#include "engine/render/Bitmap.h"

#include <functional>
#include <memory>
#include <optional>

namespace marnavo {

class Texture;

// Holds copies of textures' pixels elsewhere, as a renderer does on the graphics card.
class TextureKeeper {
public:
    virtual ~TextureKeeper() = default;
    // Empty when it has no current copy of that texture. Pixels outside the picture come out transparent.
    virtual std::optional<Bitmap> ReadBack(const Texture& texture, int x, int y, int width, int height) = 0;
};

// A picture that can be drawn. It belongs to no renderer, so it outlives windows and restarts; the renderer copies it
// to the graphics card when it is first drawn. Always owned by a `shared_ptr`.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(Bitmap bitmap);
    // `load` runs when the pixels are first needed, which in a game without a window may be never, and again whenever
    // they are needed after `Release`.
    explicit Texture(std::function<Bitmap()> load);

    // Runs the load on the dispatcher's pool from now on, so that the pixels are ready, or nearly, when first needed.
    // Only for a load that touches nothing but what it holds. Does nothing while the pixels are there or on their way.
    void LoadInBackground() const;

    // False while a load in the background is under way.
    bool ready() const;
    // Waits for a load in the background that is still under way.
    const Bitmap& bitmap() const;
    // A rectangle of the pixels, as `Bitmap::Cropped` gives it. While they are let go it comes from the keeper's copy,
    // so that a small part does not make the whole picture again.
    Bitmap Cropped(int x, int y, int width, int height) const;
    // Changes made through the result, even of the size, show from the next frame on. The pixels are then kept for
    // good, since they can no longer be made again.
    Bitmap& Edit();
    // Counts the calls of `Edit`.
    unsigned revision() const { return _revision; }

    // Lets the pixels go when they can be made again, once `keeper` holds a copy of them.
    void Release(std::weak_ptr<TextureKeeper> keeper) const;

private:
    struct Loading;

    void TakeLoaded() const;

    mutable std::optional<Bitmap> _bitmap;
    std::function<Bitmap()> _load;
    mutable std::weak_ptr<TextureKeeper> _keeper;
    mutable std::shared_ptr<Loading> _loading;
    unsigned _revision = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

} // namespace marnavo
