#pragma once

#include <vector>

namespace marnavo {

// What a touch or a key would do, as far as holding it back goes.
enum class TouchAct {
    // Reach the game at all.
    read,
    // Pan or zoom the camera.
    moveCamera,
    // Act outside a Button: a tap on the map, a key, a screen that opens by itself. The tutorial holds this back
    // while it leads the player, and lets through only what it points at.
    actFreely,
};

// Decides whether a touch may act. Each owner of a reason to hold touches back is a Holder and says what it holds;
// whatever reacts to a touch asks here, and knows none of the owners.
class TouchGate {
public:
    class Holder {
    public:
        virtual bool Holds(TouchAct act) const = 0;

    protected:
        Holder() { holders.push_back(this); }
        ~Holder() { std::erase(holders, this); }
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;
    };

    static bool Allows(TouchAct act);
    // A touch over the interface belongs to the interface, and never moves the camera.
    static bool AllowsOnMap(TouchAct act, bool overInterface) { return !overInterface && Allows(act); }
    // The tutorial holds the game.
    static bool IsInputLocked() { return !Allows(TouchAct::actFreely); }

private:
    [[clang::no_destroy]] static inline std::vector<const Holder*> holders;
};

} // namespace marnavo
