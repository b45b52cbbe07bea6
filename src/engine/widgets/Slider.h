#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/UiRect.h"

namespace marnavo {

// A value in a range, shown from side to side.
class Slider : public Control, public DragHandler {
public:
    // Each spans its parent's width as the value goes from least to most. Either may be absent.
    Ref<UiRect> fillRect;
    Ref<UiRect> handleRect;
    bool rightToLeft = false;
    bool stepsByOne = false;

    Event<float> ValueChanged;

    float value() const { return current; }
    float minValue() const { return least; }
    float maxValue() const { return most; }
    float normalizedValue() const { return most > least ? (current - least) / (most - least) : 0; }
    // Clamped to the range.
    virtual void SetValue(float value);
    void SetMinValue(float value) { SetRange(value, most); }
    void SetMaxValue(float value) { SetRange(least, value); }
    virtual void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnabled() override { ShowValue(); }

private:
    void ShowValue();

    float current = 0;
    float least = 0;
    float most = 1;
};

} // namespace marnavo
