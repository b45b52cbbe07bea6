#pragma once

#include "base/Ref.h"
#include "core/UserPrefs.h"

#include <optional>

namespace marnavo {

class Image;
class Text;

// The one category of the build menu that never has a badge.
constexpr int decorationsCategory = 4;

// The preference that is 1 while the category has a kind that the player has not seen. Empty for one without a badge.
std::optional<UserPrefs::prefKey> NewBadgeKey(int category);

// The mark on a category or a tab of the build menu: how many more can be built there, or that something is new.
struct CategoryBadge {
    Ref<Image> image;
    Ref<Text> text;

    void ShowCount(int numAvailables) const;
    void ShowCategory(int category, int numAvailables) const;
};

} // namespace marnavo
