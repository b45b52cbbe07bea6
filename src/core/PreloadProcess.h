#pragma once

#include "engine/scene/Component.h"

namespace marnavo {

// The first object of the first scene: starts the log, does what is done once per process, and leads on to "loading".
class PreloadProcess : public Component {
protected:
    void OnCreated() override;
};

} // namespace marnavo
