/*
 * Lays out, measures and draws a string, and keeps the result of each step until something it
 * depends on changes. Setters drop the stored results, layout() rebuilds the layout on demand for
 * the present rectangle, and Draw places glyphs again when the layout, the outline or the pixel
 * density has changed. Measure answers the layout pass from stored sizes of its own, taken at full
 * size. TextSizeGroup works on top of this: it reads the natural sizes of several texts and gives
 * them a common ceiling.
 */
#include "engine/widgets/Text.h"

#include "base/Arithmetic.h"
#include "engine/render/DrawList.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

namespace marnavo {
namespace {

constexpr float unbounded = 1e6f;

} // namespace

void Text::SetText(std::string value) {
    if (value == content)
        return;
    content = std::move(value);
    Invalidate();
}

void Text::SetStyle(const TextStyle& value) {
    if (std::exchange(look, value) != value)
        Invalidate();
}

void Text::SetOutline(const Outline& value) {
    rim = value;
    // No layout depends on the outline, so it is enough to have the next Draw place the glyphs
    // again, which a density of 0 brings about.
    glyphDensity = 0;
}

void Text::Invalidate() {
    laidOutFor.reset();
    unbrokenWidth.reset();
    measuredBlock.reset();
    // A text that is not running yet marks itself dirty in OnEnabled.
    if (running())
        Layout::MarkDirty(node());
}

const TextLayout& Text::layout() const {
    const Vec2 area = RectOf(node()).size();
    // An empty laidOutFor differs from every area, so a reset forces a new layout.
    if (laidOutFor != area) {
        laidOut = LayOutText(content, look, area);
        // Taken before the ceiling applies. Otherwise TextSizeGroup would read back its own
        // ceiling and could not let the texts grow again.
        natural = laidOut.size;
        if (ceiling > 0 && ceiling < laidOut.size) {
            TextStyle lowered = look;
            lowered.size = ceiling;
            // Keeps the smallest size from exceeding the size: a ceiling of 10 under a smallest
            // size of 12 lowers both to 10.
            lowered.smallestSize = std::min(look.smallestSize, ceiling);
            laidOut = LayOutText(content, lowered, area);
        }
        laidOutFor = area;
        glyphDensity = 0;
    }
    return laidOut;
}

void Text::SetSizeCeiling(float value) {
    if (std::exchange(ceiling, value) == value)
        return;
    // Only what is drawn changes: the measures stand.
    laidOutFor.reset();
    if (running())
        Layout::MarkDirty(node());
}

float Text::naturalSize() const {
    layout();
    return natural;
}

void TextSizeGroup::OnLateFrame() {
    std::vector<Ref<Text>> members;
    float share = 1;
    for (const Ref<Text>& text : node().GetAllInChildren<Text>()) {
        // One that is not laid out yet would count as squeezed to nothing.
        if (text->node().name != memberName || text->style().smallestSize <= 0 || text->text().empty() ||
            RectOf(text->node()).size().x <= 0)
            continue;
        members.push_back(text);
        // Sizes are compared as shares of each text's own style size: if one of 40 fits at 30, the
        // share is 0.75, and a neighbour of 20 gets a ceiling of 15.
        share = std::min(share, text->naturalSize() / text->style().size);
    }
    // A ceiling of 0 lifts an earlier one. Repeating the same ceiling each frame costs no new
    // layout, since SetSizeCeiling returns early.
    for (const Ref<Text>& text : members)
        text->SetSizeCeiling(share < 1 ? text->style().size * share : 0);
}

Extent Text::Measure(int axis) const {
    TextStyle fullSize = look;
    // Switches best fit off, so that the preferred size is the one at which the text need not
    // shrink.
    fullSize.smallestSize = 0;
    if (axis == 0) {
        if (!unbrokenWidth)
            unbrokenWidth = LayOutText(content, fullSize, {unbounded, unbounded}).extent.x;
        // A text that can wrap or shrink accepts any width, so its minimum is 0.
        const bool yields = look.wraps || look.smallestSize > 0;
        return {yields ? 0 : *unbrokenWidth, *unbrokenWidth, 0};
    }

    // The height of a wrapping text follows from its present width, so widths have to be settled
    // before heights are measured.
    const float width = look.wraps ? RectOf(node()).size().x : unbounded;
    if (!measuredBlock || measuredBlock->x != width)
        measuredBlock = {width, LayOutText(content, fullSize, {width, unbounded}).extent.y};
    // An empty text still takes the height of one line.
    const float height = std::max(measuredBlock->y, look.size * Font::lineHeight);
    return {look.smallestSize > 0 ? look.smallestSize * Font::lineHeight : height, height, 0};
}

std::vector<Text::PlacedGlyph> Text::PlaceGlyphs(float density, float outlineWidth) const {
    const Font& font = look.font ? *look.font : Font::Default();
    const int pixelSize = std::max(RoundToInt(laidOut.size * density), 1);
    // Glyphs come in whole pixel sizes, and this scales them back to the exact layout: size 20 at
    // density 1.33 uses 27 pixels of 20/27 units each.
    const float unitsPerPixel = laidOut.size / static_cast<float>(pixelSize);
    // The outline shrinks along with the text: a width of 2 on a style size of 40 becomes 1 when
    // the text is laid out at 20.
    const int outlinePixels = CeilToInt(outlineWidth * laidOut.size / look.size / unitsPerPixel);

    std::vector<PlacedGlyph> glyphs;
    for (const PlacedCharacter& character : laidOut.characters) {
        const GlyphPicture& picture = GlyphAtlas::Get(font.GlyphOf(character.code), pixelSize, outlinePixels);
        const Vec2 corner = character.pen + picture.offset * unitsPerPixel;
        if (picture.texture)
            glyphs.push_back(
                {&picture, Rect::Between(corner, corner + picture.texels.size() * unitsPerPixel), character.color});
    }
    return glyphs;
}

// With an opaque outline colour, a text at half opacity gets an outline at a quarter.
Color Text::OutlineColor(const Paint& paint) const {
    const bool isDark = 0.3f * color().r + 0.6f * color().g + 0.1f * color().b < 0.5f;
    const Color own = isDark ? rim.aroundDarkText.value_or(rim.color) : rim.color;
    // It fades faster than the letters, which would otherwise show it through them.
    return (paint.grey ? Color::Rgb(0x4D4943) : own).WithAlpha(own.a * paint.color.a * paint.color.a);
}

void Text::Draw(const Paint& paint) const {
    // Has to come first: a new layout resets glyphDensity, and the comparison below then places
    // the glyphs again.
    layout();
    // In steps, so that resizing the window does not fill the atlas with every size on the way.
    const float density = std::ceil(paint.density * 6 - 0.01f) / 6;
    if (std::exchange(glyphDensity, density) != density) {
        fillGlyphs = PlaceGlyphs(density, 0);
        outlineGlyphs = rim.width > 0 ? PlaceGlyphs(density, rim.width) : std::vector<PlacedGlyph>();
    }

    const auto draw = [&paint](const PlacedGlyph& glyph, float drop, Color color) {
        const Rect rect{paint.rect.x + glyph.rect.x, paint.rect.y + glyph.rect.y - drop, glyph.rect.width,
                        glyph.rect.height};
        paint.list.AddRect(glyph.picture->texture, rect, glyph.picture->texels, paint.toPixels, Pixel::From(color));
    };
    const Color outlineColor = OutlineColor(paint);
    // All outlines go down before any letter, so that no glyph's outline covers its neighbour's
    // fill.
    for (const PlacedGlyph& glyph : outlineGlyphs) {
        if (rim.drop != 0)
            draw(glyph, rim.drop, outlineColor);
        draw(glyph, 0, outlineColor);
    }
    for (const PlacedGlyph& glyph : fillGlyphs)
        draw(glyph, 0, glyph.color ? glyph.color->WithAlpha(glyph.color->a * paint.color.a) : paint.color);
}

} // namespace marnavo
