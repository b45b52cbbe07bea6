/*
 * Types a text out piece by piece, with a sound at every fourth step. SetText keeps a shaping
 * function along with its result, and one of two coroutines feeds growing parts of that result to
 * the base Text. A resize shapes right-to-left text again and, if the lines changed, restarts the
 * typing or shows the whole at once. The running typing is cancelled before another begins, so two
 * never write to the same text.
 */
#include "ui/text/AnimatedText.h"

#include "base/Strings.h"
#include "core/resources/SoundManager.h"
#include "ui/localization/Localization.h"
#include "ui/shaping/PersianFixer.h"
#include "ui/shaping/TableShaper.h"
#include "ui/text/TextExtensions.h"

namespace marnavo {

void AnimatedText::OnCreated() {
    RectOf(node()).Resized.Add(this, &AnimatedText::Rect_Resized);
}

void AnimatedText::SetText(std::string s, bool multilineFixEnabled, bool persianLineWrapOnLegacy, bool useHinduDigits) {
    typing.Cancel();
    rightToLeft = IsTextPersian(s);
    if (!rightToLeft)
        SetLineSpacing(1);
    // Holds its own copies of the arguments, so Rect_Resized can call it again long after SetText
    // has returned.
    shape = [=, this] {
        if (rightToLeft)
            return TextExtensions::GetPersianText(*this, s, multilineFixEnabled, persianLineWrapOnLegacy,
                                                  useHinduDigits);
        return Localization::shouldReshape() ? PersianFixer::Fix(s, false, true) : s;
    };
    fixedString = shape();
    Layout::MarkDirty(node());

    animationIsOn = true;
    if (s.empty())
        CutAnimation();
    else
        typing = rightToLeft ? TypeRightToLeft() : TypeLeftToRight();
}

void AnimatedText::Rect_Resized() {
    // An unchanged shape lets the typing go on undisturbed.
    if (!rightToLeft || shape() == fixedString)
        return;
    fixedString = shape();
    typing.Cancel();
    if (animationIsOn)
        typing = TypeRightToLeft();
    else
        CutAnimation();
}

void AnimatedText::CutAnimation() {
    typing.Cancel();
    animationIsOn = false;
    Text::SetText(fixedString);
}

Extent AnimatedText::Measure(int axis) const {
    Extent extent = Text::Measure(axis);
    // The height is that of the full text from the start, so the layout doesn't grow while letters
    // appear.
    if (axis == 1)
        extent.min = extent.preferred =
            std::max(extent.preferred, LayOutText(fixedString, style(), RectOf(node()).size()).extent.y);
    return extent;
}

// A line begins at the end of its shaped form.
Task<> AnimatedText::TypeRightToLeft() {
    std::u32string done;
    for (const std::string& shapedLine : Split(fixedString, "\n")) {
        const std::u32string line = ToUtf32(shapedLine);
        // A shaped line "abc" appears as "c", "bc", "abc", below the lines already done.
        for (std::size_t count = 1; count <= line.size(); ++count)
            co_await Step(done + line.substr(line.size() - count), count);
        done += line + U'\n';
    }
    animationIsOn = false;
}

Task<> AnimatedText::TypeLeftToRight() {
    const std::u32string whole = ToUtf32(fixedString);
    for (std::size_t count = 0; count <= whole.size(); ++count)
        co_await Step(whole.substr(0, count), count);
    animationIsOn = false;
}

// Shows its piece at once; the caller awaits only the returned delay.
Task<> AnimatedText::Step(std::u32string shown, std::size_t number) {
    Text::SetText(ToUtf8(shown));
    if (const Ref<SoundManager> sounds = SoundManager::instance(); sounds && running() && number % 4 == 0)
        sounds->Play("stone2", AudioType::others, 0.5f);
    return Delay(std::chrono::milliseconds(delayMilliSeconds));
}

} // namespace marnavo
