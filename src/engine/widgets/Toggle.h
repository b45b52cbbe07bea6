#pragma once

#include "engine/widgets/Control.h"

namespace marnavo {

// A tap switches it.
class Toggle : public Control, public ClickHandler {
public:
    // Active while it is on. May be absent.
    Ref<Node> checkmark;
    Event<bool> ValueChanged;

    bool isOn() const { return on; }
    void SetIsOn(bool value);
    void SetIsOnQuietly(bool value);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnStart() override { ShowValue(); }
    virtual void ShowValue();

private:
    bool on = false;
};

} // namespace marnavo
