#pragma once

#include "engine/text/TextLayout.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/layout/Layout.h"

namespace marnavo {

struct GlyphPicture;

// Draws its characters from left to right in the order given. It lays them out again only after a change.
class Text : public Graphic, public Measurable {
public:
    // In canvas units. A width of 0 draws none.
    struct Outline {
        float width = 0;
        Color color{0, 0, 0, 1};
        // A second outline this far below the first, as a shadow.
        float drop = 0;
        // Takes the place of `color` while the text itself is dark.
        std::optional<Color> aroundDarkText;
    };

    const std::string& text() const { return content; }
    void SetText(std::string value);

    const TextStyle& style() const { return look; }
    void SetStyle(const TextStyle& value);
    void SetFont(const Font& font) { Restyle(&TextStyle::font, &font); }
    void SetLineSpacing(float factor) { Restyle(&TextStyle::lineSpacing, factor); }
    void SetAlignment(Alignment alignment) { Restyle(&TextStyle::alignment, alignment); }

    const Outline& outline() const { return rim; }
    void SetOutline(const Outline& value);

    // For the rectangle as it is now.
    const TextLayout& layout() const;

    // No larger than this while above 0, though measured as if it could be, so that the texts of a TextSizeGroup
    // share one size without losing the room that the largest of them would take.
    float sizeCeiling() const { return ceiling; }
    void SetSizeCeiling(float value);
    // The size that best fit gives the text in its rectangle without the ceiling.
    float naturalSize() const;

    Extent Measure(int axis) const override;
    void Draw(const Paint& paint) const override;

protected:
    void OnEnabled() override { Layout::MarkDirty(node()); }

private:
    struct PlacedGlyph {
        const GlyphPicture* picture;
        // From the rectangle's bottom left corner.
        Rect rect;
        std::optional<Color> color;
    };

    template <class Field>
    void Restyle(Field TextStyle::* field, Field value) {
        TextStyle changed = look;
        changed.*field = value;
        SetStyle(changed);
    }
    void Invalidate();
    Color OutlineColor(const Paint& paint) const;
    std::vector<PlacedGlyph> PlaceGlyphs(float density, float outlineWidth) const;

    std::string content;
    TextStyle look;
    Outline rim;

    float ceiling = 0;
    mutable TextLayout laidOut;
    mutable float natural = 0;
    mutable std::optional<Vec2> laidOutFor;
    mutable std::optional<float> unbrokenWidth;
    // The height at one width.
    mutable std::optional<Vec2> measuredBlock;
    mutable std::vector<PlacedGlyph> fillGlyphs;
    mutable std::vector<PlacedGlyph> outlineGlyphs;
    mutable float glyphDensity = 0;
};

// Gives the shrinking texts below its node that bear the member name one size: the largest at which each of them fits,
// so that one long word does not leave its text alone far smaller than its neighbours, as in a strip of tabs.
class TextSizeGroup : public Component {
public:
    std::string memberName;

protected:
    void OnLateFrame() override;
};

} // namespace marnavo
