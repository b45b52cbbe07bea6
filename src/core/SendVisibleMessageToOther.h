#pragma once

#include "base/Event.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"

namespace marnavo {

// Beside a drawable: tells when that comes into the camera's view, and when it leaves it.
class SendVisibleMessageToOther : public Component {
public:
    Event<Node*> OnObjectVisible;
    Event<Node*> OnObjectInvisible;

private:
    void OnFrame() override {
        const bool visible = node().Get<Drawable>()->isVisible();
        if (std::exchange(wasVisible, visible) != visible)
            (visible ? OnObjectVisible : OnObjectInvisible).Raise(&node());
    }

    bool wasVisible = false;
};

} // namespace marnavo
