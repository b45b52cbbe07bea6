/*
 * Turns a key or a literal into what the neighbouring Text shows. SetText stores the input with
 * its arguments, and Apply works from the stored fields, so enabling or a resize can run it again
 * without the caller. Apply resolves the string, sets the font and hands the text over in one of
 * four ways: animated, embedded, wrapped or plain. wrappedWidth ties Apply to Rect_Resized and is
 * set only on the wrapped way.
 */
#include "ui/text/TextLocalization.h"

#include "engine/text/Font.h"
#include "ui/localization/Localization.h"
#include "ui/shaping/PersianFixer.h"
#include "ui/shaping/TableShaper.h"
#include "ui/text/AnimatedText.h"
#include "ui/text/TextExtensions.h"

namespace marnavo {

void TextLocalization::OnCreated() {
    RectOf(node()).Resized.Add(this, &TextLocalization::Rect_Resized);
}

void TextLocalization::SetText(bool localize, std::string_view input, const AnyList& args) {
    isKey = localize;
    keyOrLiteral = input;
    AnyList copies;
    // Numbers stay numbers for the lookup to format, and other arguments are kept as their text,
    // because Apply may use them long after the caller's objects have changed.
    for (const Any& argument : args)
        copies.emplace_back(argument.isNumber() ? argument : Any(argument.ToString()));
    arguments = std::move(copies);
    Apply();
    Changed.Raise();
}

// Without a Localization instance a key comes back as it is, so the key itself is shown.
std::string TextLocalization::resolvedText() const {
    const Ref<Localization> localization = Localization::instance();
    return isKey && localization && !keyOrLiteral.empty() ? localization->GetString(keyOrLiteral, arguments)
                                                          : keyOrLiteral;
}

Text& TextLocalization::text() const {
    return *node().Get<Text>();
}

void TextLocalization::SetTextAlignment(Alignment alignment) {
    text().SetAlignment(alignment);
}

void TextLocalization::Apply() {
    const std::string str = resolvedText();
    // A resolved key has its numbers in the language's digits already, and the digits of a name in it are the
    // player's own.
    const bool hinduDigits = !isKey && Localization::useHinduDigits();
    Text& element = text();
    element.SetFont(GetFontForCurrentLocale());
    wrappedWidth.reset();

    if (auto* animated = dynamic_cast<AnimatedText*>(&element)) {
        animated->SetText(str, persianMultilineEnhancement, persianLineWrap, hinduDigits);
    } else if (IsTextPersian(str) && isKey && !Localization::isRTL()) {
        // The sentence of a left-to-right language keeps its direction around a name written right to left.
        element.SetLineSpacing(1);
        element.SetText(TextExtensions::EmbedRightToLeft(str));
    } else if (IsTextPersian(str)) {
        // The first call may find a width of 0 and get unbroken text back. The 0 is recorded all
        // the same, so that a later width of 300 differs from it and the lines are broken then.
        wrappedWidth = RectOf(node()).size().x;
        TextExtensions::SetPersianText(element, str, persianMultilineEnhancement, persianLineWrap, hinduDigits);
    } else {
        // The wrapped way can leave the spacing at -1 to stack lines upward, and the same element
        // may now hold text that reads downward.
        element.SetLineSpacing(1);
        element.SetText(Localization::shouldReshape() && !ownDirection ? PersianFixer::Fix(str, false, hinduDigits)
                                                                       : str);
    }
}

// A text is usually set before the layout has given its element a width.
void TextLocalization::Rect_Resized() {
    if (wrappedWidth && wrappedWidth != RectOf(node()).size().x && text().style().wraps)
        Apply();
}

const Font& TextLocalization::GetFontForCurrentLocale() {
    switch (Localization::locale()) {
    case Locales::tr_TR: return Font::Named("Fonts/Turkey");
    case Locales::ar_SA: return Font::Named("Fonts/DINNextLTArabic-Medium");
    case Locales::ru_RU: return Font::Named("Fonts/Pollock");
    default: return Font::Named("Fonts/PassionOneHTechno-Bold");
    }
}

std::string TextLocalization::ReplaceWithArray(std::string input, char alternative, std::string_view others) {
    std::ranges::replace_if(input, [others](char ch) { return others.find(ch) != others.npos; }, alternative);
    return input;
}

} // namespace marnavo
