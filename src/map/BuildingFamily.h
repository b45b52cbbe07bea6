/*
 * Names the families by which BuildingTemplates.cpp picks a building's template.
 */
#pragma once

namespace marnavo {

enum class BuildingFamily { other, supports, factories, obstacles, decoratives, blocks, residencies };

} // namespace marnavo
