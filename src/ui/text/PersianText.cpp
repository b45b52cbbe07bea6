#include "ui/text/PersianText.h"

#include "engine/widgets/UiRect.h"
#include "ui/shaping/TableShaper.h"
#include "ui/text/TextExtensions.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void PersianText::OnCreated() {
    Text::OnCreated();
    RectOf(node()).Resized.Add(this, &PersianText::Rect_Resized);
}

void PersianText::SetText(const std::string& text, bool useHinduDigits) {
    if (!enabled())
        return;
    source = text;
    hinduDigits = useHinduDigits;
    shapedWidth.reset();
    SetFont(TextLocalization::GetFontForCurrentLocale());
    const float width = RectOf(node()).size().x;
    if (!IsTextPersian(text)) {
        Text::SetText(text);
    } else if (width > 10) {
        TextExtensions::SetPersianText(*this, text, true, false, useHinduDigits);
        shapedWidth = width;
        shaped = Text::text();
    }
}

// Lines broken for another width would be too short or too long. A text put in place of the shaped one since, by
// whatever way it was set, is no longer this one's to shape: a new width must not bring the old one back.
void PersianText::Rect_Resized() {
    if (shapedWidth && *shapedWidth != RectOf(node()).size().x && text() == shaped)
        SetText(source, hinduDigits);
}

} // namespace marnavo
