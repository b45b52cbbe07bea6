/*
 * Turns a share from 0 to 1 into a handle's length and a label. Set clamps the share, and when the
 * shown value changes or the call is forced, it redraws and raises OnValueChanged. A resize
 * redraws without that event, because the length depends on the parent's size. The variant with
 * whole units stores no count, but derives it from the share and `maxValue`.
 */
#include "ui/panels/Progressbar.h"

#include "base/Format.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace marnavo {
namespace {

bool Approximately(float a, float b) {
    // The tolerance grows with the numbers; its tiny floor lets two zeros count as equal.
    return std::abs(a - b) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

// The sprite's corners must fit.
float LeastLength(const Image* image, int axis) {
    const SpriteBorder rim = image && image->sprite() ? image->sprite()->border : SpriteBorder();
    return std::max(4.0f, axis == 0 ? rim.left + rim.right : rim.bottom + rim.top);
}

} // namespace

void Progressbar::OnCreated() {
    RectOf(node()).Resized.Add(this, &Progressbar::ForceUpdate);
}

float Progressbar::value() const {
    const auto steps = static_cast<float>(numberOfSteps - 1);
    // Five steps leave four gaps: 0.6 * 4 = 2.4 rounds to 2, and 2 / 4 gives 0.5.
    return numberOfSteps > 1 ? static_cast<float>(RoundToInt(rawValue * steps)) / steps : rawValue;
}

void Progressbar::Set(float input, bool force) {
    const float before = value();
    rawValue = Clamp01(input);
    if (!force && Approximately(before, value()))
        return;
    ForceUpdate();
    OnValueChanged.Raise(this);
}

void Progressbar::ForceUpdate() {
    if (label)
        label->SetText(LabelText());
    if (!handleRect)
        return;

    const Ref<Image> image = handleRect->node().Get<Image>();
    if (image && image->type == Image::Type::filled) {
        handleRect->Stretch();
        image->filledShare = value();
        return;
    }

    const int axis = direction == Direction::leftToRight || direction == Direction::rightToLeft ? 0 : 1;
    const float track = RectOf(*handleRect->node().parent()).size()[axis];
    Vec2 size;
    // Starts from the least length, so the handle never vanishes: with a least length of 4 and a
    // track of 104, a value of 0.5 gives 54. Reversed, it is then offset by 104 - 54 = 50 and ends
    // at the far edge.
    size[axis] = Lerp(LeastLength(image, axis), track, value());
    Vec2 position;
    position[axis] = reverseValue() ? track - size[axis] : 0;
    handleRect->SetAnchors({0, 0}, axis == 0 ? Vec2{0, 1} : Vec2{1, 0});
    handleRect->SetPivot({0, 0});
    handleRect->SetSizeBeyondAnchors(size);
    handleRect->SetAnchorOffset(position);
}

std::string Progressbar::LabelText() const {
    return FormatValue(rawValue, format);
}

void MinMaxProgressbar::SetModifiedValue(int units) {
    SetValue(maxValue == 0 ? 0 : static_cast<float>(units) / static_cast<float>(maxValue));
}

std::string MinMaxProgressbar::GetTimeFormat(int seconds) {
    // Whole hours are dropped: 3725 seconds are 62 minutes and 5 seconds, shown as "02m:05s".
    return Format("{0:00m}:{1:00s}", seconds / 60 % 60, seconds % 60);
}

std::string MinMaxProgressbar::LabelText() const {
    if (showRatioFormat)
        return FormatValue(modifiedValue(), format) + "/" + FormatValue(maxValue, format);
    const int units = reverseLabel ? maxValue - modifiedValue() : modifiedValue();
    return isTime ? GetTimeFormat(units) : FormatValue(units, format);
}

} // namespace marnavo
