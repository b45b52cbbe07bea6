#include "engine/scene/Motion.h"

#include "engine/scene/World.h"

#include <cstdint>

namespace marnavo::Motion {
namespace {

// A new World counts its frames from 0 again.
const World* reportedIn = nullptr;
std::int64_t reportedAt = 0;

} // namespace

void Report() {
    reportedIn = &World::current();
    reportedAt = reportedIn->frameCount();
}

bool Seen() {
    return World::exists() && reportedIn == &World::current() && World::current().frameCount() - reportedAt <= 1;
}

} // namespace marnavo::Motion
