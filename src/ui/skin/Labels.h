#pragma once

#include "ui/skin/Widget.h"
#include "ui/text/TextLocalization.h"

namespace marnavo::skin {

// One line, which shrinks to fit its box. `key` may be left for the code to set.
Widget<TextLocalization> Label(Node& parent, std::string name, std::string_view key = {}, Look look = Look::body,
                               Anchor align = Anchor::center);

// As many lines as it needs at the width that it is given.
Widget<TextLocalization> Paragraph(Node& parent, std::string name, std::string_view key = {}, Look look = Look::body,
                                   Anchor align = Anchor::center);

// A paragraph that types itself out; its Text is an AnimatedText.
Widget<TextLocalization> TypedParagraph(Node& parent, std::string name, Anchor align = Anchor::topStart);

// A paragraph that shapes its Persian text itself once it has a width, and shows anything else as it stands.
Widget<PersianText> PersianParagraph(Node& parent, std::string name, Look look = Look::body,
                                     Anchor align = Anchor::start);

// A count, a time or a ratio. It is not shaped, so "3 / 10" keeps its order; give it Localization::GetNumbers.
Widget<Text> Number(Node& parent, std::string name, Look look = Look::light, Anchor align = Anchor::center);

// A red dot with a count. Place it with At.
Widget<Text> Badge(Node& parent, std::string name);

} // namespace marnavo::skin
