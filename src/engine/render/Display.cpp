/*
 * Keeps the surface's size in process state, 1920 by 1080 until it is set.
 */
#include "engine/render/Display.h"

#include "base/ProcessState.h"

namespace marnavo {
namespace {

struct Surface {
    Vec2 size{1920, 1080};
};

} // namespace

Vec2& Display::_size() {
    return ProcessState<Surface>().size;
}

} // namespace marnavo
