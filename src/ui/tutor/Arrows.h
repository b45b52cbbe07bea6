#pragma once

#include <span>

#include "engine/scene/Node.h"

namespace marnavo {

class TrainingFocusListener;

// Shows the player what the tutorial wants touched. Its listener makes and destroys it.
class BaseArrow : public Component {
public:
    float scale = 0.7f;

    virtual void ShowArrow(TrainingFocusListener& listener) = 0;
    Ref<TrainingFocusListener> arrowListener() const { return shownBy; }

protected:
    Ref<TrainingFocusListener> shownBy;
};

// Swings towards a part of the interface. It lives on the top canvas and follows its target from there, so that no
// list clips it and no layout moves it.
class UIArrow : public BaseArrow {
public:
    enum class arrowDirection { left, up, right, down, upLeft, downLeft, upRight, downRight };

    // In canvas units.
    float bounceDistance = 0;
    // Drawn pointing down, with its tip on this node.
    Ref<Node> picture;

    void ShowArrow(TrainingFocusListener& listener) override;
    // The side from which an arrow of `length` and `width` points at `target` with its whole swing on `screen` and
    // over as little of `texts` as can be: from above if nothing is in the way. All in one space.
    static arrowDirection SetDirection(const Rect& target, const Rect& screen, std::span<const Rect> texts,
                                       Vec2 extent);
    // Where the tip touches the target when the arrow comes from that side.
    static Vec2 TipOn(const Rect& target, arrowDirection direction);

private:
    void OnLateFrame() override;
    void BounceAnim();
    void SetPosition();
    void ChooseDirection(const Rect& target);

    arrowDirection direction = arrowDirection::down;
    float swing = 0;
    // What the direction was chosen for, and when it is looked at again.
    Rect chosenFor;
    float recheckIn = 0;
};

// Hangs over a building or a customer's balloon.
class WorldArrow : public BaseArrow {
public:
    Vec3 positionDelta{0, 0.12f, 0};

    void ShowArrow(TrainingFocusListener& listener) override;

private:
    void OnLateFrame() override;
};

} // namespace marnavo
