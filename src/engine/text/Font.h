#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace marnavo {

class FontFace;

// A list of typefaces; each character comes from the first one that has it. "fonts/fonts.txt" of the
// assets names the fonts and their files. Fonts live as long as the process.
class Font {
public:
    // In ems, and the same for every typeface, so that mixed scripts share their lines.
    static constexpr float lineHeight = 1.3f;
    static constexpr float ascent = 1.0f;

    struct Glyph {
        FontFace* face = nullptr; // none for a character that draws nothing
        uint32_t index = 0;       // 0 is the typeface's sign for a missing character
        float advance = 0;        // in ems
    };

    // An unknown name is logged and gives the default font.
    static const Font& Named(std::string_view name);
    static const Font& Default();

    // With `persianDigits` the Arabic-Indic digits are drawn in their Persian shapes.
    Font(std::vector<FontFace*> faces, bool persianDigits) : faces_(std::move(faces)), persianDigits_(persianDigits) {}

    const Glyph& GlyphOf(char32_t code) const;
    // False when the character would be drawn as an empty box.
    bool Covers(char32_t code) const;
    float Advance(char32_t code, float size) const { return GlyphOf(code).advance * size; }

private:
    Glyph Find(char32_t code) const;

    std::vector<FontFace*> faces_;
    bool persianDigits_;
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace marnavo
