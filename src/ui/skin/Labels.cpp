/*
 * Makes the texts of the interface: labels, paragraphs, numbers and badges. AddText creates the
 * node and styles it from the table of looks, and its `wraps` flag separates single lines from
 * paragraphs. Localized then attaches a TextLocalization where a text has a key; numbers and
 * Persian paragraphs go without one. The font is chosen for the current locale while the text is
 * built.
 */
#include "ui/skin/Labels.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/layout/SizeHints.h"
#include "ui/skin/Boxes.h"
#include "ui/skin/Pictures.h"
#include "ui/text/AnimatedText.h"
#include "ui/text/PersianText.h"

namespace marnavo::skin {
namespace {

struct Lettering {
    float size;
    Color color;
    float outline;
};

// In the order of Look.
constexpr Lettering letterings[] = {
    {40, color::ink, 0},      {30, color::softInk, 0}, {48, color::lapis, 0}, {40, color::lapis, 0},
    {42, color::white, 3.5f}, {30, color::white, 3},   {54, color::white, 4}, {84, color::white, 6},
};

// `Element` is the kind of text to add, and the result is its Text base. `look` indexes
// `letterings` directly, so the table needs an entry for each Look.
template <class Element = Text>
Text& AddText(Node& parent, std::string name, Look look, Anchor align, bool wraps) {
    const Lettering& lettering = letterings[static_cast<int>(look)];
    Node& node = Area(parent, std::move(name));
    Text& text = node.Add<Element>();
    // A single line may shrink to half its size but not below 18: 40 goes down to 20, while 30
    // stops at 18 instead of 15. A wrapped text gets 0 here, as it grows in height instead.
    text.SetStyle({.font = &TextLocalization::GetFontForCurrentLocale(),
                   .size = lettering.size,
                   .alignment = AlignmentOf(align),
                   .wraps = wraps,
                   .smallestSize = wraps ? 0 : std::max(lettering.size / 2, 18.0f)});
    text.SetColor(lettering.color);
    text.SetOutline({lettering.outline, color::night, lettering.outline * 0.7f, color::white});

    node.Add<FitToContent>(!wraps, true);
    if (wraps) {
        // The width starts at 800 for a parent that sets none. Inside a layout, a preferred width
        // of 0 keeps a long text from widening its parent, and the flexible share lets it take the
        // room that is left.
        RectOf(node).SetSize(0, 800);
        auto& element = node.GetOrAdd<SizeHints>();
        element.SetPreferred(0, 0);
        element.SetFlexible(0, 1);
    }
    return text;
}

Widget<TextLocalization> Localized(Text& text, std::string_view key) {
    auto& localization = text.node().Add<TextLocalization>();
    // Without a key nothing is set, which leaves the text to the caller.
    if (!key.empty())
        localization.SetText(true, key);
    return {text.node(), localization};
}

} // namespace

Widget<TextLocalization> Label(Node& parent, std::string name, std::string_view key, Look look, Anchor align) {
    return Localized(AddText(parent, std::move(name), look, align, false), key);
}

Widget<TextLocalization> Paragraph(Node& parent, std::string name, std::string_view key, Look look, Anchor align) {
    return Localized(AddText(parent, std::move(name), look, align, true), key);
}

Widget<TextLocalization> TypedParagraph(Node& parent, std::string name, Anchor align) {
    return Localized(AddText<AnimatedText>(parent, std::move(name), Look::body, align, true), {});
}

Widget<PersianText> PersianParagraph(Node& parent, std::string name, Look look, Anchor align) {
    // The cast holds because AddText has just added a PersianText and returns it as its base.
    auto& text = static_cast<PersianText&>(AddText<PersianText>(parent, std::move(name), look, align, true));
    return {text.node(), text};
}

Widget<Text> Number(Node& parent, std::string name, Look look, Anchor align) {
    Text& text = AddText(parent, std::move(name), look, align, false);
    return {text.node(), text};
}

Widget<Text> Badge(Node& parent, std::string name) {
    Node& dot = Row(parent, std::move(name), {.padding = {14, 0}}).Height(52);
    // The badge lies over other widgets, so it lets touches through to them.
    Back(dot, "skin-badge").takesTouches = false;
    // A count 10 wide would need 38 with its padding and gets 52, as wide as the badge is high.
    // One 40 wide gets 68, so the badge grows sideways.
    dot.Get<SizeHints>()->SetMin(0, 52);
    dot.Get<SizeHints>()->SetFlexible(0, 0);
    return {dot, *Number(dot, "count", Look::lightSmall)};
}

} // namespace marnavo::skin
