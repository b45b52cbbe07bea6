/*
 * Builds the node tree of the loading page under one canvas and hands the parts to a LoadingPage
 * component, which drives them from then on. Story, tip, version and logo start without content,
 * because the component fills them in at run time.
 */
#include "core/resources/ResourceManager.h"
#include "engine/audio/SoundSource.h"
#include "engine/widgets/Canvas.h"
#include "ui/GuiScene.h"
#include "ui/loading/LoadingPage.h"
#include "ui/skin/Skin.h"

namespace marnavo {
namespace {

using namespace skin;

// Covers its rectangle in the picture's own proportions. The top, which carries the game's name, is never cut off.
class Backdrop : public Image {
    void Draw(const Paint& paint) const override {
        if (!sprite())
            return;
        // The larger of the two ratios wins, so neither side falls short. A 1000 x 500 picture in
        // an 800 x 600 rectangle has ratios 0.8 and 1.2 and is drawn at 1200 x 600.
        const Vec2 size =
            nativeSize() * std::max(paint.rect.width / nativeSize().x, paint.rect.height / nativeSize().y);
        Paint covering = paint;
        // The surplus width is shared by both sides, while the top edges are aligned, so surplus
        // height falls below the rectangle.
        covering.rect = {paint.rect.center().x - size.x / 2, paint.rect.max().y - size.y, size.x, size.y};
        Image::Draw(covering);
    }
};

} // namespace

void BuildLoadingPage(Node& scene) {
    Node& root = AddCanvas(scene, "LoadingPage", GuiLayer::loading);
    // The splash covers the window.
    root.Get<Canvas>()->opaque = true;
    auto& page = root.Add<LoadingPage>();

    page.splash = Area(root, "splash").Fill()->Add<Backdrop>();
    Back(page.splash->node(), "splash");
    Node& shade = Picture(root, "shade", "skin-fade", color::night.WithAlpha(0.9f)).Fill();
    RectOf(shade).SetAnchors({0, 0}, {1, 0.55f});
    page.topLogo = Icon(root, "logo", {}, 260).At(Anchor::topStart, {40, -30}).Hidden();
    page.versionText = Label(root, "version", {}, Look::lightSmall).At(Anchor::bottomEnd, {-30, 16});

    Node& foot = Column(root, "foot", {.gap = 22}).Width(1800).At(Anchor::bottom, {0, 44});
    page.storiesText = Paragraph(foot, "story", {}, Look::light);
    page.slider = Bar(foot, "progress", Tone::gold).Size(1100, 56);
    page.slider->SetMaxValue(100);
    page.tipsText = Paragraph(foot, "tip", {}, Look::lightSmall);
    page.tipsText->text().SetColor(color::gold);
    // The splash stays out of this list, since LoadingPage switches these nodes off while the
    // sheet is awaited.
    page.dressing = {&shade, &foot};

    page.loadingAudioSource = root.Add<SoundSource>(SoundChannel::music);
    page.loadingAudioSource->clip = ResourceManager::GetAudio("theme", AudioType::music);
    page.loadingAudioSource->loop = true;
}

} // namespace marnavo
