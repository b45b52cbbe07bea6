#pragma once

#include "base/Task.h"
#include "engine/widgets/Text.h"

namespace marnavo {

// Types its text out character by character. It takes the room of the whole text from the start.
class AnimatedText : public Text {
public:
    int delayMilliSeconds = 15;

    // Replaces the text that is being typed.
    void SetText(std::string s, bool multilineFixEnabled, bool persianLineWrapOnLegacy, bool useHinduDigits);
    // Shows the whole text at once.
    void CutAnimation();
    bool GetAnimationActivity() const { return animationIsOn; }

    Extent Measure(int axis) const override;

private:
    void OnCreated() override;
    void Rect_Resized();
    Task<> TypeRightToLeft();
    Task<> TypeLeftToRight();
    Task<> Step(std::u32string shown, std::size_t number);

    // Gives `fixedString` for the present width.
    std::function<std::string()> shape;
    std::string fixedString;
    bool rightToLeft = false;
    bool animationIsOn = true;
    Task<> typing;
};

} // namespace marnavo
