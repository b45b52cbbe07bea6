#include "engine/render/Renderer.h"

#include "base/Loom.h"
#include "base/Ulvlogger.h"
#include "engine/render/BlockCompression.h"
#include "engine/render/Damage.h"
#include "engine/render/DriverCall.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace marnavo {
namespace {

SDL_Renderer* CreateDevice(SDL_Window& window, Renderer::Kind kind) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* device = nullptr;
    if (kind == Renderer::Kind::best) {
        // SDL's OpenGL renderer would compile, as it starts, a program for every kind of texture that it knows, and
        // the driver keeps them all: some 11 MiB of a rasteriser's memory for the one kind that the game draws. Its
        // fixed stages are made only as the draws need them; `Texturing` below keeps them sampling as that renderer
        // believes. Its draws are queued and go to the driver together, with the state that changes between them.
        SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        device = SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC);
    }
    if (!device)
        device = SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
    if (!device)
        throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_BLEND);
    return device;
}

// A page that is made in bands is copied to the card a band at a time, and each band is let go once copied: this many
// bands, of all pages, are made at once on the pool, and held until the main thread has copied them. A page that must
// be drawn now adds the band that the main thread makes itself.
constexpr std::size_t bandsAtOnce = 3;

// A page of at least this many pixels is kept by the card in compressed blocks, where its driver draws from them as
// they are: in a quarter of the memory, at a cost to the picture that a large page of the game's art hardly shows.
// Smaller pictures, made often or read back, stay as they are.
constexpr int pixelsInBlocks = 1 << 18;

// The software rasteriser weighs each pixel's texel and colour in 32-bit integers, as twice the triangle's area in
// half pixels times a texel coordinate: past that the sum wraps, and a large triangle shows pieces of elsewhere in its
// texture in steps. So a quad goes to it in parts small enough, with some room left.
constexpr double softwareWeightLimit = 1 << 29;

// Gives the ends exactly, so that a cut quad still meets its neighbours where it did.
Vertex Between(const Vertex& from, const Vertex& to, float t) {
    if (t >= 1)
        return to;
    const auto channel = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(Lerp(static_cast<float>(a), static_cast<float>(b), t)));
    };
    return {Lerp(from.position, to.position, t),
            Lerp(from.texel, to.texel, t),
            {channel(from.color.r, to.color.r), channel(from.color.g, to.color.g), channel(from.color.b, to.color.b),
             channel(from.color.a, to.color.a)}};
}

Rect QuadBounds(const Quad& quad) {
    Vec2 low = quad[0].position;
    Vec2 high = quad[0].position;
    for (const Vertex& vertex : quad) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return Rect::Between(low, high);
}

// How many parts each side of the quad is cut in, for the software rasteriser.
int SoftwareParts(const Quad& quad, Vec2 textureSize) {
    const Rect bounds = QuadBounds(quad);
    // A colour counts up to 255, as a texel coordinate up to the texture's side.
    const double largest = std::max({static_cast<double>(textureSize.x), static_cast<double>(textureSize.y), 255.0});
    const double weight = 4.0 * bounds.width * bounds.height * largest;
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(weight / softwareWeightLimit))), 1, 64);
}

SDL_Rect DeviceRect(const Rect& rect, float targetHeight) {
    const auto left = static_cast<int>(std::lround(rect.x));
    const auto right = static_cast<int>(std::lround(rect.x + rect.width));
    const auto top = static_cast<int>(std::lround(targetHeight - rect.y - rect.height));
    const auto bottom = static_cast<int>(std::lround(targetHeight - rect.y));
    return {left, top, right - left, bottom - top};
}

} // namespace

class Renderer::Keeper : public TextureKeeper {
public:
    explicit Keeper(Renderer& renderer) : _renderer(renderer) {}

    std::optional<Bitmap> ReadBack(const Texture& texture, int x, int y, int width, int height) override {
        return _renderer.ReadBack(texture, x, y, width, height);
    }
    void Prepare(const std::shared_ptr<const Texture>& texture, bool needed) override {
        _renderer.Prepare(texture, needed);
    }
    void Forget(const Texture& texture) override { _renderer.Forget(texture); }
    void CopyBands() { _renderer.CopyBands(); }

private:
    Renderer& _renderer;
};

struct Renderer::BlockCalls {
    PFNGLCOMPRESSEDTEXIMAGE2DPROC image = nullptr;
    PFNGLCOMPRESSEDTEXSUBIMAGE2DPROC subImage = nullptr;
    GLenum(APIENTRY* error)() = nullptr;

    // Null unless the renderer draws with OpenGL, whose driver takes those blocks.
    static std::unique_ptr<const BlockCalls> Find(const SDL_RendererInfo& info) {
        if (std::strcmp(info.name, "opengl") != 0 || !SDL_GL_ExtensionSupported("GL_EXT_texture_compression_s3tc"))
            return nullptr;
        auto calls = std::make_unique<BlockCalls>();
        calls->image = reinterpret_cast<PFNGLCOMPRESSEDTEXIMAGE2DPROC>(SDL_GL_GetProcAddress("glCompressedTexImage2D"));
        calls->subImage =
            reinterpret_cast<PFNGLCOMPRESSEDTEXSUBIMAGE2DPROC>(SDL_GL_GetProcAddress("glCompressedTexSubImage2D"));
        calls->error = reinterpret_cast<GLenum(APIENTRY*)()>(SDL_GL_GetProcAddress("glGetError"));
        if (!calls->image || !calls->subImage || !calls->error)
            return nullptr;
        return calls;
    }

    // What went wrong before is not this call's.
    void ForgetErrors() const {
        for (int call = 0; call < 16; ++call)
            if (error() == GL_NO_ERROR)
                return;
    }
};

// SDL's OpenGL renderer turns texturing on to make a texture and off again, and leaves its own note of it as it was.
// Where the last draw that it ran was textured, it then takes texturing as still on, and runs the next textured draws
// without it, in their vertices' colour alone: white over a picture, dark over a text, until an untextured draw sets
// it anew. Its queue of draws runs when the frame is shown, or sooner when a texture on the card is read back, as
// one cut from a page is when first drawn, in the middle of the frame. So texturing is put back as it was each time a
// texture is made, as the renderer's note has it.
struct Renderer::Texturing {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GLboolean(APIENTRY* isEnabled)(GLenum) = nullptr;
    void(APIENTRY* enable)(GLenum) = nullptr;
    void(APIENTRY* disable)(GLenum) = nullptr;

    // Null unless the renderer draws with OpenGL, whose context has just been made current.
    static std::unique_ptr<const Texturing> Find(SDL_Window& window, const SDL_RendererInfo& info) {
        if (std::strcmp(info.name, "opengl") != 0 || !SDL_GL_GetCurrentContext())
            return nullptr;
        auto calls = std::make_unique<Texturing>();
        calls->window = &window;
        calls->context = SDL_GL_GetCurrentContext();
        calls->isEnabled = reinterpret_cast<GLboolean(APIENTRY*)(GLenum)>(SDL_GL_GetProcAddress("glIsEnabled"));
        calls->enable = reinterpret_cast<void(APIENTRY*)(GLenum)>(SDL_GL_GetProcAddress("glEnable"));
        calls->disable = reinterpret_cast<void(APIENTRY*)(GLenum)>(SDL_GL_GetProcAddress("glDisable"));
        if (!calls->isEnabled || !calls->enable || !calls->disable)
            return nullptr;
        return calls;
    }

    SDL_Texture* Create(SDL_Renderer& device, int width, int height, int access) const {
        if (SDL_GL_GetCurrentContext() != context)
            SDL_GL_MakeCurrent(window, context);
        const bool on = isEnabled(GL_TEXTURE_2D) == GL_TRUE;
        SDL_Texture* const made = SDL_CreateTexture(&device, SDL_PIXELFORMAT_RGBA32, access, width, height);
        (on ? enable : disable)(GL_TEXTURE_2D);
        return made;
    }
};

Renderer::Renderer(SDL_Window& window, Kind kind)
    : _device(CreateDevice(window, kind), SDL_DestroyRenderer), _keeper(std::make_shared<Keeper>(*this)) {
    SDL_RendererInfo info;
    const bool known = SDL_GetRendererInfo(_device.get(), &info) == 0;
    _isSoftware = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (known && !_isSoftware) {
        _blockCalls = BlockCalls::Find(info);
        _texturing = Texturing::Find(window, info);
    }
}

// The pool may still be making pixels in a texture's memory.
Renderer::~Renderer() {
    ForgetTextures();
}

// Bands under way are made into memory of their own, which they let go whenever they end.
void Renderer::ForgetTextures() {
    for (auto& [_, upload] : _uploads)
        FinishFilling(upload);
    _uploads.clear();
    _picture.reset();
    Refresh();
}

std::string Renderer::name() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(_device.get(), &info) == 0 ? info.name : "";
}

std::weak_ptr<TextureKeeper> Renderer::keeper() const {
    return _keeper;
}

Vec2 Renderer::outputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_device.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

std::size_t Renderer::textureMemory() const {
    std::size_t bytes = 0;
    for (const auto& [source, upload] : _uploads)
        bytes += upload.inBlocks ? blocks::Size(static_cast<int>(upload.size.x), static_cast<int>(upload.size.y))
                                 : static_cast<std::size_t>(upload.size.x * upload.size.y) * sizeof(Pixel);
    return bytes;
}

bool Renderer::Present(const DrawList& list, Color background) {
    const auto ready = [this](const DrawList::Batch& batch) {
        if (!batch.texture)
            return true;
        if (batch.texture->plannedWidth() > 0)
            Prepare(batch.texture, true);
        if (const auto found = _uploads.find(batch.texture); found != _uploads.end() && found->second.bands) {
            CopyRows(found->second);
            return !found->second.bands;
        }
        return batch.texture->ready();
    };
    // A frame that is checked waits for its textures, so that none is left out.
    if (!std::ranges::all_of(list.batches(), ready) && !_checkFrames)
        return false;
    const DriverCall drawing;
    const Rect whole{0, 0, list.targetSize().x, list.targetSize().y};
    const bool kept = Keep(list.targetSize());
    const bool redrawn = !kept || !_shownBackground || *_shownBackground != background;
    const std::vector<Rect> damage =
        redrawn ? std::vector{whole}
                : Damage(_shown, list.batches(), list.targetSize(), [this](const Texture& texture) {
                      const auto found = _uploads.find(texture.weak_from_this());
                      return found != _uploads.end() && found->second.revision != texture.revision();
                  });
    if (damage.empty())
        return false;

    // What does not change is kept in the picture, which the window's next frame would not be.
    if (_picture)
        SDL_SetRenderTarget(_device.get(), _picture.get());
    Draw(list, background, damage);
    if (_picture) {
        SDL_SetRenderTarget(_device.get(), nullptr);
        SDL_RenderCopy(_device.get(), _picture.get(), nullptr, nullptr);
    }
    // The window's picture is read before it is shown, after which the driver need not keep it.
    if (_checkFrames && outputSize() == list.targetSize()) {
        const Bitmap shown = ReadTarget(list.targetSize());
        const Bitmap drawnWhole = DrawWhole(list, background);
        if (shown.pixels().size() != drawnWhole.pixels().size() ||
            !std::ranges::equal(shown.pixels(), drawnWhole.pixels()))
            _checkFrames(shown, drawnWhole);
    }
    SDL_RenderPresent(_device.get());
    _shown.assign(list.batches().begin(), list.batches().end());
    _shownBackground = background;
    return true;
}

bool Renderer::Keep(Vec2 size) {
    // The software renderer draws in the window's own memory, which keeps its picture from frame to frame: a copy
    // would cost as much memory again, and a copy to the window each frame.
    const bool windowKeeps = _isSoftware && size == outputSize();
    if ((_picture || windowKeeps) && _pictureSize == size)
        return true;
    _pictureSize = size;
    _picture.reset();
    if (windowKeeps)
        return false;
    _picture = CreateTexture(static_cast<int>(size.x), static_cast<int>(size.y), SDL_TEXTUREACCESS_TARGET);
    if (_picture) {
        SDL_SetTextureBlendMode(_picture.get(), SDL_BLENDMODE_NONE);
        // It goes to the window pixel for pixel, each frame: a filter would only cost.
        SDL_SetTextureScaleMode(_picture.get(), SDL_ScaleModeNearest);
    }
    return false;
}

Bitmap Renderer::Shown() {
    if ((!_picture && !(_isSoftware && _pictureSize == outputSize())) || !_shownBackground)
        return {};
    const DriverCall reading;
    SDL_SetRenderTarget(_device.get(), _picture.get());
    Bitmap picture = ReadTarget(_pictureSize);
    SDL_SetRenderTarget(_device.get(), nullptr);
    return picture;
}

Bitmap Renderer::Capture(const DrawList& list, Color background) {
    Bitmap picture = DrawWhole(list, background);
    Refresh();
    return picture;
}

Bitmap Renderer::DrawWhole(const DrawList& list, Color background) {
    const DriverCall drawing;
    SDL_Texture* const drawnInto = SDL_GetRenderTarget(_device.get());
    const DeviceTexture target = CreateTexture(static_cast<int>(list.targetSize().x),
                                               static_cast<int>(list.targetSize().y), SDL_TEXTUREACCESS_TARGET);
    if (!target || SDL_SetRenderTarget(_device.get(), target.get()) != 0)
        throw std::runtime_error(std::string("Cannot draw into a picture: ") + SDL_GetError());
    const Rect whole{0, 0, list.targetSize().x, list.targetSize().y};
    Draw(list, background, {&whole, 1});
    Bitmap picture = ReadTarget(list.targetSize());
    SDL_SetRenderTarget(_device.get(), drawnInto);
    return picture;
}

Bitmap Renderer::ReadTarget(Vec2 size) {
    Bitmap picture(static_cast<int>(size.x), static_cast<int>(size.y));
    if (SDL_RenderReadPixels(_device.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels().data(),
                             picture.width() * 4) != 0)
        Ulvlogger::LogErrorFormat("A {0} x {1} picture could not be read back: {2}", size.x, size.y, SDL_GetError());
    return picture;
}

Renderer::DeviceTexture Renderer::CreateTexture(int width, int height, int access) const {
    if (_texturing)
        return {_texturing->Create(*_device, width, height, access), SDL_DestroyTexture};
    return {SDL_CreateTexture(_device.get(), SDL_PIXELFORMAT_RGBA32, access, width, height), SDL_DestroyTexture};
}

// The software renderer's textures are memory of this process, and a large page is made straight into its own, so
// that it is never held twice. A card's driver keeps another copy of what is locked, so there a page is copied to it a
// band at a time, or else decoded apart and copied, and let go at once.
void Renderer::Prepare(const std::shared_ptr<const Texture>& texture, bool needed) {
    if (const auto found = _uploads.find(texture); found != _uploads.end()) {
        if (needed && found->second.bands && !found->second.needed) {
            found->second.needed = true;
            CopyBands();
        }
        return;
    }
    if (!BeginCopy(texture, needed))
        texture->LoadInBackground(needed);
}

bool Renderer::BeginCopy(const std::shared_ptr<const Texture>& texture, bool needed) {
    return texture->plannedWidth() > 0 &&
           (_isSoftware ? BeginFilling(texture, needed) != nullptr : BeginBands(texture, needed) != nullptr);
}

Renderer::Upload* Renderer::BeginBands(const std::shared_ptr<const Texture>& texture, bool needed) {
    std::shared_ptr<PixelBands> bands = texture->MakeInBands();
    if (!bands)
        return nullptr;
    const DriverCall creating;
    const int width = texture->plannedWidth();
    const int height = texture->plannedHeight();
    DeviceTexture copy = CreateTexture(width, height, SDL_TEXTUREACCESS_STATIC);
    if (!copy)
        return nullptr;
    SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
    const bool inBlocks = MakeRoomForBlocks(copy.get(), width, height);
    texture->Release(_keeper);
    const Vec2 extent{static_cast<float>(width), static_cast<float>(height)};
    Upload& upload =
        _uploads.insert_or_assign(texture, Upload{std::move(copy), extent, texture->revision()}).first->second;
    upload.inBlocks = inBlocks;
    upload.bands = inBlocks ? blocks::InBlocks(std::move(bands), width, height) : std::move(bands);
    upload.needed = needed;
    upload.asked = ++_bandsAsked;
    CopyBands();
    return &upload;
}

std::size_t Renderer::BandsHeld() const {
    std::size_t held = 0;
    for (const auto& [_, upload] : _uploads)
        held += upload.bandsBegun - upload.bandsCopied;
    return held;
}

void Renderer::CopyRows(Upload& upload) {
    const DriverCall copying;
    while (auto rows = upload.bands->Take()) {
        const Bitmap& pixels = rows->pixels;
        const SDL_Rect place{0, rows->top, pixels.width(), pixels.height()};
        if (!rows->blocks.empty())
            CopyBlocks(upload, *rows);
        else if (pixels.height() > 0 &&
                 SDL_UpdateTexture(upload.texture.get(), &place, pixels.pixels().data(), pixels.width() * 4) != 0)
            Ulvlogger::LogErrorFormat("The graphics card refused rows of a {0} x {1} texture: {2}", upload.size.x,
                                      upload.size.y, SDL_GetError());
        upload.bandsCopied += rows->endsBand ? 1 : 0;
    }
    if (upload.bandsCopied == upload.bands->count()) {
        upload.bands.reset();
        upload.bandsBegun = upload.bandsCopied = 0;
    }
}

// SDL's texture takes the blocks in place of its pixels, and keeps its filtering and its name.
bool Renderer::MakeRoomForBlocks(SDL_Texture* texture, int width, int height) const {
    if (!_blockCalls || width * height < pixelsInBlocks)
        return false;
    float right = 0;
    float bottom = 0;
    if (SDL_GL_BindTexture(texture, &right, &bottom) != 0)
        return false;
    // A texture addressed in pixels rather than from 0 to 1 is of another kind.
    bool made = right == 1 && bottom == 1;
    if (made) {
        _blockCalls->ForgetErrors();
        _blockCalls->image(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, width, height, 0,
                           static_cast<GLsizei>(blocks::Size(width, height)), nullptr);
        made = _blockCalls->error() == GL_NO_ERROR;
    }
    SDL_GL_UnbindTexture(texture);
    return made;
}

void Renderer::CopyBlocks(const Upload& upload, const TextureRows& rows) const {
    float right = 0;
    float bottom = 0;
    if (SDL_GL_BindTexture(upload.texture.get(), &right, &bottom) != 0)
        return;
    _blockCalls->ForgetErrors();
    _blockCalls->subImage(GL_TEXTURE_2D, 0, 0, rows.top, static_cast<GLsizei>(upload.size.x), rows.blockRows,
                          GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, static_cast<GLsizei>(rows.blocks.size()),
                          rows.blocks.data());
    if (const GLenum error = _blockCalls->error(); error != GL_NO_ERROR)
        Ulvlogger::LogErrorFormat("The graphics card refused blocks of a {0} x {1} texture: {2}", upload.size.x,
                                  upload.size.y, static_cast<unsigned>(error));
    SDL_GL_UnbindTexture(upload.texture.get());
}

// What the next frame needs comes first, and then what was asked for first.
void Renderer::CopyBands() {
    std::vector<Upload*> waiting;
    for (auto& [_, upload] : _uploads) {
        if (upload.bands)
            CopyRows(upload);
        if (upload.bands && upload.bandsBegun < upload.bands->count())
            waiting.push_back(&upload);
    }
    std::ranges::sort(waiting, {}, [](const Upload* upload) { return std::pair(!upload->needed, upload->asked); });
    std::size_t held = BandsHeld();
    for (Upload* upload : waiting) {
        for (; held < bandsAtOnce && upload->bandsBegun < upload->bands->count(); ++held) {
            Loom::RunInPool([bands = upload->bands, band = upload->bandsBegun++, keeper = std::weak_ptr(_keeper)] {
                bands->Make(band);
                Loom::DispatchToMainThread([keeper] {
                    if (const auto renderer = keeper.lock())
                        renderer->CopyBands();
                });
            });
        }
    }
}

// The bands that no thread has begun are made on this one, so that it waits only for those under way.
void Renderer::FinishBands(Upload& upload) {
    if (!upload.bands)
        return;
    upload.needed = true;
    while (upload.bands) {
        CopyRows(upload);
        if (!upload.bands)
            break;
        if (upload.bandsBegun < upload.bands->count())
            upload.bands->Make(upload.bandsBegun++);
        else
            upload.bands->Wait();
    }
    CopyBands();
}

Renderer::Upload* Renderer::BeginFilling(const std::shared_ptr<const Texture>& texture, bool needed) {
    const int width = texture->plannedWidth();
    const int height = texture->plannedHeight();
    DeviceTexture copy = CreateTexture(width, height, SDL_TEXTUREACCESS_STREAMING);
    void* pixels = nullptr;
    int pitch = 0;
    if (!copy || SDL_LockTexture(copy.get(), nullptr, &pixels, &pitch) != 0)
        return nullptr;
    if (pitch != width * static_cast<int>(sizeof(Pixel))) {
        SDL_UnlockTexture(copy.get());
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
    const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    texture->FillInBackground({{static_cast<Pixel*>(pixels), size}, width, height}, needed);
    texture->Release(_keeper);
    const Vec2 extent{static_cast<float>(width), static_cast<float>(height)};
    return &_uploads.insert_or_assign(texture, Upload{std::move(copy), extent, texture->revision(), texture})
                .first->second;
}

void Renderer::FinishFilling(Upload& upload) {
    if (!upload.filling)
        return;
    upload.filling->AwaitReady();
    SDL_UnlockTexture(upload.texture.get());
    upload.filling.reset();
}

void Renderer::Forget(const Texture& texture) {
    const auto found = _uploads.find(texture.weak_from_this());
    if (found == _uploads.end())
        return;
    FinishFilling(found->second);
    _uploads.erase(found);
}

const Renderer::Upload& Renderer::UploadOf(const std::shared_ptr<const Texture>& texture) {
    auto found = _uploads.find(texture);
    if (found == _uploads.end() && BeginCopy(texture, true))
        found = _uploads.find(texture);
    if (found != _uploads.end() && found->second.revision == texture->revision()) {
        FinishFilling(found->second);
        FinishBands(found->second);
        return found->second;
    }

    const Bitmap& bitmap = texture->bitmap();
    DeviceTexture copy = CreateTexture(bitmap.width(), bitmap.height(), SDL_TEXTUREACCESS_STATIC);
    const Vec2 size{static_cast<float>(bitmap.width()), static_cast<float>(bitmap.height())};
    if (copy) {
        SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
        if (SDL_UpdateTexture(copy.get(), nullptr, bitmap.pixels().data(), bitmap.width() * 4) == 0)
            texture->Release(_keeper);
    } else if (!bitmap.pixels().empty()) {
        Ulvlogger::LogErrorFormat("The graphics card refused a {0} x {1} texture: {2}", bitmap.width(), bitmap.height(),
                                  SDL_GetError());
    }
    return _uploads.insert_or_assign(texture, Upload{std::move(copy), size, texture->revision()}).first->second;
}

std::optional<Bitmap> Renderer::ReadBack(const Texture& texture, int x, int y, int width, int height) {
    const auto found = _uploads.find(texture.weak_from_this());
    if (found == _uploads.end() || !found->second.texture || found->second.revision != texture.revision())
        return std::nullopt;
    FinishFilling(found->second);
    FinishBands(found->second);

    Bitmap part(width, height);
    const SDL_Rect wanted{x, y, width, height};
    const SDL_Rect whole{0, 0, static_cast<int>(found->second.size.x), static_cast<int>(found->second.size.y)};
    SDL_Rect inside;
    if (!SDL_IntersectRect(&wanted, &whole, &inside))
        return part;

    // Copied without blending, so that the alpha and the colour under it arrive as they are.
    const DriverCall reading;
    SDL_Texture* const source = found->second.texture.get();
    SDL_Texture* const drawnInto = SDL_GetRenderTarget(_device.get());
    const DeviceTexture target = CreateTexture(inside.w, inside.h, SDL_TEXTUREACCESS_TARGET);
    if (!target || SDL_SetRenderTarget(_device.get(), target.get()) != 0)
        return std::nullopt;
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    const SDL_Rect placed{0, 0, inside.w, inside.h};
    const bool read = SDL_RenderCopy(_device.get(), source, &inside, &placed) == 0 &&
                      SDL_RenderReadPixels(_device.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                           &part.at(inside.x - x, inside.y - y), width * 4) == 0;
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(_device.get(), drawnInto);
    return read ? std::optional(std::move(part)) : std::nullopt;
}

void Renderer::Draw(const DrawList& list, Color background, std::span<const Rect> parts) {
    std::erase_if(_uploads, [](const auto& entry) { return entry.first.expired(); });

    const float height = list.targetSize().y;
    const Pixel clear = Pixel::From(background);
    SDL_RenderSetClipRect(_device.get(), nullptr);
    SDL_SetRenderDrawBlendMode(_device.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_device.get(), clear.r, clear.g, clear.b, clear.a);
    for (const Rect& part : parts) {
        const SDL_Rect cleared = DeviceRect(part, height);
        SDL_RenderFillRect(_device.get(), &cleared);
    }
    SDL_SetRenderDrawBlendMode(_device.get(), SDL_BLENDMODE_BLEND);
    // Since no pixel lies in two parts, each batch can go to the driver in all of them before the next: a driver
    // that draws later keeps the state of each draw until then, and so only as often as the texture changes.
    for (const DrawList::Batch& batch : list.batches())
        for (const Rect& part : parts)
            if (batch.bounds.Overlaps(part))
                DrawBatch(list, batch, part);
    SDL_RenderSetClipRect(_device.get(), nullptr);
}

void Renderer::DrawBatch(const DrawList& list, const DrawList::Batch& batch, const Rect& part) {
    const float height = list.targetSize().y;
    const SDL_Rect clip = DeviceRect(batch.clip.Intersection(part), height);
    const Upload* upload = batch.texture ? &UploadOf(batch.texture) : nullptr;
    if (SDL_RectEmpty(&clip) || (upload && !upload->texture))
        return;

    // SDL counts rows downwards, and refuses a whole batch for one texture coordinate outside 0..1.
    const Vec2 size = upload ? upload->size : Vec2{1, 1};
    const auto put = [&](const Vertex& vertex) {
        _vertices.push_back({{vertex.position.x, height - vertex.position.y},
                             {Clamp01(vertex.texel.x / size.x), Clamp01(vertex.texel.y / size.y)},
                             vertex.color});
    };
    _vertices.clear();
    for (const Quad& quad : batch.quads) {
        // The driver would clip it away, but only after setting it up: a part of a few sprites is redrawn often.
        if (!QuadBounds(quad).Overlaps(part))
            continue;
        const int parts = _isSoftware ? SoftwareParts(quad, size) : 1;
        if (parts == 1) {
            std::ranges::for_each(quad, put);
            continue;
        }
        // Corners shared by two parts come from the same sums, so the parts meet without a seam. Each is worked out
        // once, and of a large quad only the parts that reach into `part` go to the driver.
        _corners.clear();
        for (int down = 0; down <= parts; ++down) {
            const float t = static_cast<float>(down) / static_cast<float>(parts);
            for (int across = 0; across <= parts; ++across) {
                const float s = static_cast<float>(across) / static_cast<float>(parts);
                _corners.push_back(Between(Between(quad[0], quad[1], s), Between(quad[3], quad[2], s), t));
            }
        }
        const auto at = [&](int across, int down) -> const Vertex& {
            return _corners[static_cast<std::size_t>(down * (parts + 1) + across)];
        };
        for (int down = 0; down < parts; ++down) {
            for (int across = 0; across < parts; ++across) {
                const Quad piece{at(across, down), at(across + 1, down), at(across + 1, down + 1),
                                 at(across, down + 1)};
                if (QuadBounds(piece).Overlaps(part))
                    std::ranges::for_each(piece, put);
            }
        }
    }

    if (_vertices.empty())
        return;
    const std::size_t indexCount = _vertices.size() / 4 * 6;
    while (_indices.size() < indexCount) {
        const auto first = static_cast<int>(_indices.size() / 6 * 4);
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    const Vertex& first = _vertices.front();
    SDL_RenderSetClipRect(_device.get(), &clip);
    SDL_RenderGeometryRaw(_device.get(), upload ? upload->texture.get() : nullptr, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.texel.x,
                          sizeof(Vertex), static_cast<int>(_vertices.size()), _indices.data(),
                          static_cast<int>(indexCount), sizeof(int));
}

} // namespace marnavo
