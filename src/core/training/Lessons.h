#pragma once

#include "core/LoadingStateHandler.h"

namespace marnavo {

// The bundle's tutorial as every folder sees it: the pointers that its lessons show, and word of the player's use of
// what they point at. The bundle's training manager implements it.
class Lessons : public LoadingStateHandler, public Singleton<Lessons> {
public:
    using FocusEventHandler = Event<const std::string&>;

    FocusEventHandler OnPointerShowEvent;
    FocusEventHandler OnPointerHideEvent;

    // Empty while no pointer is shown.
    virtual const std::string& lastPointerKey() const = 0;
    // The player has used what the pointer with that key points at.
    virtual void pointerCompleted(std::string key) = 0;
};

} // namespace marnavo
