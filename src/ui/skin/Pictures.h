#pragma once

#include "engine/render/Sprite.h"
#include "ui/skin/Widget.h"

namespace marnavo::skin {

// A sprite of the interface atlas in its own proportions. `sprite` may be left for the code to set.
Widget<Image> Icon(Node& parent, std::string name, const std::string& sprite = {}, float size = 96);

// A sprite stretched over its rectangle, by its nine-slice border if it has one. No sprite gives a plain colour.
Widget<Image> Picture(Node& parent, std::string name, const std::string& sprite, Color tint = {});

// Dims a card and all that it holds in the card's own shape, so that round corners stay round. The card's picture
// must be set.
Widget<Image> Shade(Node& card, std::string name, Color tint);

// Draws a surface or a sprite behind a node that exists. It stops touches.
Image& Back(Node& node, Surface surface);
Image& Back(Node& node, const std::string& sprite);

// Lets a node take touches, also where it draws nothing.
void CatchTouches(Node& node);

// Slowly turning rays, for behind a reward.
Widget<Image> Shine(Node& parent, float size);

// Pulses while something is under way.
Widget<Image> Spinner(Node& parent, std::string name, float size = 64);

// A turning star, for a wait.
Widget<Image> Spinner(Node& parent, float size = 128);

// Confetti, which flies when it is started.
Widget<ParticleActivator> Celebration(Node& parent);

// An item's icon in a sunk square, with a count at its foot.
struct Slot {
    Box box;
    Ref<Image> icon;
    Ref<Text> count;
};
Slot ItemSlot(Node& parent, std::string name, float size = 160);

// An icon with a number beside it: a price, a reward, a time.
struct Amount {
    Box box;
    Ref<Image> icon;
    Ref<Text> count;
};
Amount IconAmount(Node& parent, std::string name, const std::string& sprite, Look look = Look::light);

// A progress bar from 0 to 1 that takes no touches. Green, turquoise, gold or red.
Widget<Slider> Bar(Node& parent, std::string name, Tone tone = Tone::green);
// The same with a label on it, which the CustomSlider writes.
Widget<CustomSlider> LabelledBar(Node& parent, std::string name, Tone tone = Tone::green);

} // namespace marnavo::skin
