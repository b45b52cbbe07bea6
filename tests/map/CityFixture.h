#pragma once

#include "core/AppController.h"
#include "engine/scene/World.h"
#include "map/SceneManager.h"
#include "map/buildings/Building.h"
#include "map/camera/CameraPan.h"
#include "map/tiles/TileManager2.h"
#include "map/touch/TileTouchHandler.h"
#include "model/AssetsData.h"
#include "model/MenuData.h"
#include "model/Player.h"
#include "net/thrift/LoadRecords.h"
#include "support/PlaytestFixture.h"

namespace marnavo {

// A playtest in the town of content/city/grown.city.
class CityFixture : public PlaytestFixture {
protected:
    static Ref<Building> At(int x, int z) {
        return TileManager2::instance()->GetMapElementByPosition({x, z}).As<Building>();
    }
    static CameraPan& camera() { return *SceneManager::instance()->_cameraPan(); }
    // Glides the camera there, and waits until it rests.
    void LookAt(Vec3 place) {
        camera().Moveto(place);
        WaitUntilCameraRests(place);
    }

    // The customers stand wherever their orders put them, and would take a tap that is meant for what is behind them.
    void StartWithoutCustomers() {
        Start();
        World::current().FindByName("Customers")->SetActive(false);
    }

    // What a tap on the kind's card in the menu does.
    Ref<Building> Preview(MapElementType type, bool inLoop = false) {
        const auto item = MenuData::GetMenuItem(*AppController::assetsData().GetBuilding(type));
        SceneManager::instance()->CreateBuilding(item, inLoop);
        Play(1.5s);
        return TileTouchHandler::PREVIEWED_ELEMENT().As<Building>();
    }

    // Drags what is picked up until that tile is its centre tile. Both places must fit on the screen.
    void DragOnto(const MapElement& element, int x, int z) {
        const Vec3 there = TileManager2::instance()->GetCenterPosition(
            TileManager2::instance()->GetTile(x, z)->globalPosition, {1, 1});
        LookAt((element.position() + there) / 2);
        const Camera& view = *Camera::main();
        Drag(view.WorldToScreen(element.position()).xy(), view.WorldToScreen(there).xy());
    }

    // Changes the city in every answer to a load from now on.
    void EditLoads(std::function<void(LoadData&)> edit) {
        network().intercept = [this, edit](const HttpRequest& request) -> std::optional<HttpResponse> {
            if (SandboxTransport::PathOf(request) != "player/load")
                return std::nullopt;
            HttpResponse response = network().Forward(request);
            const auto data = Decode<LoadData>(response.body);
            edit(*data);
            response.body = data->Write();
            return response;
        };
    }
};

} // namespace marnavo
