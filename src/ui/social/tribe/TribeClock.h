#pragma once

#include "core/QovrelObject.h"

namespace marnavo {

// The clock of the request button: its hand jumps a twelfth of a turn each tick, and the frame pulses with it.
class TribeClock : public QovrelObject {
public:
    Ref<Node> hourHand;
    Ref<Node> frame;
    float tickAnimationLength = 0.3f;
    float tickLength = 1;

    void StartAnimation();
    void StopAnimation();
    void PlayAnimation();
    void RepeatAnimation();
    void SetHourHandDegree(float degrees);
    void SetFrameScale(float scale);
    void SetAnimeation() { StartAnimation(); }

protected:
    void OnCreated() override;
    void OnEnabled() override { StartAnimation(); }
    void OnDisabled() override { StopAnimation(); }
    void OnDestroyed() override;

private:
    void CoopStateChanged();

    float handAngle = 0;
    Timer repeat;
};

} // namespace marnavo
