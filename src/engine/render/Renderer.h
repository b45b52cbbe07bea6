#pragma once

#include "engine/render/DrawList.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace marnavo {

class PixelBands;
class TextureKeeper;
struct TextureRows;

// Turns draw lists into pixels, with the graphics card or without.
class Renderer {
public:
    enum class Kind { best, software };

    // Throws when the window can be drawn on in no way.
    Renderer(SDL_Window& window, Kind kind);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // The window goes on showing its picture, so one that has not changed is not drawn again, and neither is one of
    // whose textures some are still being decoded. Only the parts that have changed are drawn. Gives whether it drew.
    bool Present(const DrawList& list, Color background);
    // The window has lost its picture, and the next one is drawn whatever it shows.
    void Refresh() { _shownBackground.reset(); }
    // What the window shows now, as it was drawn; empty when each frame is drawn whole.
    Bitmap Shown();
    // Draws into a picture of the list's target size, and leaves the window alone.
    Bitmap Capture(const DrawList& list, Color background);
    // Draws each frame that goes to the window whole as well, apart, and hands `differs` what the window got and that
    // whole picture wherever a pixel is not the same: the parts drawn then showed what the list does not hold. A frame
    // whose textures are still being decoded then waits for them rather than being left out. For tests in a real
    // window; each frame costs a second drawing and two read-backs. An empty function ends it.
    using Difference = std::function<void(const Bitmap& shown, const Bitmap& whole)>;
    void CheckFrames(Difference differs) { _checkFrames = std::move(differs); }

    // The card has lost what it held.
    void ForgetTextures();
    // Lets the asset store begin the copies of the pages that it reads.
    std::weak_ptr<TextureKeeper> keeper() const;
    // The bytes that the textures take on the card.
    std::size_t textureMemory() const;
    Vec2 outputSize() const;
    // Drawn without the graphics card, in this process's memory.
    bool isSoftware() const { return _isSoftware; }
    // The driver's name for the way it draws: "opengl", "software", ...
    std::string name() const;

private:
    class Keeper;
    using DeviceTexture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

    struct Upload {
        DeviceTexture texture;
        Vec2 size;
        unsigned revision = 0;
        // Held while its pixels are made straight into the locked texture.
        std::shared_ptr<const Texture> filling;
        // While its pixels are made and copied a band at a time.
        std::shared_ptr<PixelBands> bands;
        std::size_t bandsBegun = 0;
        std::size_t bandsCopied = 0;
        bool needed = false;
        // When it was asked for, among those made in bands.
        unsigned long asked = 0;
        // Kept by the card in compressed blocks.
        bool inBlocks = false;
    };
    // The card's calls for pages kept in compressed blocks, where its driver draws from them as they are.
    struct BlockCalls;
    // Where the driver's renderer draws with OpenGL's fixed stages, whether they sample a texture.
    struct Texturing;

    DeviceTexture CreateTexture(int width, int height, int access) const;
    // `needed` for the next frame, or ahead of it.
    void Prepare(const std::shared_ptr<const Texture>& texture, bool needed);
    // Begins the copy of a picture of planned size in the renderer's own way: false when it is to be made whole first.
    bool BeginCopy(const std::shared_ptr<const Texture>& texture, bool needed);
    // Null when the texture cannot be locked.
    Upload* BeginFilling(const std::shared_ptr<const Texture>& texture, bool needed);
    void FinishFilling(Upload& upload);
    // Null when the texture is not made in bands or the card refused it.
    Upload* BeginBands(const std::shared_ptr<const Texture>& texture, bool needed);
    // Gives that texture of the card room for the blocks of its page, when the card keeps a page of that size so.
    bool MakeRoomForBlocks(SDL_Texture* texture, int width, int height) const;
    void CopyBlocks(const Upload& upload, const TextureRows& rows) const;
    // Copies the rows that are ready, and begins bands up to the bound.
    void CopyBands();
    // Copies the rows of that texture that are ready.
    void CopyRows(Upload& upload);
    // Until the texture is whole.
    void FinishBands(Upload& upload);
    // Bands begun and not yet copied, of all textures.
    std::size_t BandsHeld() const;
    void Forget(const Texture& texture);
    const Upload& UploadOf(const std::shared_ptr<const Texture>& texture);
    std::optional<Bitmap> ReadBack(const Texture& texture, int x, int y, int width, int height);
    // Makes the picture of that size that the window's frames are drawn in, unless it is there. Gives whether it was.
    bool Keep(Vec2 size);
    // The whole list, drawn into a picture of its own and read back.
    Bitmap DrawWhole(const DrawList& list, Color background);
    // Reads the picture that is drawn into now.
    Bitmap ReadTarget(Vec2 size);
    // Only what lies in `parts`, which do not overlap and are cleared first.
    void Draw(const DrawList& list, Color background, std::span<const Rect> parts);
    void DrawBatch(const DrawList& list, const DrawList::Batch& batch, const Rect& part);

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _device;
    std::map<std::weak_ptr<const Texture>, Upload, std::owner_less<>> _uploads;
    unsigned long _bandsAsked = 0;
    // Lets a texture whose pixels were let go read them back from the card.
    std::shared_ptr<Keeper> _keeper;
    // What the window shows, unless the background is missing.
    std::vector<DrawList::Batch> _shown;
    std::optional<Color> _shownBackground;
    // What the window shows, kept from frame to frame, where the window itself does not keep it. Without either,
    // each frame is drawn whole in the window.
    DeviceTexture _picture{nullptr, nullptr};
    Vec2 _pictureSize;
    // Its rasteriser takes only quads of a bounded size.
    bool _isSoftware = false;
    // Null where pages go to the card as pixels.
    std::unique_ptr<const BlockCalls> _blockCalls;
    // Null where no texture that is made can change it.
    std::unique_ptr<const Texturing> _texturing;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    // The corners of the parts that a large quad is cut in.
    std::vector<Vertex> _corners;
    Difference _checkFrames;
};

} // namespace marnavo
