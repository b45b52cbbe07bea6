/*
 * Builds the skin's pictures: plain images, icons, backgrounds, turning and pulsing stars,
 * confetti, item slots and bars. Picture is the base of most of them: it makes a node, puts an
 * Image on it and returns both as a Widget, whose size and place the caller or the next builder
 * then sets. Back and CatchTouches work on a node that exists instead, and share its one Image.
 */
#include "ui/skin/Pictures.h"

#include "core/resources/ResourceManager.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ParticleGraphic.h"
#include "engine/widgets/Text.h"
#include "ui/effects/ParticleActivator.h"
#include "ui/localization/Localization.h"
#include "ui/panels/CustomSlider.h"
#include "ui/skin/Boxes.h"
#include "ui/skin/Labels.h"

namespace marnavo::skin {
namespace {

// In the order of Surface.
constexpr const char* surfaceSprites[] = {"9slice-frame", "skin-well", "skin-panel", "skin-panel-dark", "skin-pill"};

class Turning : public Component {
public:
    explicit Turning(double degreesPerSecond) : speed(degreesPerSecond) {}

private:
    double speed;

    void OnFrame() override {
        // The angle comes from the world clock, not from a running sum, so nodes of the same speed
        // turn in step and a paused one does not fall behind. At 20 degrees a second, time 20
        // gives -400, which wraps to -40.
        node().SetLocalAngles({0, 0, static_cast<float>(std::fmod(World::current().time() * -speed, 360))});
    }
};

template <class Kind>
Widget<Kind> MakeBar(Node& parent, std::string name, Tone tone) {
    Node& bar = Picture(parent, std::move(name), "skin-bar").Size(400, 48);
    // In a column the bar takes the whole width, and the 400 above matters only elsewhere.
    SpanColumn(bar);
    auto& slider = bar.Add<Kind>();
    slider.SetInteractable(false);
    slider.rightToLeft = Localization::isRTL();
    // The fill lies inside an inset track, so even a full bar leaves the rim of its background
    // visible. A tone needs a fill sprite that ends in its name.
    slider.fillRect = RectOf(Picture(Area(bar, "track").Fill(6, 6), "fill", "skin-fill-" + EnumName(tone)).Fill());
    return {bar, slider};
}

} // namespace

Widget<Image> Icon(Node& parent, std::string name, const std::string& sprite, float size) {
    const Widget<Image> icon = Picture(parent, std::move(name), sprite).Size(size, size);
    icon->keepsProportions = true;
    if (sprite.empty())
        icon->SetSprite(nullptr);
    return icon;
}

Widget<Image> Picture(Node& parent, std::string name, const std::string& sprite, Color tint) {
    Node& node = Area(parent, std::move(name));
    auto& image = node.Add<Image>();
    if (!sprite.empty())
        image.SetSprite(ResourceManager::GetSprite(sprite));
    image.SetColor(tint);
    // Must follow SetSprite, whose sprite gives the size. It is only a start: Size or Fill
    // replaces it.
    image.SetNativeSize();
    return {node, image};
}

Widget<Image> Shade(Node& card, std::string name, Color tint) {
    const Widget<Image> shade = Picture(card, std::move(name), {}, tint).Fill();
    // The sprite is copied once, so a later change of the card's picture does not reach the shade.
    if (const Ref<Image> back = card.Get<Image>())
        shade->SetSprite(back->sprite());
    return shade;
}

Image& Back(Node& node, Surface surface) {
    // Indexed by the enum's value, so a new Surface needs its sprite at the same place in the
    // array.
    return Back(node, surfaceSprites[static_cast<int>(surface)]);
}

Image& Back(Node& node, const std::string& sprite) {
    RectOf(node);
    auto& image = node.GetOrAdd<Image>();
    image.SetSprite(ResourceManager::GetSprite(sprite));
    // Undoes the zero alpha that CatchTouches leaves on an Image that it added.
    image.SetAlpha(1);
    image.takesTouches = true;
    return image;
}

void CatchTouches(Node& node) {
    RectOf(node);
    // Only an Image added here is made invisible. One that the node already has keeps its look.
    if (!node.Get<Image>())
        node.Add<Image>().SetAlpha(0);
    node.Get<Image>()->takesTouches = true;
}

Widget<Image> Shine(Node& parent, float size) {
    const Widget<Image> shine = Icon(parent, "shine", "skin-shine", size).At(Anchor::center);
    shine.node().Add<Turning>(20);
    return shine;
}

Widget<Image> Spinner(Node& parent, std::string name, float size) {
    const Widget<Image> spinner = Icon(parent, std::move(name), "skin-spinner", size);
    Tween::ScaleTo(spinner, {.x = 0.8f, .y = 0.8f}, 0.4s).Easing(Ease::inOutSine).PingPong();
    return spinner;
}

Widget<Image> Spinner(Node& parent, float size) {
    const Widget<Image> star = Icon(parent, "spinner", "skin-spinner", size);
    star.node().Add<Turning>(180);
    return star;
}

Widget<ParticleActivator> Celebration(Node& parent) {
    const Box box = Area(parent, "celebration").Fill();
    // On a node of its own, so that it can be hidden while the box that carries the activator
    // stays active.
    const Box confetti = Area(box, "confetti").Fill().Hidden();
    confetti->Add<ParticleGraphic>(
        ParticleStyle{.sprite = ResourceManager::GetSprite("skin-circle"),
                      .count = 90,
                      .lifetime = 2s,
                      .size = 34,
                      .speed = 1100,
                      .spread = 200,
                      .gravity = 900,
                      .colors = {color::gold, color::turquoise, color::bad, color::good, color::white}});
    auto& activator = box->Add<ParticleActivator>();
    activator.particleObjects = {confetti};
    activator.openingSoundClip = "reward";
    return {box, activator};
}

Slot ItemSlot(Node& parent, std::string name, float size) {
    const Box box = Area(parent, std::move(name)).Size(size, size);
    Back(box, "skin-slot");
    const Widget<Image> icon = Icon(box, "icon", {}, size * 0.72f).At(Anchor::center, {0, size * 0.05f});
    // At the default 160 the icon is 115.2 wide and raised by 8, and the count is 148 wide in the
    // larger look.
    return {
        box, icon,
        Number(box, "count", size < 140 ? Look::lightSmall : Look::light).Width(size - 12).At(Anchor::bottom, {0, 4})};
}

Amount IconAmount(Node& parent, std::string name, const std::string& sprite, Look look) {
    const Box box = Row(parent, std::move(name), {.gap = 10});
    const Widget<Text> count = Number(box, "count", look);
    const Widget<Image> icon = Icon(box, "icon", sprite, count->style().size * 1.6f);
    // The count is built first because the icon's size derives from its text, so the icon has to
    // be moved before it afterwards.
    icon.node().MoveToBack();
    return {box, icon, count};
}

Widget<Slider> Bar(Node& parent, std::string name, Tone tone) {
    return MakeBar<Slider>(parent, std::move(name), tone);
}

Widget<CustomSlider> LabelledBar(Node& parent, std::string name, Tone tone) {
    const Widget<CustomSlider> bar = MakeBar<CustomSlider>(parent, std::move(name), tone);
    bar->label = Number(bar, "label", Look::lightSmall).Fill(16, 0);
    return bar;
}

} // namespace marnavo::skin
