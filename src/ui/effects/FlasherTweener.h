#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace marnavo {

// Makes its node pulse while it is shown, as a mark that something is under way.
class FlasherTweener : public Component {
private:
    void OnEnabled() override;
    void OnDisabled() override;

    std::optional<Vec3> restingScale;
};

} // namespace marnavo
