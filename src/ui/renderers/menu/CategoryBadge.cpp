/*
 * Chooses what a build menu badge shows: a count, the mark for something new, or nothing.
 */
#include "ui/renderers/menu/CategoryBadge.h"

#include "core/resources/ResourceManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/localization/Localization.h"

namespace marnavo {

// Relies on the badge keys being consecutive: category 2 gives new_badge_0 + 2, while -1 and 4
// give none.
std::optional<UserPrefs::prefKey> NewBadgeKey(int category) {
    if (category < 0 || category >= decorationsCategory)
        return std::nullopt;
    return static_cast<UserPrefs::prefKey>(static_cast<int>(UserPrefs::prefKey::new_badge_0) + category);
}

void CategoryBadge::ShowCount(int numAvailables) const {
    image->node().SetActive(numAvailables > 0);
    image->SetSprite(ResourceManager::GetSprite("ellipse"));
    text->node().SetActive(numAvailables > 0);
    text->SetText(Localization::GetNumbers(numAvailables));
}

// ShowCount goes first, since it resets the sprite and text that the new mark then replaces. With
// a count of 0 the image stays hidden.
void CategoryBadge::ShowCategory(int category, int numAvailables) const {
    const auto key = NewBadgeKey(category);
    ShowCount(key ? numAvailables : 0);
    if (key && UserPrefs::GetInt(*key) == 1) {
        image->SetSprite(ResourceManager::GetSprite("badge-new"));
        text->node().SetActive(false);
    }
}

} // namespace marnavo
