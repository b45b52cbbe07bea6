/*
 * Renders the camera's view into a kept bitmap in a late frame step, when Take was called or F9
 * went down.
 */
#include "core/resources/SnapshotCreator.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/Node.h"

namespace marnavo {

void SnapshotCreator::OnLateFrame() {
    // The exchange comes first, so a request is used up even if F9 is pressed in the same frame,
    // and both give one picture.
    if (!std::exchange(takeHiResShot, false) && !Input::instance().WentDown(Key::f9))
        return;
    // Rounded down to whole pixels: a width of 1125 gives 562.
    const Vec2 halfScreen{std::floor(Display::size().x / 2), std::floor(Display::size().y / 2)};
    snapshot = Engine::instance().RenderToBitmap(*node().Get<Camera>(), halfScreen);
}

} // namespace marnavo
