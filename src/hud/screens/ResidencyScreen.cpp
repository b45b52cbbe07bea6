/*
 * Shows a house's population and what the next level would add, and starts the upgrade.
 * RefershElements writes all texts from the house's present state and does nothing if the owner is
 * not a Residency.
 */
#include "hud/screens/ResidencyScreen.h"

#include "engine/widgets/Button.h"
#include "map/buildings/Residency.h"
#include "ui/localization/Localization.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void ResidencyScreen::OnCreated() {
    LinkedMapElementScreen::OnCreated();
    upgradeButton->Clicked.Add(this, [this] {
        if (opened && residency())
            Upgrade("residency_upgrade_requirements_header", "residency_upgrade_requirements_info",
                    "residency_upgrade_confirm_button");
    });
}

Ref<Residency> ResidencyScreen::residency() const {
    return owner.As<Residency>();
}

void ResidencyScreen::RefershElements() {
    const Ref<Residency> house = residency();
    if (!house)
        return;
    const std::string kindName = _localization()->GetString(house->typeString);
    const int population = house->population();
    upgradeButton->node().SetActive(!house->isMaxedLevel());
    // At the highest level there is no next one to compare with, so other texts are used and the
    // method ends here.
    if (house->isMaxedLevel()) {
        titleText->SetText(true, "residency_upgrade_title_max_level");
        messageText->SetText(true, "residency_upgrade_message_max_level", kindName, population);
        return;
    }
    titleText->SetText(true, "residency_upgrade_title", kindName, house->level(), house->level() + 1);
    // With a population of 12 and a ratio of 4 the message gets 12 and 16.
    messageText->SetText(true, "residency_upgrade_message", population, population + house->populationRatio());
}

} // namespace marnavo
