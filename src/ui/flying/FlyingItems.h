#pragma once

#include "ui/flying/FloatingItem.h"

namespace marnavo {

class Button;

// A gain: it swells, drifts towards its counter and drops into it.
class AchievedItem : public FloatingItem {
public:
    virtual void Create(const Flight& newFlight);

protected:
    virtual void Throw();
};

// A gain that first waits in the middle of the screen, for a tap or a few seconds.
class RewardItem : public AchievedItem {
public:
    Ref<Button> button;
    Ref<Node> shine;

    void Create(const Flight& newFlight) override;

private:
    void OnRewardAppearComplete();
    void Throw() override;
};

// One icon of a burst.
class ExplodeItem : public FloatingItem {
public:
    void Create(const Flight& newFlight);

private:
    void OnThrowComplete();
};

// A cost: it shrinks into the place where it was spent.
class ReducedItem : public FloatingItem {
public:
    bool is3D = false;
    bool showMines = true;
    Vec3 sourceScale;

    // A `start` of zero means just above the flight's source.
    void Create(const Flight& newFlight, Vec3 start);

private:
    void StartReduceAnimation();
};

} // namespace marnavo
