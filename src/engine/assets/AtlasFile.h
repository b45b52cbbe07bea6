#pragma once

#include "engine/assets/AssetStore.h"

#include <string_view>

namespace marnavo {

// Throws a `std::exception` that says what is wrong with the text. The pages are read from `folder` when first drawn.
Atlas ParseAtlas(std::string_view json, const std::string& folder);

} // namespace marnavo
