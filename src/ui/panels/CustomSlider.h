#pragma once

#include "engine/widgets/Slider.h"

namespace marnavo {

class Text;

// A progress bar that writes its value on a label.
class CustomSlider : public Slider {
public:
    // 1,250   70 / 150   01:30   45%
    enum class labelFormat { Normal, Ratio, Time, Percentage };

    Ref<Text> label;
    labelFormat format = labelFormat::Normal;
    // `Normal` and `Time` show what is left.
    bool reverseMode = false;
    bool roundNum = true;
    // In the locale's digits.
    bool persian = true;

    // The label shows the number as given, even beyond the bar's range.
    void SetValue(float value) override;
    void SetRange(float min, float max) override;

private:
    void OnEnabled() override;
    void OnValueChanged(float newValue);
    std::string LabelFor(float shown) const;
};

} // namespace marnavo
