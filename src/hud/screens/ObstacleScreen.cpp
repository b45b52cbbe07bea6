/*
 * Offers one action on the owner, with texts and sprites that depend on whether it is an obstacle.
 * RefershElements works out the prefix and the popup texts and stores them; the click handler
 * later passes them to Upgrade, so a refresh has to come before the first click.
 */
#include "hud/screens/ObstacleScreen.h"

#include "core/resources/ResourceManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "map/buildings/Obstacle.h"
#include "model/BuildingsRules.h"
#include "rules/ScriptEngine.h"
#include "ui/localization/Localization.h"
#include "ui/panels/BuildingHeader.h"
#include "ui/screens/Navigator.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void ObstacleScreen::OnCreated() {
    upgradeButton->Clicked.Add(this, [this] {
        if (opened && building())
            Upgrade(popupTitle, popupMessage, prefix + "_popup_button_label");
    });
}

void ObstacleScreen::RefershElements() {
    if (!owner)
        return;
    const bool isObstacle = owner.As<Obstacle>() != nullptr;
    if (!owner->assetRules().hasInfo)
        header->infoButton->node().SetActive(false);
    // For an obstacle this leads to keys such as "remove_modal_title" and
    // "remove_popup_button_label".
    prefix = isObstacle ? "remove" : "unlock";
    upgradeButtonImage->SetSprite(ResourceManager::GetSprite(isObstacle ? "ellipse-red" : "ellipse-green"));
    upgradeButtonIconImage->SetSprite(ResourceManager::GetSprite(isObstacle ? "icon-axe" : "icon-upgrade"));

    // Only the unlock texts get the building's name; those for an obstacle receive an empty list.
    const AnyList kindName = isObstacle ? AnyList{} : AnyList{_localization()->GetString(owner->typeString)};
    const bool isCharacter = !isObstacle && owner->assetRules().notifType == "character";
    titleText->SetText(true, prefix + (isCharacter ? "_modal_title_characterized" : "_modal_title"), kindName);
    popupTitle = _localization()->GetString(prefix + "_popup_title", kindName);
    popupMessage = _localization()->GetString(prefix + "_popup_message", kindName);
}

void ObstacleScreen::ShowUpgradeAppearance() {
    MapElementScreen::ShowUpgradeAppearance();
    // The script event fires before the screens are popped, while the owner is still at hand.
    if (const Ref<Building> upgraded = building())
        _scriptEngine()->FireEvent(ExecutionContext(upgraded->typeString, upgraded.get(), "OnUpgradeCompleted"));
    _navigator()->PopAll();
}

} // namespace marnavo
