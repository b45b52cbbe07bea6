#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;

namespace marnavo {

struct GlyphBitmap {
    int left = 0; // from the pen to the left edge
    int top = 0;  // from the baseline up to the top edge
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage; // rows from the top
};

// One font file.
class FontFace {
public:
    // Gives none when the file is not a scalable font. The file is read as glyphs are needed, and never copied whole.
    static std::unique_ptr<FontFace> Open(const std::string& path);
    ~FontFace();

    uint32_t IndexOf(char32_t code) const;
    // In ems and unhinted, so that a text is laid out alike at every window size.
    float Advance(uint32_t index) const;
    // `outline` grows the shape by that many pixels; `shift` moves it right by a fraction of a pixel.
    GlyphBitmap Render(uint32_t index, float pixelSize, float outline, float shift);

private:
    FontFace() = default;

    FT_FaceRec_* face_ = nullptr;
};

} // namespace marnavo
