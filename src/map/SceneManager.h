#pragma once

#include "core/LoadingStateHandler.h"
#include "map/BuildingFamily.h"
#include "map/MapElementsCollection.h"
#include "ui/popups/BaseConfirmPopup.h"

namespace marnavo {

class Building;
class MenuBuildingData;
class Obstacle;

// Builds the city from the player's records, and starts the buildings that are picked from the menu.
class SceneManager : public LoadingStateHandler, public Singleton<SceneManager> {
public:
    // Bare ground was touched: whatever is selected lets go.
    static inline Event<> OnEarthTouch;
    // For each port at load.
    Event<MapElementType> OnMapElementInitilized;
    Event<MapElement*> OnBuildingConstructionStart;
    Event<MapElement*> OnBuildingConstructionCancel;

    // The parent of all buildings.
    Ref<Node> supportsLayer;
    MapElementsCollection mapElements;
    // As they were at load; one that has been cleared since is empty.
    std::vector<Ref<Obstacle>> obstaclesList;

    static BuildingFamily GetBuildingFamily(MapElementType type);

    // With `inLoop`, each confirmed building is followed by another preview until the player cancels one.
    void CreateBuilding(std::shared_ptr<MenuBuildingData> data, bool inLoop);
    // Without asking the player.
    void CreateBuildingForMigrate(MenuBuildingData& data, bool openAutomatically, bool moveCameraToBuilding,
                                  bool zoomCamera);
    static bool PlayerHasEnoughPopulationForBuildingConstruction(MenuBuildingData& data);
    void GoToBuyHouse();
    void GoToUpgradeHouse();

    // Gives the building the first free one of the tutorial's keys "point_first_NAME" to "point_fifth_NAME".
    void AddMeAsKeyOwner(const std::string& name, Building& building);
    // Empty after the fifth.
    static std::string NextKey(const std::string& key);

    // Without `passTrainingLock`, nothing happens while the tutorial holds the input.
    void DispatchEarthTouch(bool passTrainingLock = false);
    void DispatchBuildingConstructionStartEvent(MapElement& sender) { OnBuildingConstructionStart.Raise(&sender); }
    void DispatchBuildingConstructionCancelEvent(MapElement& sender) { OnBuildingConstructionCancel.Raise(&sender); }
    void DispatchMapElementInitilizedEvent(MapElementType type) { OnMapElementInitilized.Raise(type); }

protected:
    Task<> OnSceneLoaded() override;

private:
    template <class T>
    T& Instantiate(const std::string& templateName);
    Building& ConstructNewBuilding(MapElementType type);

    void BuildCity(const LoadData& data);
    bool IsOnTheMap(const BuildingData& record);
    void BuildDecoration(const std::shared_ptr<BuildingData>& record);
    void BuildObstacle(const std::shared_ptr<BuildingData>& record);
    void BuildSupport(const std::shared_ptr<BuildingData>& record);
    void BuildFactory(const std::shared_ptr<FactoryData>& record);
    void BuildPort(const std::shared_ptr<PortData>& record);
    void BuildResidency(const std::shared_ptr<BuildingData>& record);
    void AddBuilding(Building& building);
    void AddTrainingListener(Building& building);

    void AskForPopulation();
    void PopulationPopup_AcceptHandler(const BaseConfirmPopup::BasePopupArgs& args);
    void ConstructionStartHandler();
    void ConstructionCancelHandler();

    std::set<std::string> arrowListenerKeys;
    std::shared_ptr<MenuBuildingData> lastBuildingCreated;
};

} // namespace marnavo
