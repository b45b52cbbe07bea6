#include "engine/render/Texture.h"

#include <utility>

namespace marnavo {

Texture::Texture(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

Texture::Texture(std::function<Bitmap()> load) : _load(std::move(load)) {}

const Bitmap& Texture::bitmap() const {
    if (_load)
        _bitmap = std::exchange(_load, nullptr)();
    return _bitmap;
}

Bitmap& Texture::Edit() {
    bitmap();
    ++_revision;
    return _bitmap;
}

} // namespace marnavo
