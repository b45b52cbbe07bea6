#pragma once

#include <string>
#include <string_view>

namespace marnavo {

// Turns Persian and Arabic text into what a renderer that draws left to right, glyph by glyph, must be given.
// Each line is shaped on its own, and the lines keep their order.
class PersianFixer {
public:
    static std::string Fix(std::string_view str);
    static std::string Fix(std::string_view str, bool showJoinerX, bool useHinduNumbers);
    static std::string Fix(std::string_view str, bool showJoinerX, bool combineJoinerX, bool useHinduNumbers);

    // Without `rtl` the text reads left to right, and only the stretches between its Latin words are shaped.
    static std::string Fix(std::string_view str, bool rtl);
};

} // namespace marnavo
