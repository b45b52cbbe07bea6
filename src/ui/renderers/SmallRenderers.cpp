/*
 * Fills small list cells from their rows. The two tab cells share one path: the base class takes
 * the row first, then ShowTab looks its number up in the cell's own table.
 */
#include "ui/renderers/SmallRenderers.h"

#include "core/resources/ResourceManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/localization/Localization.h"
#include "ui/text/TextLocalization.h"

#include <span>

namespace marnavo {
namespace {

// The title is a localization key and the icon a sprite name.
struct Tab {
    const char* title;
    const char* icon;
};

// The order matters, because a row's number is the index here: 1 is "invited_friends".
constexpr Tab clubTabs[] = {
    {"all_friends", "friends-icon"}, {"invited_friends", "invite-icon"}, {"discovery", "magnifier-icon"}};
constexpr Tab settingsTabs[] = {
    {"settings_contact_us", "black-envelope"}, {"settings_profile", "user-login"}, {"settings_settings", "settings"}};

void ShowTab(BaseTabButtonItemRenderer& cell, std::span<const Tab> tabs, const Any& row) {
    // A row without an int counts as -1. With three tabs, -1 and 3 both leave the title and icon
    // as they were.
    const int number = row.GetOr<int>(-1);
    if (number < 0 || number >= CountOf(tabs))
        return;
    cell.title->SetText(true, tabs[number].title);
    cell.icon->SetSprite(ResourceManager::GetSprite(tabs[number].icon));
    cell.icon->node().SetActive(true);
}

} // namespace

void PlayerProfileExtensionItemRenderer::SetData(const Any& data) {
    const auto item = data.As<PlayerProfileExtensionItem>();
    Label->SetText(true, item.Label);
    Value->SetText(Localization::GetNumbers(item.Value));
}

void ConfirmListItemRenderer::SetData(const Any& data) {
    labelText->SetText(true, data.ToString());
}

void ClubTabButtonItemRenderer::SetData(const Any& data) {
    BaseTabButtonItemRenderer::SetData(data);
    ShowTab(*this, clubTabs, data);
}

void SettingsTabButtonItemRenderer::SetData(const Any& data) {
    BaseTabButtonItemRenderer::SetData(data);
    ShowTab(*this, settingsTabs, data);
}

} // namespace marnavo
