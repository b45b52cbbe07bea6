/*
 * Builds the parchment dialogs of popups and screens. Frame does the common work: a column with a
 * background, a tiled band, a body for the caller's widgets, a title ribbon and perhaps a close
 * button. PopupDialog puts an overlay under it and ScreenDialog stretches the screen's node around
 * it; each then binds the close button to its owner. The ribbon listens to its title, so a title
 * set after building still changes the frame's top padding.
 */
#include "ui/skin/Dialogs.h"

#include "core/resources/ResourceManager.h"
#include "engine/render/DrawList.h"
#include "engine/widgets/layout/Arranger.h"
#include "ui/popups/BasePopup.h"
#include "ui/screens/BaseScreen.h"
#include "ui/skin/Skin.h"
#include "ui/toasts/KeepClearOfToasts.h"

namespace marnavo::skin {
namespace {

// From the frame's edge to the middle of its lapis band.
constexpr float bandInset = 29;

// Lays whole tiles along the frame's band, whatever its size, and a star on each corner.
class Tilework : public Graphic {
public:
    void Draw(const Paint& paint) const override {
        if (!tile || !star)
            return;
        // The first corner is repeated at the end, so side 3 runs back to the start. Each side
        // turns its tiles by another 90 degrees.
        const Rect& band = paint.rect;
        const Vec2 corners[] = {band.min(), {band.max().x, band.y}, band.max(), {band.x, band.max().y}, band.min()};
        // The factor of 100 turns a sprite's own size into layout units. `tileLength` uses the
        // same factor, and the two must agree or the tiles would overlap or leave gaps.
        const auto stamp = [&paint](const Sprite& sprite, Vec2 at, float degrees, float stretch) {
            paint.list.AddSprite(sprite, paint.toPixels * Affine::Placing(at, degrees, {100 * stretch, 100}),
                                 Pixel::From(paint.color));
        };

        const float tileLength = tile->bounds().width * 100;
        for (int side = 0; side < 4; ++side) {
            const float length = (corners[side + 1] - corners[side]).length();
            // The tiles are stretched to a whole number. A side of 1000 with tiles of 90 gives 11
            // steps, each tile drawn 1.01 times as long, at 1/11 to 10/11 of the side; the corners
            // are left to the stars. A side too short for two steps gets no tiles, and a count of
            // 0 never reaches the division.
            const int count = RoundToInt(length / tileLength);
            for (int i = 1; i < count; ++i)
                stamp(*tile, Lerp(corners[side], corners[side + 1], static_cast<float>(i) / count), 90.0f * side,
                      length / count / tileLength);
        }
        for (int corner = 0; corner < 4; ++corner)
            stamp(*star, corners[corner], 0, 1);
    }

private:
    SpritePtr tile = ResourceManager::GetSprite("skin-frame-tile");
    SpritePtr star = ResourceManager::GetSprite("skin-frame-corner");
};

// Hides the ribbon, and gives its room back, while there is no title.
void FollowTitle(Node& frame, Node& ribbon, TextLocalization& title) {
    // The lambda holds references, so the ribbon and title must live as long as the frame that the
    // subscription is tied to. The key decides, not the text shown. Changing the padding is
    // followed by MarkDirty so that the frame is laid out again.
    const auto update = [&frame, &ribbon, &title] {
        const bool titled = !title.localizationKey().empty();
        ribbon.SetActive(titled);
        frame.Get<LineLayout>()->padding.top = titled ? 112 : 88;
        Layout::MarkDirty(frame);
    };
    title.Changed.Add(&frame, update);
    // Run once by hand, because Frame has already given the title its key before this subscription
    // exists.
    update();
}

void BuildOverlay(BasePopup& popup) {
    RectOf(popup.node()).Stretch();
    const Widget<Image> overlay = Picture(popup.node(), "overlay", {}, color::night).Fill();
    overlay->takesTouches = true;
    popup.overlay = overlay.node().Add<Button>();
}

} // namespace

Widget<TextLocalization> Ribbon(Node& parent, std::string name, std::string_view key, float width) {
    Node& ribbon = Picture(parent, std::move(name), "skin-ribbon").Size(width, 124);
    ribbon.Add<KeepClearOfToasts>();
    const Widget<TextLocalization> title =
        Label(ribbon, "title", key, Look::lightLarge).Size(width - 170, 76).At(Anchor::top, {0, -12});
    return {ribbon, *title};
}

Dialog Frame(Node& parent, std::string name, const DialogShape& shape) {
    // The 80 above the content is a first value; FollowTitle replaces it with 112 or 88.
    const Box frame = Column(parent, std::move(name), {.padding = {84, 80}}).Width(shape.width);
    if (shape.height > 0)
        frame.Height(shape.height).GrowWithWindow();
    Back(frame, "skin-frame");
    // The inset puts the edges of this area on the middle of the band, which is the line that
    // Tilework draws along.
    Area(frame, "tiles").Fill(bandInset, bandInset)->Add<Tilework>();

    Node& body = Column(frame, "body", {.gap = 30}).Grow();
    // A dialog 1000 wide gets a ribbon of 760 and a title of 590. From a width of 1060 on, the
    // ribbon stays at 820.
    const Widget<TextLocalization> ribbon =
        Ribbon(frame, "ribbon", shape.title, std::min(shape.width - 240, 820.0f)).At(Anchor::top, {0, 26});
    FollowTitle(frame, ribbon, *ribbon);

    Dialog dialog{frame, body, ribbon, nullptr};
    if (shape.closeButton)
        dialog.close = CloseButton(frame).At(Anchor::topEnd, {22, 22});
    return dialog;
}

Dialog PopupDialog(BasePopup& popup, const DialogShape& shape) {
    // Comes before Frame, so that the overlay precedes the dialog among the popup's children.
    BuildOverlay(popup);
    const Dialog dialog = Frame(popup.node(), "content", shape);
    popup.content = dialog.frame;
    if (dialog.close)
        dialog.close->Clicked.Add(&popup, &BasePopup::OverlayClicked);
    return dialog;
}

Dialog ScreenDialog(BaseScreen& screen, const DialogShape& shape) {
    const Dialog dialog = Frame(ScreenContent(screen), "content", shape);
    if (dialog.close)
        dialog.close->Clicked.Add(&screen, &BaseScreen::Close);
    return dialog;
}

Node& ScreenContent(BaseScreen& screen) {
    RectOf(screen.node()).Stretch();
    return screen.node();
}

} // namespace marnavo::skin
