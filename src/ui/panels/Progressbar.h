#pragma once

#include "engine/widgets/UiRect.h"

namespace marnavo {

class Text;

// A bar whose handle grows with a value from 0 to 1. Setting the value that it shows costs nothing.
class Progressbar : public Component {
public:
    enum class Direction { leftToRight, rightToLeft, bottomToTop, topToBottom };
    using ProgressbarEvent = Event<Progressbar*>;

    // Call ForceUpdate after changing one of these on a bar that is shown. The handle grows inside its parent.
    Ref<UiRect> handleRect;
    Ref<Text> label;
    Direction direction = Direction::leftToRight;
    // With two or more, the value snaps to that many steps.
    int numberOfSteps = 0;
    // Of the label's numbers, as Format takes it.
    std::string format;

    ProgressbarEvent OnValueChanged;

    float value() const;
    void SetValue(float input) { Set(input, false); }
    float stepSize() const { return numberOfSteps > 1 ? 1 / static_cast<float>(numberOfSteps - 1) : 0.1f; }
    bool reverseValue() const { return direction == Direction::rightToLeft || direction == Direction::topToBottom; }
    void ForceUpdate();

protected:
    virtual std::string LabelText() const;

private:
    void OnCreated() override;
    void OnEnabled() override { Set(rawValue, true); }
    void Set(float input, bool force);

    float rawValue = 1;
};

// The same bar counting whole units.
class MinMaxProgressbar : public Progressbar {
public:
    int maxValue = 0;
    // "3/7"
    bool showRatioFormat = false;
    bool isTime = false;
    // The label shows what is left.
    bool reverseLabel = false;

    int modifiedValue() const { return static_cast<int>(value() * static_cast<float>(maxValue)); }
    void SetModifiedValue(int units);

    // "02m:05s", without the hours.
    static std::string GetTimeFormat(int seconds);

private:
    std::string LabelText() const override;
};

} // namespace marnavo
