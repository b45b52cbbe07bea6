/*
 * Builds a two-state animator that unfolds a box by its vertical scale and switches it off at
 * zero.
 */
#include "ui/skin/Unfolding.h"

#include "engine/scene/Node.h"
#include "engine/tween/Animator.h"

namespace marnavo::skin {

Animator& Unfolding(Node& root, Node& box) {
    // Holds a reference, so `box` must live as long as the animator.
    const auto unfold = [&box](float progress) {
        box.SetActive(progress > 0);
        box.SetLocalScale({1, progress, 1});
    };
    auto& animator = root.Add<Animator>();
    animator.AddState("hidden", {.pose = [unfold](float) { unfold(0); }});
    animator.AddState("shown", {.duration = 0.25s, .pose = unfold});
    animator.AddRule("state", 0, "hidden");
    animator.AddRule("state", 1, "shown");
    unfold(0);
    return animator;
}

} // namespace marnavo::skin
