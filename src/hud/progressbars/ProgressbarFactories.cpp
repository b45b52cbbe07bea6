#include "hud/progressbars/ProgressbarFactories.h"

#include "core/AppController.h"
#include "core/InputManager.h"
#include "core/input/TouchGate.h"
#include "core/resources/ResourceManager.h"
#include "engine/scene/World.h"
#include "hud/progressbars/OrderProgressbar.h"
#include "hud/progressbars/SingleFactoryProgressbar.h"
#include "map/SceneManager.h"
#include "map/buildings/Factory2.h"
#include "map/camera/CameraPan.h"
#include "map/walkers/Character.h"
#include "model/Order.h"
#include "model/Producer.h"

namespace marnavo {

void ProgressbarFactory::OnCreated() {
    node().Get<MapElement>()->Selected.Add(this, &ProgressbarFactory::Building_SelectHandler);
}

void ProgressbarFactory::Building_SelectHandler(const BuildingEvent::SelectEventArgs& args) {
    const auto input = _inputManager();
    input->MoveBegan.RemoveAll(this);
    input->Moved.RemoveAll(this);
    input->ZoomBegan.RemoveAll(this);
    if (!args.isSelected || AppController::MAP_VISIT()) {
        // It has hidden itself, and may serve another element next.
        progressBar = nullptr;
        return;
    }
    input->MoveBegan.Add(this, &ProgressbarFactory::InputManager_MoveBegan);
    input->Moved.Add(this, &ProgressbarFactory::InputManager_Moved);
    input->ZoomBegan.Add(this, &ProgressbarFactory::InputManager_ZoomBegan);
    ShowProgressbar();
}

ElementProgressbar& ProgressbarFactory::TakeBar(const std::string& templateName) {
    progressBar = ResourceManager::InstantiatePrefab<ElementProgressbar>(
        templateName, PrefabType::progressbars, /*poolable=*/true, World::current().FindByTag(progressbarLayerTag));
    return *progressBar;
}

void ProgressbarFactory::RemoveProgressbar() {
    if (const Ref<ElementProgressbar> bar = std::exchange(progressBar, nullptr))
        bar->Hide();
}

void ProgressbarFactory::InputManager_MoveBegan() {
    panAtDragStart = _cameraPan()->pan();
}

// A wheel turned over a screen scrolls that screen: only a zoom of the map itself is one.
void ProgressbarFactory::InputManager_ZoomBegan(const InputEvent::TouchEventArgs& touch) {
    if (TouchGate::AllowsOnMap(TouchAct::moveCamera, touch.hitRaycastOnGUI))
        MapZoomed();
}

void ProgressbarFactory::InputManager_Moved() {
    const Ref<CameraPan> camera = _cameraPan();
    const float distance = (camera->pan() - panAtDragStart).length();
    // A product dragged over the map is no pan, even while the camera still glides to its factory.
    if (distance > moveThreshold && camera->isMoving() && !camera->lockForProductDrag && !TouchGate::IsInputLocked())
        MapDragged();
}

Building& BuildingProgressbarFactory::building() const {
    return *node().Get<Building>();
}

void BuildingProgressbarFactory::ShowProgressbar() {
    if (building().state() == BuildingState::underConstruction)
        Take<UnderConstructionProgressBar>("UnderConstructionProgressBar").Init(building());
}

void BuildingProgressbarFactory::MapDragged() {
    if (!building().selected())
        return;
    if (building().isStationary)
        RemoveProgressbar();
    else
        building().DeSelect();
}

void BuildingProgressbarFactory::MapZoomed() {
    if (building().selected() && !building().isStationary && !TouchGate::IsInputLocked())
        building().DeSelect();
}

void FactoryProgressbarFactory::Building_SelectHandler(const BuildingEvent::SelectEventArgs& args) {
    if (!args.isSelected || !args.isLong)
        BuildingProgressbarFactory::Building_SelectHandler(args);
}

void FactoryProgressbarFactory::ShowProgressbar() {
    BuildingProgressbarFactory::ShowProgressbar();
    const Ref<Factory2> factory = node().Get<Factory2>();
    if (factory && factory->maxQueues() == 1 && factory->workingState() == FactoryProductState::busy)
        Take<SingleFactoryProgressbar>("SingleFactoryProgressbar").Init(*factory);
}

void OrderProgressbarFactory::OnCreated() {
    ProgressbarFactory::OnCreated();
    SceneManager::OnEarthTouch.Add(this, &OrderProgressbarFactory::RemoveProgressbar);
}

void OrderProgressbarFactory::ShowProgressbar() {
    CustomerCharacter& owner = *node().Get<CustomerCharacter>();
    if (owner.order && owner.order->orderDeliveryState() == OrderDeliveryState::waiting)
        Take<OrderProgressbar>("OrderProgressBar").Init(owner);
}

} // namespace marnavo
