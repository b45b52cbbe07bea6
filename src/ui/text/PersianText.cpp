#include "ui/text/PersianText.h"

#include "ui/shaping/TableShaper.h"
#include "ui/text/TextExtensions.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void PersianText::SetText(const std::string& text, bool useHinduDigits) {
    if (!enabled())
        return;
    SetFont(TextLocalization::GetFontForCurrentLocale());
    if (!IsTextPersian(text))
        Text::SetText(text);
    else if (RectOf(node()).size().x > 10)
        TextExtensions::SetPersianText(*this, text, true, false, useHinduDigits);
}

} // namespace marnavo
