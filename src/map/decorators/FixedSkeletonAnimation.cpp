/*
 * Spares a world skeleton its frame updates when it is unseen, resting or has nothing left to
 * show. Three things hold it back: skipUpdate, set by the stop timer; animationPaused, switched by
 * the cycle timer; and visibility, which pauses the frames until OnBecameVisible.
 */
#include "map/decorators/FixedSkeletonAnimation.h"

#include "base/Ulvlogger.h"

namespace marnavo {

void FixedSkeletonAnimation::SetData(const SkeletonDataPtr& data) {
    if (data != skeleton.data())
        skeleton.SetData(data);
}

const Playback& FixedSkeletonAnimation::SetAnimation(std::string animationName, bool loop, int trackIndex) {
    skeleton.ResetSlots();
    // With true the duration goes unused, and updates go on until a later call limits them.
    InvokeUpdate(true, 0.05s);
    return skeleton.Play(std::move(animationName), loop, trackIndex);
}

void FixedSkeletonAnimation::Goto(float percent, bool resume, int trackIndex) {
    const Playback* entry = skeleton.current(trackIndex);
    if (!entry) {
        Ulvlogger::LogDebug("FixedSkeletonAnimation/Goto: the track has no animation.");
        return;
    }
    // A share of 0.25 in an animation of 8 seconds seeks to second 2.
    skeleton.Seek(percent * entry->duration(), trackIndex);
    skeleton.timeScale = resume ? 1 : 0;
    // If updates had stopped, the new pose would not be drawn; a brief window is enough when the
    // time scale is 0.
    if (skipUpdate)
        InvokeUpdate(resume, 0.01s);
}

void FixedSkeletonAnimation::InvokeUpdate(bool waitForAnimationEnds, Seconds opportunity) {
    skipUpdate = false;
    // A stop still pending from an earlier call would cut the new window short.
    stopTimer.Cancel();
    if (!waitForAnimationEnds)
        stopTimer = After(opportunity, [this] { StopUpdating(); });
}

void FixedSkeletonAnimation::KeepUpdating(Seconds opportunity) {
    const Playback* entry = skeleton.current();
    InvokeUpdate(entry && !entry->finished, opportunity);
}

void FixedSkeletonAnimation::RepeatLoopedAnimation(Seconds pause, Seconds play) {
    CancleRepeatLoopedAnimation();
    seccondsToRepeat = pause;
    seccondsToPlay = play;
    // animationPaused is still false here, so the first pause is spent playing, and the first rest
    // comes after pause plus play.
    cycleTimer = After(pause, [this] { StartPlayAnimation(); });
}

void FixedSkeletonAnimation::CancleRepeatLoopedAnimation() {
    cycleTimer.Cancel();
    animationPaused = false;
}

void FixedSkeletonAnimation::StartPlayAnimation() {
    animationPaused = false;
    cycleTimer = After(seccondsToPlay, [this] { PauseAnimation(); });
}

void FixedSkeletonAnimation::PauseAnimation() {
    animationPaused = true;
    cycleTimer = After(seccondsToRepeat, [this] { StartPlayAnimation(); });
}

void FixedSkeletonAnimation::OnFrame() {
    if (animationPaused)
        return;
    // The first frame counts as seen even off screen, which opens one update window.
    SetVisibled(isVisible() || isFirstFrame);
    // Unseen, it has nothing to do until it is seen again.
    if (!visibled)
        PauseFrames();
    else if (!skipUpdate)
        WorldSkeleton::OnFrame();
}

void FixedSkeletonAnimation::OnBecameVisible() {
    ResumeFrames();
}

void FixedSkeletonAnimation::SetVisibled(bool value) {
    if (value && !visibled) {
        KeepUpdating(0.05s);
        isFirstFrame = false;
    }
    visibled = value;
}

} // namespace marnavo
