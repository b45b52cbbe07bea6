/*
 * Builds the node tree of the map: the camera rig, the terrain, the ground with its tiles and
 * touch input, and the city with its managers. BuildMap is the entry; it defines the sorting
 * layers and then lets one function fill each branch. Components that depend on each other are
 * joined here, as when the camera pan gets its target and the frame rate setter gets the pan.
 */
#include "map/MapScene.h"

#include "engine/render/Collider.h"
#include "map/CelebrationManager.h"
#include "map/MapLayers.h"
#include "map/SceneManager.h"
#include "map/ambient/AnimatedMapElementsManager.h"
#include "map/ambient/ExtensionAnimationManager.h"
#include "map/buildings/LightHouse.h"
#include "map/camera/CameraPan.h"
#include "map/camera/FrameRateSetter.h"
#include "map/harbor/ShipElement.h"
#include "map/terrain/Terrain.h"
#include "map/tiles/TileManager2.h"
#include "map/touch/TileTouchHandler.h"
#include "map/walkers/OrderProvider.h"

namespace marnavo {
namespace {

// Places of content/city/terrain.txt, in tiles.
constexpr Vec2 townCenter{59.5f, 43.5f};
constexpr Vec2 lighthouseSite{82.5f, 26.5f};

// Far enough back to look down on all that is in view, and well within the reach of a touch's ray.
constexpr float cameraDistance = 40;
// The view of a player of level 50; it is closer for a younger one.
constexpr float cameraSize = 3.6f;

void BuildCamera(Node& map) {
    const Quat looking = Quat::Euler(Camera::isometricAngles);
    Node& rig = map.AddChild("CameraRig");
    const Vec3 start = PlaceOnLand(townCenter);
    rig.SetLocalPosition(start);

    Node& eye = rig.AddChild("Camera");
    eye.SetLocalRotation(looking);
    // The offset is turned with the camera, so the eye sits 40 units back along its own line of
    // sight and the rig's position stays in the middle of the view.
    eye.SetLocalPosition(looking * Vec3{0, 0, -cameraDistance});
    auto& camera = eye.Add<Camera>();
    camera.halfHeight = cameraSize;
    camera.background = Color::Rgb(0x9CC455);

    Node& groundPlane = map.AddChild("CameraPlane");
    // A pitch of 90 degrees lays the plane flat, and the camera's own yaw turns it to match the
    // view.
    groundPlane.SetLocalAngles({90, Camera::isometricAngles.y, 0});
    Node& target = groundPlane.AddChild("CameraTarget");
    target.SetPosition(start);
    auto& pan = rig.Add<CameraPan>();
    pan.dump = target;
    rig.Add<FrameRateSetter>().cameraPan = pan;
}

void BuildGround(Node& ground) {
    ground.Add<TileManager2>();
    ground.Add<Collider>(Vec3{100, 0, 100});
    ground.Add<TileTouchHandler>();
}

void BuildCity(Node& city) {
    // SceneManager passes this node to InstantiatePrefab for each building it makes, so it has to
    // be set before the city is loaded.
    city.Add<SceneManager>().supportsLayer = city.AddChild("Buildings");
    city.Add<CelebrationManager>();

    Node& lighthouse = city.AddChild("LightHouseManager");
    lighthouse.SetLocalPosition(PlaceOnLand(lighthouseSite));
    lighthouse.Add<LightHouseManager>();

    city.AddChild("Walkers").Add<MovingCharacterBuilder>();
    city.AddChild("Customers").Add<OrderProvider>();
    city.AddChild("ExtensionAnimationManager").Add<ExtensionAnimationManager>();
    city.AddChild("AnimatedMapElementsContainer").Add<AnimatedMapElementsManager>();
    city.AddChild("HarborShips").Add<HarborShipMovementManager>();
    city.AddChild("CoopShips").Add<CoopShipMovementManager>();
}

} // namespace

void BuildMap(Node& scene) {
    // Comes first, so that the layer names given out by MapLayers::At are defined before any node
    // of the map is made.
    MapLayers::Define();
    scene.AddChild("Map", [](Node& map) {
        BuildCamera(map);
        map.AddChild("Terrain", BuildTerrain);
        map.AddChild("Ground", BuildGround);
        map.AddChild("City", BuildCity);
    });
}

} // namespace marnavo
