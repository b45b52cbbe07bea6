#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"

namespace marnavo {

// Beside a camera: renders what that sees at half the screen's size.
class SnapshotCreator : public Component {
public:
    // At the end of this frame.
    void Take() { takeHiResShot = true; }
    const Bitmap& lastSnapshot() const { return snapshot; }

private:
    void OnLateFrame() override;

    bool takeHiResShot = false;
    Bitmap snapshot;
};

} // namespace marnavo
