#pragma once

#include <functional>
#include <string>

namespace marnavo {

class Text;

// Right-to-left text for a Text, which only draws left to right.
class TextExtensions {
public:
    // Shaped, and broken into lines for the element's width where `multilineFixEnabled` and the element allow that.
    // Otherwise `persianLineWrapOnLegacy` makes the element stack the lines that it breaks itself upward.
    static std::string GetPersianText(Text& text, std::string_view s, bool multilineFixEnabled,
                                      bool persianLineWrapOnLegacy, bool useHinduDigits);
    static void SetPersianText(Text& text, std::string_view s, bool multilineFixEnabled, bool persianLineWrapOnLegacy,
                               bool useHinduDigits);

    // A left-to-right text with right-to-left stretches in it, such as a Persian name in an English sentence: each
    // stretch is shaped and turned in place, and the rest keeps its order.
    static std::string EmbedRightToLeft(std::string_view logical);

    // Breaks each line of a shaped text from its right end, so that the first words come out on top.
    static std::string WrapRightToLeft(std::string_view visual, float width,
                                       const std::function<float(char32_t)>& advanceOf);
};

} // namespace marnavo
