#include "engine/render/Texture.h"

#include "base/Loom.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

namespace marnavo {

// What the pool hands over. The texture takes it when the main thread is told, or sooner if it needs it.
struct Texture::Loading {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<Bitmap> bitmap;
};

Texture::Texture(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

Texture::Texture(std::function<Bitmap()> load) : _load(std::move(load)) {}

void Texture::LoadInBackground() const {
    if (!_load || _bitmap || _loading)
        return;
    _loading = std::make_shared<Loading>();
    Loom::RunInPool([loading = _loading, load = _load, texture = weak_from_this()] {
        const auto handOver = [&](Bitmap bitmap) {
            {
                const std::scoped_lock lock(loading->mutex);
                loading->bitmap = std::move(bitmap);
            }
            loading->done.notify_all();
        };
        try {
            handOver(load());
        } catch (...) {
            // An empty picture, as for a missing file; the pool logs the failure.
            handOver({});
            throw;
        }
        Loom::DispatchToMainThread([texture] {
            if (const auto loaded = texture.lock())
                loaded->TakeLoaded();
        });
    });
}

void Texture::TakeLoaded() const {
    if (!_loading)
        return;
    std::unique_lock lock(_loading->mutex);
    _loading->done.wait(lock, [&] { return _loading->bitmap.has_value(); });
    _bitmap = std::move(*_loading->bitmap);
    lock.unlock();
    _loading.reset();
    _keeper.reset();
}

const Bitmap& Texture::bitmap() const {
    TakeLoaded();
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
