#pragma once

#include "engine/assets/AssetStore.h"

#include <string_view>
#include <vector>

namespace marnavo {

// Throws a `std::exception` that says what is wrong with the text. The pages are read from `folder` when first drawn;
// `pages`, when given, receives them in their order.
Atlas ParseAtlas(std::string_view json, const std::string& folder,
                 std::vector<std::shared_ptr<const Texture>>* pages = nullptr);

} // namespace marnavo
