#pragma once

#include "base/Any.h"
#include "core/QovrelObject.h"
#include "ui/screens/ScreenType.h"

namespace marnavo {

class MapElement;

struct ScreenArgs {
    // The map element that the screen is about.
    Ref<MapElement> owner;
    // A map, or null.
    Any payload;
    // Who asked for the screen, for analytics.
    std::string applicant;
};

// A large panel that slides in from below. Each kind has one instance; the first Open runs before OnStart.
class BaseScreen : public QovrelObject {
public:
    enum class OverlayMode { gradient, solid, none };

    ScreenType type = ScreenType::none;
    OverlayMode overlayMode = OverlayMode::solid;
    // Where the clear middle of the gradient overlay goes.
    Vec2 ownerPosOffset;
    bool IsDismissableByBackButton = true;

    // From the push until the hiding starts.
    bool opened = false;
    // False while it slides.
    bool transitionCompleted = false;

    Ref<MapElement> owner;
    Any payload;

    // `args` is null for a push without arguments, which keeps the last owner and payload.
    virtual void Open(const ScreenArgs* args);
    // Also called, without Open, when the kind that is shown is pushed again.
    virtual void Set(const ScreenArgs* args);
    virtual void RefershElements() {}
    virtual void OnPushTransitionCompleted() { transitionCompleted = true; }
    virtual void OnPopTransitionCompleted();
    // Runs twice when another screen replaces this one.
    virtual void StartClosing() { transitionCompleted = false; }
    virtual void Closed() {}

    // As a tap on the overlay would.
    void Close();

    // Whether the overlay's tap went to the screen, whose owner then closes it. A building's screen deselects it.
    virtual bool DeselectOwner() { return false; }

private:
    friend class Navigator;

    // The anchored position at rest, recorded when the screen is first shown.
    std::optional<Vec2> reservedPosition;
};

} // namespace marnavo
