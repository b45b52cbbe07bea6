#pragma once

#include "base/Math.h"
#include "base/Task.h"
#include "core/events/EventEnums.h"

#include <string>
#include <vector>

namespace marnavo {

class Requirement;
class Requirements;

// Item icons that fly between the place of an action and the HUD. A counter moves when its icon lands.
// With `is3D` the source is a point of the world, and without it a point of the screen in pixels.
class GUIAnimator {
public:
    struct ReduceOptions {
        bool preventGUIUpdating = false;
        // A minus before the count.
        bool showMines = true;
        // Zero leaves these two to the animator.
        Vec3 sourceScale;
        Vec3 start;
    };

    // A gain that flies straight to its counter.
    static void Achieve(ResourceType type, int quantity, Vec3 source, Seconds duration, Seconds delay, bool is3D);
    static void Achieve(const Requirement& requirement, Vec3 source, Seconds duration, Seconds delay, bool is3D);

    // A gain that is first presented in the middle of the screen.
    static void Reward(ResourceType type, int quantity, Vec3 source, Seconds duration, Seconds delay, bool is3D);
    static void Reward(const Requirement& reward, Vec3 source, Seconds duration, Seconds delay, bool is3D);

    // Orders gains as their counters stand on the HUD, in the direction of reading, so that a row of them that flies
    // up together flies apart and no icon crosses another on its way. Those without a counter come last.
    static void InCounterOrder(std::vector<Requirement>& gains);

    // A cost, whose icons sink into `source`. The counters move at once.
    static void Reduce(const Requirements& resources, Vec3 source, Seconds duration, Seconds delay, bool is3D);
    static void Reduce(const Requirements& resources, Vec3 source, Seconds duration, Seconds delay, bool is3D,
                       const ReduceOptions& options);

    // Records icons for the next burst, at least as many as the limit.
    static Task<> AddExplosionItems(std::string productName, int quantity, bool reset);
    static Task<> StartExplodeAnimation(Vec3 source, Seconds duration, Seconds delay, bool is3D);
    // About how many icons a burst has. The bundle is asked once.
    static Task<int> MaxAnimationItemCount();
};

} // namespace marnavo
