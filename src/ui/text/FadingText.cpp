/*
 * Runs the opacity of the Text on the same node from a repeating timer. Starting either way
 * cancels the timer before it, so fading and appearing never pull against each other.
 */
#include "ui/text/FadingText.h"

#include "engine/scene/World.h"
#include "engine/widgets/Text.h"

namespace marnavo {

void FadingText::OnEnabled() {
    if (fadeOnEnabling)
        StartFading();
    else if (appearOnEnabling)
        StartAppearing();
}

void FadingText::StartFading() {
    CancelTimers();
    node().Get<Text>()->SetAlpha(1);
    Every(0s, lifeTime, [this] {
        if (ChangeAlpha(-1) > 0)
            return;
        CancelTimers();
        node().Get<Text>()->SetAlpha(1);
        node().SetActive(false);
    });
}

void FadingText::StartAppearing() {
    CancelTimers();
    node().Get<Text>()->SetAlpha(0);
    Every(0s, startTime, [this] {
        if (ChangeAlpha(1) >= 1)
            CancelTimers();
    });
}

// At fadeSpeed 2 a frame of 0.1 s takes opacity 1 to 0.8. The clamp makes the last step land on 0
// or 1, which the callers' end tests rely on.
float FadingText::ChangeAlpha(float direction) const {
    Text& text = *node().Get<Text>();
    text.SetAlpha(Clamp01(text.color().a + direction * DeltaTime() * fadeSpeed));
    return text.color().a;
}

} // namespace marnavo
