#include "engine/render/Texture.h"

#include <utility>

namespace marnavo {

Texture::Texture(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

Texture::Texture(std::function<Bitmap()> load) : _load(std::move(load)) {}

const Bitmap& Texture::bitmap() const {
    if (!_bitmap) {
        _bitmap = _load();
        _keeper.reset();
    }
    return *_bitmap;
}

Bitmap Texture::Cropped(int x, int y, int width, int height) const {
    if (!_bitmap) {
        if (const auto keeper = _keeper.lock())
            if (auto part = keeper->ReadBack(*this, x, y, width, height))
                return std::move(*part);
    }
    return bitmap().Cropped(x, y, width, height);
}

Bitmap& Texture::Edit() {
    bitmap();
    _load = nullptr;
    ++_revision;
    return *_bitmap;
}

void Texture::Release(std::weak_ptr<TextureKeeper> keeper) const {
    if (!_load)
        return;
    _bitmap.reset();
    _keeper = std::move(keeper);
}

} // namespace marnavo
