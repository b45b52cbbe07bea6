#pragma once

#include "base/Event.h"
#include "base/Math.h"
#include "engine/scene/Component.h"

namespace marnavo {

class Image;

// The layer that dims the map behind a screen.
class Overlay : public Component {
public:
    using CloseHandler = Event<>;

    // Whenever it is switched off.
    CloseHandler OnClose;

    void SetAlpha(float value);
    void SetRaycastTarget(bool active);
    void Disable();

private:
    void OnCreated() override;
    void OnDisabled() override { OnClose.Raise(); }

    Color color;
    std::vector<Ref<Image>> images;
};

} // namespace marnavo
