#pragma once

#include "engine/render/Bitmap.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace marnavo {

class Texture;

// Holds copies of textures' pixels elsewhere, as a renderer does on the graphics card.
class TextureKeeper {
public:
    virtual ~TextureKeeper() = default;
    // Empty when it has no current copy of that texture. Pixels outside the picture come out transparent.
    virtual std::optional<Bitmap> ReadBack(const Texture& texture, int x, int y, int width, int height) = 0;
    // Begins its copy now, ahead of the texture's first draw. One that the next frame shows is `needed`, and waits for
    // none of those made ahead.
    virtual void Prepare(const std::shared_ptr<const Texture>& texture, bool needed) = 0;
    // Lets its copy go.
    virtual void Forget(const Texture& texture) = 0;
};

// Rows of a large picture from `top` down, as wide as the picture.
struct TextureRows {
    int top = 0;
    Bitmap pixels;
    // Or, in place of the pixels, that many rows as compressed blocks (engine/render/BlockCompression.h); `top` is then
    // a block's.
    std::vector<std::uint8_t> blocks;
    int blockRows = 0;
    // The last rows that one `PixelBands::Make` gives.
    bool endsBand = false;
};

// One making of a large picture, a band of rows at a time, so that a renderer can copy each band to the card as it
// comes and let it go: the whole picture is never held beside the card's copy. A band that is missing or damaged comes
// out transparent.
class PixelBands {
public:
    virtual ~PixelBands() = default;
    virtual std::size_t count() const = 0;
    // Makes that band, on any thread, once. What it gives may hold rows of the bands beside it too.
    virtual void Make(std::size_t band) = 0;
    // Rows made and not yet taken, in the order in which they are to be copied: a later one may cover an earlier one.
    virtual std::optional<TextureRows> Take() = 0;
    // Until there are rows to take.
    virtual void Wait() = 0;
};

// A picture that can be drawn. It belongs to no renderer, so it outlives windows and restarts; the renderer copies it
// to the graphics card when it is first drawn. Always owned by a `shared_ptr`.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(Bitmap bitmap);
    // `load` runs when the pixels are first needed, which in a game without a window may be never, and again whenever
    // they are needed after `Release`.
    explicit Texture(std::function<Bitmap()> load);
    // A large picture whose size is known before its pixels: `fill` makes them straight into memory of that size that
    // another holds, such as a renderer's texture, and gives false when it could not.
    Texture(int width, int height, std::function<bool(BitmapView)> fill);
    // Such a picture that can also be made a band of rows at a time.
    Texture(int width, int height, std::function<bool(BitmapView)> fill,
            std::function<std::shared_ptr<PixelBands>()> bands);

    // Zero for a picture whose size is known only once its pixels are made.
    int plannedWidth() const { return _plannedWidth; }
    int plannedHeight() const { return _plannedHeight; }

    // Begins to make the pixels a band at a time. Null for a picture that is not made in bands, or whose pixels are
    // already there or on their way.
    std::shared_ptr<PixelBands> MakeInBands() const;

    // Runs the load on the dispatcher's pool from now on, so that the pixels are ready, or nearly, when first needed.
    // Only for a load that touches nothing but what it holds. Does nothing while the pixels are there or on their way.
    // Pixels `needed` for the next frame are begun at once, beside those made ahead.
    void LoadInBackground(bool needed = false) const;
    // Makes the pixels of a picture of planned size on the pool, into `target`, which must stay until `ready()`. What
    // could not be made is transparent.
    void FillInBackground(BitmapView target, bool needed) const;

    // False while a load in the background is under way.
    bool ready() const;
    void AwaitReady() const;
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
    // Lets the pixels go when they can be made again, and the keeper's copy too: a picture that will not be drawn
    // for long, such as the loading page's, then takes no memory. The next draw makes it again.
    void Unload() const;

private:
    struct Loading;

    void Begin(std::function<std::optional<Bitmap>()> work, bool needed) const;
    void TakeLoaded() const;

    mutable std::optional<Bitmap> _bitmap;
    std::function<Bitmap()> _load;
    std::function<bool(BitmapView)> _fill;
    std::function<std::shared_ptr<PixelBands>()> _bands;
    int _plannedWidth = 0;
    int _plannedHeight = 0;
    mutable std::weak_ptr<TextureKeeper> _keeper;
    mutable std::shared_ptr<Loading> _loading;
    unsigned _revision = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

} // namespace marnavo
