/*
 * Splits a text into characters and gives each the colour of the innermost open tag.
 * ReadCharacters walks the decoded text, and at each position TakeTag either consumes a whole tag
 * and updates the stack of colours, or returns 0 and one character is added.
 */
#include "engine/text/ColorTags.h"

#include "base/Strings.h"

namespace marnavo {
namespace {

constexpr std::u32string_view opening = U"<color=";
constexpr std::u32string_view closing = U"</color>";

std::optional<Color> ParseColor(std::string value) {
    constexpr std::pair<std::string_view, std::uint32_t> named[] = {
        {"black", 0x000000}, {"white", 0xFFFFFF},  {"red", 0xFF0000},   {"green", 0x008000},
        {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"orange", 0xFFA500}};
    std::erase_if(value, [](char ch) { return ch == '"' || ch == '\''; });
    for (const auto& [name, rgb] : named) {
        if (value == name)
            return Color::Rgb(rgb);
    }

    const std::string bytes = value.starts_with('#') ? FromHex(value.substr(1)).value_or("") : "";
    if (bytes.size() != 3 && bytes.size() != 4)
        return std::nullopt;
    // A plain char may be signed, and 0xFF would then count as -1.
    const auto channel = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]) / 255.0f; };
    return Color{channel(0), channel(1), channel(2), bytes.size() == 4 ? channel(3) : 1};
}

// The length of the tag at the start of `text`, or 0 when there is none.
std::size_t TakeTag(std::u32string_view text, std::vector<Color>& colors) {
    // With no colour open, a closing tag falls through and is kept as text.
    if (text.starts_with(closing) && !colors.empty()) {
        colors.pop_back();
        return closing.size();
    }
    const std::size_t end = text.starts_with(opening) ? text.find(U'>') : text.npos;
    const auto color =
        end == text.npos ? std::nullopt : ParseColor(ToUtf8(text.substr(opening.size(), end - opening.size())));
    if (!color)
        return 0;
    colors.push_back(*color);
    // Counts the bracket too: in "<color=red>" it is at 10 and the tag is 11 long.
    return end + 1;
}

} // namespace

std::vector<PlacedCharacter> ReadCharacters(std::string_view text, bool colorTags) {
    const std::u32string codes = ToUtf32(text);
    std::vector<PlacedCharacter> characters;
    std::vector<Color> colors;
    for (std::u32string_view rest = codes; !rest.empty();) {
        const std::size_t tag = colorTags ? TakeTag(rest, colors) : 0;
        if (tag == 0)
            characters.push_back(
                {.code = rest.front(), .color = colors.empty() ? std::nullopt : std::optional(colors.back())});
        // Moves on by at least one character, so the loop ends.
        rest.remove_prefix(std::max<std::size_t>(tag, 1));
    }
    return characters;
}

} // namespace marnavo
