#pragma once

namespace marnavo {

class World;

void DefineScenes(World& world);

} // namespace marnavo
