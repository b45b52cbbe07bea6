/*
 * Adds a sprite and a caption to the base toggle's drawing; each changes only when its widget and
 * both of its variants are there.
 */
#include "ui/buttons/ToggleButton.h"

#include "engine/widgets/Image.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void ToggleButton::ShowValue() {
    Toggle::ShowValue();
    if (icon && onSprite && offSprite)
        icon->SetSprite(isOn() ? onSprite : offSprite);
    if (text && !onString.empty() && !offString.empty())
        text->SetText(true, isOn() ? onString : offString);
}

} // namespace marnavo
