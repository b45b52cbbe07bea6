#pragma once

#include "engine/widgets/Control.h"

namespace marnavo {

// Needs a graphic that takes touches, on its node or below it.
class Button : public Control, public ClickHandler {
public:
    Event<> Clicked;

    void OnPointerClick(const PointerEvent&) override {
        if (interactable())
            Clicked.RaiseGuarded();
    }
};

} // namespace marnavo
