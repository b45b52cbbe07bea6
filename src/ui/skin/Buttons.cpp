/*
 * Builds the widgets that take touches: text, price, round and bare picture buttons, the switch
 * and the input box. A text button is put together from three steps: ButtonBox sizes the node,
 * MakeButton makes it react to touches, and MakeButtonFace gives it a background and a label. The
 * face stands apart so that a switch or a list's cell can wear it without a Button. Round and
 * close buttons go through IconButton instead. Children are found later by their names, "label"
 * and "icon", so those names must stay as they are.
 */
#include "ui/skin/Buttons.h"

#include "core/resources/ResourceManager.h"
#include "engine/widgets/GraphicGroup.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/layout/Arranger.h"
#include "engine/widgets/layout/SizeHints.h"
#include "ui/buttons/ToggleButton.h"
#include "ui/shaping/PersianFixer.h"
#include "ui/shaping/TableShaper.h"
#include "ui/skin/PressEffect.h"
#include "ui/skin/Skin.h"
#include "ui/toasts/KeepClearOfToasts.h"

namespace marnavo::skin {
namespace {

// In the order of Tone.
constexpr Color outlines[] = {Color::Rgb(0x1C4F0E), Color::Rgb(0x084651), Color::Rgb(0x6E3D06),
                              Color::Rgb(0x621410), Color::Rgb(0x13265C), Color::Rgb(0x4D4943)};

// A layout may widen the button for a long label, but not below 260 units, and gives it no share
// of spare width. The hints must exist once Height has run, as they are used directly.
Node& ButtonBox(Node& parent, std::string name) {
    Node& node = Area(parent, std::move(name)).Height(buttonHeight);
    auto& element = *node.Get<SizeHints>();
    element.SetMin(0, 260);
    element.SetFlexible(0, 0);
    return node;
}

// An empty result means that the text needs no shaping. Text that holds presentation forms alone
// counts as not Persian and gets that result too.
std::optional<std::string> ShapeIfPersian(const std::string& text) {
    return IsTextPersian(text) ? std::optional(PersianFixer::Fix(text, false, false)) : std::nullopt;
}

} // namespace

Ref<TextLocalization> MakeButtonFace(Node& node, std::string_view key, Tone tone) {
    MakeRow(node, {.gap = 10, .padding = {32, 0}});
    // Must follow MakeRow, which sets the whole padding. With 12 below and 0 above, the centred
    // label sits 6 units higher than the middle of the node.
    node.Get<LineLayout>()->padding.bottom = 12; // The button's lip.
    Back(node, "skin-button-" + EnumName(tone));
    // GetOrAdd, because in a TextButton MakeButton has already added the effect, while a cell that
    // wears the face alone has none yet.
    node.GetOrAdd<PressEffect>();
    node.GetOrAdd<KeepClearOfToasts>();

    const Widget<TextLocalization> label = Label(node, "label", key, Look::light);
    // The outline is read back and changed in its colour alone, so the widths from Look::light
    // stay. A new Tone needs its entry in `outlines` at the same position.
    Text::Outline outline = label->text().outline();
    outline.color = outlines[static_cast<int>(tone)];
    label->text().SetOutline(outline);
    return label;
}

Button& MakeButton(Node& node) {
    CatchTouches(node);
    auto& button = node.Add<Button>();
    node.GetOrAdd<PressEffect>();
    return button;
}

Widget<Button> TextButton(Node& parent, std::string name, std::string_view key, Tone tone) {
    Node& node = ButtonBox(parent, std::move(name));
    Button& button = MakeButton(node);
    MakeButtonFace(node, key, tone);
    return {node, button};
}

Widget<Button> PriceButton(Node& parent, std::string name, const std::string& sprite, std::string_view key, Tone tone) {
    const Widget<Button> button = TextButton(parent, std::move(name), key, tone);
    // The button's node is itself the row, so the icon becomes its next child and follows the
    // label in the locale's direction.
    Icon(button, "icon", sprite, 62);
    return button;
}

Widget<Button> RoundButton(Node& parent, std::string name, const std::string& sprite, Tone tone) {
    const Widget<Button> button = IconButton(parent, std::move(name), "skin-round-" + EnumName(tone), 108);
    // A glyph gets anchors from 0.25 to 0.75 across and from 0.27 to 0.77 upward: half of the 108
    // unit disc, raised by about 2 units. Another icon gets 0.66 of the disc.
    const float margin = sprite.starts_with("skin-glyph-") ? 0.25f : 0.17f;
    UiRect& icon = RectOf(Icon(button, "icon", sprite).Fill());
    icon.SetAnchors({margin, margin + 0.02f}, {1 - margin, 1.02f - margin});
    return button;
}

Widget<Button> CloseButton(Node& parent) {
    return RoundButton(parent, "close", "skin-glyph-close", Tone::red);
}

Widget<Button> IconButton(Node& parent, std::string name, const std::string& sprite, float size) {
    Node& node = Icon(parent, std::move(name), sprite, size);
    node.Add<KeepClearOfToasts>();
    return {node, MakeButton(node)};
}

// For a button that has a child "label", as TextButton and PriceButton make it. RoundButton and
// IconButton make none.
Ref<TextLocalization> LabelOf(const Button* button) {
    return button->node().Find("label")->Get<TextLocalization>();
}

// For a button with a child "icon", from PriceButton or RoundButton. An IconButton is its own
// picture and has no such child.
Ref<Image> IconOf(const Button* button) {
    return button->node().Find("icon")->Get<Image>();
}

Widget<ToggleButton> Switch(Node& parent, std::string name) {
    Node& node = ButtonBox(parent, std::move(name));
    auto& toggle = node.Add<ToggleButton>();
    // The face comes before `icon` is set, since the face's background is the Image that `icon`
    // refers to.
    toggle.text = MakeButtonFace(node, toggle.offString, Tone::lapis);
    toggle.icon = node.Get<Image>();
    toggle.offSprite = ResourceManager::GetSprite("skin-button-grey");
    toggle.onSprite = ResourceManager::GetSprite("skin-button-green");
    return Widget<ToggleButton>(node, toggle).Width(260);
}

Widget<InputField> InputBox(Node& parent, std::string name, std::string_view placeholderKey) {
    Node& node = Area(parent, std::move(name)).Size(600, 96);
    node.Add<KeepClearOfToasts>();
    SpanColumn(node);
    Back(node, "skin-input");
    // The typed text, the hint and the caret share this inset line, which clips whatever runs past
    // its ends.
    Node& line = Area(node, "line").Fill(28, 8);
    line.Add<ClipToRect>();

    const Widget<TextLocalization> hint = Label(line, "placeholder", placeholderKey, Look::body, Anchor::start).Fill();
    hint->text().SetAlpha(0.4f);
    const Widget<Text> text = Number(line, "text", Look::body).Fill();
    // Replaces the style that Number set. The font and size are carried over; the alignment and
    // the smallest size, 20 for a body text, fall back to the style's defaults.
    text->SetStyle({.font = text->style().font, .size = text->style().size, .wraps = false});

    auto& field = node.Add<InputField>();
    field.shownText = text;
    field.placeholder = hint;
    field.caret = Picture(line, "caret", {}, color::lapis).Size(4, 54).Hidden();
    field.shapeRightToLeft = ShapeIfPersian;
    return {node, field};
}

} // namespace marnavo::skin
