/*
 * Has MenuData refreshed once the map is loaded and redraws the badge whenever the data is
 * complete. The badge is hidden at a count of 0, shows the "new" sprite without a number while the
 * new_badge preference is 0, and otherwise shows the count.
 */
#include "ui/buttons/MenuButton.h"

#include "core/UserPrefs.h"
#include "core/resources/ResourceManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "model/MenuData.h"
#include "ui/localization/Localization.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

// Decorations and the like do not count.
constexpr int lastCountedGroup = 3;

int CountAvailableBuildings() {
    int count = 0;
    for (const auto& group : MenuData::instance()->GetTypes())
        if (group->type >= 0 && group->type <= lastCountedGroup)
            count += std::max(group->numAvailables, 0);
    return count;
}

} // namespace

Task<> MenuButton::OnMapLoaded() {
    // Subscribing comes first, so that a refresh that completes at once is not missed.
    MenuData::instance()->loadComplete.Add(this, &MenuButton::MenuData_LoadComplete);
    MenuData::instance()->Refresh();
    return {};
}

void MenuButton::MenuData_LoadComplete() {
    menuButton->SetInteractable(true);
    const int count = CountAvailableBuildings();
    menuBadgeImage->node().SetActive(count > 0);
    if (count == 0)
        return;

    const bool showNewBadge = UserPrefs::GetInt(UserPrefs::prefKey::new_badge) == 0;
    counterText->node().SetActive(!showNewBadge);
    menuBadgeImage->SetSprite(ResourceManager::GetSprite(showNewBadge ? "badge-new" : "ellipse"));
    if (!showNewBadge)
        counterText->SetText(false, Localization::GetNumbers(count));
}

} // namespace marnavo
