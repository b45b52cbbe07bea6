/*
 * Looks up a kind of building when constructed, and on `Migrate` has the scene manager create it
 * if the given condition holds. A subclass decides whether it opens by itself and what the camera
 * does.
 */
#include "map/buildings/BuildingMigration.h"

#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "map/SceneManager.h"
#include "model/AssetsData.h"
#include "model/MenuData.h"

namespace marnavo {

BuildingMigration::BuildingMigration(const std::string& buildingName, std::function<bool()> isMigrationNecessary)
    : isMigrationNecessary(std::move(isMigrationNecessary)) {
    const BuildingsRules* rules = AppController::assetsData().GetBuilding(MapElement::GetType(buildingName));
    // Fails here, since `Migrate` uses the menu item without a check.
    if (!rules)
        throw std::invalid_argument("The assets data has no " + buildingName);
    buildingData = MenuData::GetMenuItem(*rules);
}

void BuildingMigration::Migrate() {
    if (!isMigrationNecessary())
        return;
    Ulvlogger::Log("BuildingMigration: creating building '" + buildingData->rules.name + "'...");
    SceneManager::instance()->CreateBuildingForMigrate(*buildingData, openAutomatically(), moveCameraToBuilding(),
                                                       zoomCamera());
    // Optional, and not called when the migration was unnecessary.
    if (MigrateCallback)
        MigrateCallback();
}

} // namespace marnavo
