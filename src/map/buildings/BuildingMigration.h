#pragma once

#include <functional>
#include <memory>
#include <string>

namespace marnavo {

class MenuBuildingData;

// Gives an existing player a building that a newer version of the game has brought.
class BuildingMigration {
public:
    // Throws std::invalid_argument for a kind that the assets data lacks.
    BuildingMigration(const std::string& buildingName, std::function<bool()> isMigrationNecessary);
    virtual ~BuildingMigration() = default;

    void Migrate();

    std::function<void()> MigrateCallback;

protected:
    virtual bool openAutomatically() const = 0;
    virtual bool moveCameraToBuilding() const = 0;
    virtual bool zoomCamera() const = 0;

private:
    std::shared_ptr<MenuBuildingData> buildingData;
    std::function<bool()> isMigrationNecessary;
};

} // namespace marnavo
