/*
 * Makes a texture's pixels on demand or on the pool, and lets them go while a keeper has a copy. A
 * background load writes its result into a shared `Loading`, and `TakeLoaded` moves it into the
 * texture, either from a main thread message or earlier from whoever needs the pixels. `Loading`
 * has its own mutex, but the texture's other members have none. Whether `_load` is set decides if
 * pixels can be dropped, since without it they could not be made again.
 */
#include "engine/render/Texture.h"

#include "base/Loom.h"
#include "base/Ulvlogger.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace marnavo {

// What the pool hands over. The texture takes it when the main thread is told, or sooner if it needs it.
struct Texture::Loading {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    // Empty for pixels that were made elsewhere.
    std::optional<Bitmap> bitmap;
};

Texture::Texture(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

Texture::Texture(std::function<Bitmap()> load) : _load(std::move(load)) {}

// `_load` is initialized before `_fill` and copies `fill`, which only then is moved from. The
// members must stay declared in that order.
Texture::Texture(int width, int height, std::function<bool(BitmapView)> fill)
    : _load([width, height, fill] {
          // Returned by name, so that the pixels are moved rather than copied.
          Bitmap bitmap(width, height);
          if (!fill(bitmap.view()))
              bitmap = Bitmap();
          return bitmap;
      }),
      _fill(std::move(fill)),
      _plannedWidth(width),
      _plannedHeight(height) {}

Texture::Texture(int width, int height, std::function<bool(BitmapView)> fill,
                 std::function<std::shared_ptr<PixelBands>()> bands)
    : Texture(width, height, std::move(fill)) {
    _bands = std::move(bands);
}

// Each call starts another making, as nothing here records that one is under way.
std::shared_ptr<PixelBands> Texture::MakeInBands() const {
    if (!_bands || _bitmap || _loading)
        return nullptr;
    return _bands();
}

namespace {

// Loads made ahead run two at a time, in the order asked for: the first pictures asked for are the first needed, and
// side by side with all the others they would take longer. What the next frame needs waits for none of them.
constexpr int decodingAtOnce = 2;

struct Decoding {
    std::mutex mutex;
    std::deque<std::function<void()>> waiting;
    int running = 0;
};

// Not destroyed at exit, when pool threads may still use the mutex.
Decoding& decoding() {
    [[clang::no_destroy]] static Decoding instance;
    return instance;
}

// Body of one pool job, which runs queued loads until none is left.
void DecodeWaiting() {
    for (;;) {
        std::function<void()> next;
        {
            const std::scoped_lock lock(decoding().mutex);
            if (decoding().waiting.empty()) {
                // Counted down under the same lock as the emptiness check. Otherwise a load queued
                // in between could see two running jobs and be left with none to run it.
                --decoding().running;
                return;
            }
            next = std::move(decoding().waiting.front());
            decoding().waiting.pop_front();
        }
        // Run outside the lock, so that others can queue and take loads meanwhile.
        next();
    }
}

void Decode(std::function<void()> load, bool needed) {
    if (needed)
        return Loom::RunInPool(std::move(load));
    const std::scoped_lock lock(decoding().mutex);
    decoding().waiting.push_back(std::move(load));
    // Of five loads queued together, the first two start a job each, and those jobs also work off
    // the other three.
    if (decoding().running < decodingAtOnce) {
        ++decoding().running;
        Loom::RunInPool(DecodeWaiting);
    }
}

} // namespace

void Texture::LoadInBackground(bool needed) const {
    if (!_load || _bitmap || _loading)
        return;
    // Works on a copy of `_load`, so the texture may be destroyed while this runs.
    Begin(
        [load = _load]() -> std::optional<Bitmap> {
            // An exception that escaped would keep `finished` from being set, and `TakeLoaded`
            // would wait for good.
            try {
                return load();
            } catch (const std::exception& error) {
                // An empty picture, as for a missing file.
                Ulvlogger::LogWarning(Describe(error));
                return Bitmap();
            }
        },
        needed);
}

void Texture::FillInBackground(BitmapView target, bool needed) const {
    // `Begin` replaces `_loading`, so an earlier load must be taken first.
    AwaitReady();
    Begin(
        [fill = _fill, target]() -> std::optional<Bitmap> {
            try {
                fill(target);
            } catch (const std::exception& error) {
                Ulvlogger::LogWarning(Describe(error));
            }
            // No bitmap, because the pixels went into `target`; `TakeLoaded` then leaves `_bitmap`
            // and `_keeper` as they are.
            return std::nullopt;
        },
        needed);
}

// Call it only with no load under way. The job shares `Loading` but holds the texture weakly; if
// that is gone, the result is dropped.
void Texture::Begin(std::function<std::optional<Bitmap>()> work, bool needed) const {
    _loading = std::make_shared<Loading>();
    Decode(
        [loading = _loading, work = std::move(work), texture = weak_from_this()] {
            std::optional<Bitmap> made = work();
            {
                // Result and flag change under one lock, so whoever sees `finished` also sees the
                // bitmap.
                const std::scoped_lock lock(loading->mutex);
                loading->bitmap = std::move(made);
                loading->finished = true;
            }
            loading->done.notify_all();
            Loom::DispatchToMainThread([texture] {
                if (const auto loaded = texture.lock())
                    loaded->TakeLoaded();
            });
        },
        needed);
}

// Blocks until the work is finished, and does nothing when no load was begun.
void Texture::TakeLoaded() const {
    if (!_loading)
        return;
    std::unique_lock lock(_loading->mutex);
    _loading->done.wait(lock, [&] { return _loading->finished; });
    // A failed load gives an empty bitmap, not an empty optional. It counts as loaded and is not
    // tried again while it is held.
    if (_loading->bitmap) {
        _bitmap = std::move(*_loading->bitmap);
        _keeper.reset();
    }
    // Unlocked first, since the reset may destroy `Loading` together with its mutex.
    lock.unlock();
    _loading.reset();
}

void Texture::AwaitReady() const {
    TakeLoaded();
}

bool Texture::ready() const {
    if (!_loading)
        return true;
    {
        // The lock must end with this block, because `TakeLoaded` locks the same mutex.
        const std::scoped_lock lock(_loading->mutex);
        if (!_loading->finished)
            return false;
    }
    TakeLoaded();
    return true;
}

const Bitmap& Texture::bitmap() const {
    TakeLoaded();
    if (!_bitmap) {
        // Runs on the calling thread, and an exception from it reaches the caller.
        _bitmap = _load();
        _keeper.reset();
    }
    return *_bitmap;
}

Bitmap Texture::Cropped(int x, int y, int width, int height) const {
    if (!_bitmap) {
        // If the keeper is gone or has no current copy, the whole picture is fetched or made
        // below.
        if (const auto keeper = _keeper.lock())
            if (auto part = keeper->ReadBack(*this, x, y, width, height))
                return std::move(*part);
    }
    return bitmap().Cropped(x, y, width, height);
}

Bitmap& Texture::Edit() {
    // Fetched while `_load` still exists. Clearing it afterwards turns `Release` and `Unload` into
    // no-ops, so edits are not lost.
    bitmap();
    _load = nullptr;
    _fill = nullptr;
    _bands = nullptr;
    _plannedWidth = _plannedHeight = 0;
    ++_revision;
    return *_bitmap;
}

void Texture::Release(std::weak_ptr<TextureKeeper> keeper) const {
    if (!_load)
        return;
    _bitmap.reset();
    _keeper = std::move(keeper);
}

void Texture::Unload() const {
    if (!_load)
        return;
    // A load still under way would put its pixels back after the reset, and a fill may still be
    // writing into the keeper's memory.
    AwaitReady();
    _bitmap.reset();
    // Cleared before the call, so that `Cropped` no longer asks for the forgotten copy.
    if (const auto keeper = std::exchange(_keeper, {}).lock())
        keeper->Forget(*this);
}

} // namespace marnavo
