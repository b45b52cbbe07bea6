#pragma once

#include "engine/render/Bitmap.h"

#include <functional>
#include <memory>

namespace marnavo {

// A picture that can be drawn. It belongs to no renderer, so it outlives windows and restarts; the renderer copies it
// to the graphics card when it is first drawn. Always owned by a `shared_ptr`.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(Bitmap bitmap);
    // `load` runs when the pixels are first needed, which in a game without a window may be never.
    explicit Texture(std::function<Bitmap()> load);

    const Bitmap& bitmap() const;
    // Changes made through the result, even of the size, show from the next frame on.
    Bitmap& Edit();
    // Counts the calls of `Edit`.
    unsigned revision() const { return _revision; }

private:
    mutable Bitmap _bitmap;
    mutable std::function<Bitmap()> _load;
    unsigned _revision = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

} // namespace marnavo
