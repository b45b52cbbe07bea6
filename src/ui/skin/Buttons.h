#pragma once

#include "ui/skin/Widget.h"

namespace marnavo::skin {

// Every button sinks while it is pressed, clicks, and turns grey while it is not interactable. Toasts keep clear of
// the buttons made here, and of whatever wears a button's face.

// Its label is the child "label": LabelOf(button).
Widget<Button> TextButton(Node& parent, std::string name, std::string_view key, Tone tone = Tone::green);
// The same with an icon after the label, the child "icon". For a price, leave the key empty and set the label.
Widget<Button> PriceButton(Node& parent, std::string name, const std::string& sprite, std::string_view key = {},
                           Tone tone = Tone::green);

// A gold-rimmed disc with an icon, or with a glyph: "skin-glyph-" and close, check, plus, minus, left, right, info
// or play. Green, turquoise, gold or red.
Widget<Button> RoundButton(Node& parent, std::string name, const std::string& sprite, Tone tone = Tone::turquoise);
// The red one with a cross, named "close".
Widget<Button> CloseButton(Node& parent);
// A bare picture.
Widget<Button> IconButton(Node& parent, std::string name, const std::string& sprite, float size = 120);

// Makes a button of a node that exists, such as a card.
Button& MakeButton(Node& node);
// Gives the look of a TextButton to a node that takes its touches in another way, such as a list's cell.
Ref<TextLocalization> MakeButtonFace(Node& node, std::string_view key, Tone tone);

Ref<TextLocalization> LabelOf(const Button* button);
Ref<Image> IconOf(const Button* button);

// Shows "On" in green or "Off" in grey.
Widget<ToggleButton> Switch(Node& parent, std::string name);

// One line of typing, shaped as it is typed. Toasts keep clear of it.
Widget<InputField> InputBox(Node& parent, std::string name, std::string_view placeholderKey = {});

} // namespace marnavo::skin
