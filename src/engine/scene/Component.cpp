/*
 * Turns changes of a component's flags and of its node's activity into hook calls. `Refresh`
 * compares the wanted state with the recorded one, and each flag is changed before its hook, so a
 * hook that leads back here does not run twice.
 */
#include "engine/scene/Component.h"

#include "base/Ulvlogger.h"
#include "engine/scene/World.h"

#include <utility>

namespace marnavo {

void Component::SetEnabled(bool value) {
    isEnabled = value;
    // Without an owner only the flag is kept, and `Node::Attach` refreshes later.
    if (owner)
        Refresh();
}

void Component::ResumeFrames() {
    // A component that is not running is listed when it starts to.
    if (std::exchange(frameHook.paused, false) && isRunning && wasStarted)
        World::current().Enlist(*this);
}

void Component::DestroyComponent() {
    World::current().doomedComponents.push_back(this);
}

void Component::Refresh() {
    if (!isEnding && owner->activeInTree() && !std::exchange(wasCreated, true))
        Guarded([this] { OnCreated(); });

    // Checked afresh, because `OnCreated` may have disabled or ended the component or switched its
    // node off.
    if (isEnding || !isEnabled || !owner->activeInTree()) {
        Stop();
    } else if (!std::exchange(isRunning, true)) {
        World::current().Enlist(*this);
        Guarded([this] { OnEnabled(); });
    }
}

void Component::Stop() {
    if (std::exchange(isRunning, false))
        Guarded([this] { OnDisabled(); });
}

void Component::NotifyDestroyed() {
    if (std::exchange(isEnding, true))
        return;
    // `isEnding` is already set, so `OnDisabled` cannot start the component again.
    Stop();
    if (wasCreated)
        Guarded([this] { OnDestroyed(); });
}

} // namespace marnavo
