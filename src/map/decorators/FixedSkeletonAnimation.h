#pragma once

#include "engine/skeleton/WorldSkeleton.h"

namespace marnavo {

// A skeleton that advances only while it is seen, and only while something about it moves.
class FixedSkeletonAnimation : public WorldSkeleton {
public:
    using WorldSkeleton::WorldSkeleton;

    // Starts afresh, unless it has that data already.
    void SetData(const SkeletonDataPtr& data);
    const Playback& SetAnimation(std::string animationName, bool loop, int trackIndex = 0);
    // Shows the running animation at that share of its length.
    void Goto(float percent, bool resume, int trackIndex = 0);

    // Advances until further notice, or else for that long.
    void InvokeUpdate(bool waitForAnimationEnds, Seconds opportunity);
    // Advances for at least that long, and cuts no animation short.
    void KeepUpdating(Seconds opportunity);
    void StopUpdating() { skipUpdate = true; }

    // Rests and plays in turn, beginning with a long stretch of play.
    void RepeatLoopedAnimation(Seconds pause, Seconds play);
    void CancleRepeatLoopedAnimation();

protected:
    void OnFrame() override;
    void OnBecameVisible() override;

private:
    void SetVisibled(bool value);
    void StartPlayAnimation();
    void PauseAnimation();

    bool visibled = false;
    bool skipUpdate = false;
    bool isFirstFrame = true;
    bool animationPaused = false;
    Seconds seccondsToRepeat{0};
    Seconds seccondsToPlay{0};
    Timer stopTimer;
    Timer cycleTimer;
};

} // namespace marnavo
