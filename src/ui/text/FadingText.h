#pragma once

#include "engine/scene/Component.h"

namespace marnavo {

// Fades the Text on its node in or out.
class FadingText : public Component {
public:
    // Opacity a second.
    float fadeSpeed = 1;
    // Before the fading starts, and before the appearing does.
    Seconds lifeTime = 2s;
    Seconds startTime = 0s;
    bool fadeOnEnabling = false;
    bool appearOnEnabling = false;

    // At the end the node is switched off, with the text opaque for its next showing.
    void StartFading();
    void StartAppearing();

private:
    void OnEnabled() override;
    void OnDisabled() override { CancelTimers(); }
    // Gives the new opacity.
    float ChangeAlpha(float direction) const;
};

} // namespace marnavo
