/*
 * Keeps a label in step with a progress bar by rebuilding its text whenever the bar is enabled or
 * its value or range is set.
 */
#include "ui/panels/CustomSlider.h"

#include "base/Format.h"
#include "core/Toolbox.h"
#include "engine/widgets/Text.h"
#include "ui/localization/Localization.h"
#include "ui/shaping/PersianFixer.h"
#include "ui/shaping/TableShaper.h"

namespace marnavo {

void CustomSlider::OnEnabled() {
    Slider::OnEnabled();
    // The bar only displays, so it takes no input from the player.
    SetInteractable(false);
    OnValueChanged(value());
}

void CustomSlider::SetValue(float value) {
    Slider::SetValue(value);
    OnValueChanged(value);
}

void CustomSlider::SetRange(float min, float max) {
    Slider::SetRange(min, max);
    // The maximum is part of ratio and reversed labels, so a new range changes the text even when
    // the value stays.
    OnValueChanged(value());
}

void CustomSlider::OnValueChanged(float newValue) {
    if (!label)
        return;
    std::string text = LabelFor(roundNum ? std::floor(newValue) : newValue);
    if (IsTextPersian(text)) // A time of days is written in words.
        text = PersianFixer::Fix(text, false, false);
    label->SetText(persian ? Localization::GetNumbers(text) : text);
}

std::string CustomSlider::LabelFor(float shown) const {
    switch (format) {
    case labelFormat::Ratio: return Format("{0:n0} / {1:n0}", shown, maxValue());
    case labelFormat::Time:
        return Toolbox::ConvertToTimeFormat(Truncate<int>(reverseMode ? maxValue() - shown : shown));
    // Written as it stands, without dividing by the maximum: 45 gives "45%" whatever the range.
    case labelFormat::Percentage: return Format("{0:n0}%", shown);
    default: return reverseMode ? FormatReal(maxValue() - shown) : FormatValue(shown, "n0");
    }
}

} // namespace marnavo
