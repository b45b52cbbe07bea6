/*
 * Describes how the nodes of buildings, ships, outlines and effects are put together, and
 * registers each builder under a template name. The Add helpers attach an element, its decorators
 * and their skeletons, and the Build functions combine them. Fixed names stand in a table, while
 * names that contain an element type are registered in a loop over the types. The functions at the
 * end choose a name for a given type, so the names they put together must match the registered
 * ones letter for letter.
 */
#include "map/BuildingTemplates.h"

#include "core/resources/ResourceManager.h"
#include "engine/render/Collider.h"
#include "engine/render/Particles.h"
#include "engine/scene/Template.h"
#include "hud/progressbars/ProgressbarFactories.h"
#include "map/MapLayers.h"
#include "map/SceneManager.h"
#include "map/ambient/BuildingAudioTrigger.h"
#include "map/balloons/BalloonTriggers.h"
#include "map/buildings/Factory2.h"
#include "map/buildings/LightHouse.h"
#include "map/buildings/Obstacle.h"
#include "map/buildings/Ports.h"
#include "map/buildings/Residency.h"
#include "map/buildings/SmallBuildings.h"
#include "map/buildings/Storage.h"
#include "map/buildings/TradeCenter.h"
#include "map/decorators/ArrowDecorator.h"
#include "map/decorators/CoverDecorator.h"
#include "map/decorators/ExtensionDecorator.h"
#include "map/decorators/FactoryDecorator.h"
#include "map/decorators/FloorDecorator.h"
#include "map/decorators/LightHouseDecorator.h"
#include "map/harbor/ShipElement.h"
#include "map/touch/TileTouchHandler.h"
#include "rules/ScriptEngine.h"
#include "ui/effects/ParticleActivator.h"

namespace marnavo {
namespace {

constexpr char kind[] = "buildings";

FixedSkeletonAnimation& AddSkeleton(Node& node, const std::string& name = {}, int order = 0) {
    auto& animation = node.Add<FixedSkeletonAnimation>();
    // Without a name the animation gets no data here and depends on its decorator for it, as in
    // AddBody and BuildOutline.
    if (!name.empty())
        animation.SetData(ResourceManager::GetSkeleton(name, SkeletonType::world));
    animation.SetSortingOrder(order);
    return animation;
}

template <class Decorator>
Decorator& AddDecorator(MapElement& owner, std::string name) {
    auto& decorator = owner.node().AddChild(std::move(name)).Add<Decorator>();
    // Set only after Add has constructed the decorator, so a decorator's constructor can't use its
    // owner yet. The same holds for skeletonAnimation in the callers.
    decorator.owner = owner;
    return decorator;
}

// Without a name the decorator loads the skeleton of its owner's kind.
template <class Decorator>
void AddBody(MapElement& owner, const std::string& skeleton = {}) {
    auto& body = AddDecorator<Decorator>(owner, "Body");
    body.skeletonAnimation = AddSkeleton(body.node(), skeleton);
}

// Serves both the floor under a building and the body of a block. The node's name and decorator
// differ, but both show the "Block" skeleton on the floor layer.
template <class Decorator>
void AddPaving(MapElement& owner, std::string name) {
    auto& paving = AddDecorator<Decorator>(owner, std::move(name));
    paving.skeletonAnimation = AddSkeleton(paving.node(), "Block");
    paving.skeletonAnimation->SetSortingLayer(MapLayers::floor);
}

template <class Element, class Audio = BuildingAudioTrigger>
Element& AddElement(Node& root) {
    auto& building = root.Add<Element>();
    root.Add<Audio>().building = building;
    // The comparison is for the exact type: a class derived from Factory2 would get the ordinary
    // progress bar factory.
    root.Add<
        std::conditional_t<std::same_as<Element, Factory2>, FactoryProgressbarFactory, BuildingProgressbarFactory>>();
    return building;
}

// Element must be Building or derive from it, since the parts are attached through that base. The
// body gets no skeleton name, so one builder serves many kinds of building.
template <class Element, class Body = BodyDecorator, class Audio = BuildingAudioTrigger>
void BuildBuilding(Node& root) {
    Building& building = AddElement<Element, Audio>(root);
    AddPaving<FloorDecorator>(building, "Floor");
    AddBody<Body>(building);
    AddDecorator<CoverDecorator>(building, "Cover");
    AddDecorator<ArrowDecorator>(building, "Arrows");
}

template <class Body>
void BuildFactory(Node& root) {
    // Has to come first, because Get<MapElement> below finds the element that this call adds to
    // the root. BuildClub and BuildTownHall rely on the same order.
    BuildBuilding<Factory2, Body, FactoryAudioTrigger>(root);
    // A ripe field speaks for itself.
    if constexpr (!std::same_as<Body, AgricultureDecorator>)
        root.Add<FactoryBalloonTrigger>().owner = root.Get<MapElement>();
}

void BuildClub(Node& root) {
    BuildBuilding<Club>(root);
    root.Add<ClubBalloonTrigger>().owner = root.Get<MapElement>();
}

void BuildTownHall(Node& root) {
    BuildBuilding<TownHall>(root);
    root.Add<TownHallBalloonTrigger>().owner = root.Get<MapElement>();
}

// The paving itself is the body here, so a block has no separate floor and no cover, but it keeps
// the arrows.
void BuildBlock(Node& root) {
    Building& block = AddElement<Decorative>(root);
    AddPaving<BlockDecorator>(block, "Body");
    AddDecorator<ArrowDecorator>(block, "Arrows");
}

// An extension is an Obstacle with a body alone: no floor, cover or arrows.
void BuildExtension(Node& root) {
    AddBody<ExtensionDecorator>(AddElement<Obstacle>(root));
}

// A ship sails, so it is found by its own collider rather than by the tiles. The box holds the hull and the sails, and
// is shorter along z than the world unit between the two berths, so that each ship takes only its own taps.
template <class Element, class Decorator>
void BuildShip(Node& root, const std::string& skeleton) {
    auto& ship = root.Add<Element>();
    AddBody<Decorator>(ship, skeleton);
    // The offset is half the height, so the box stands on the ground: 0.45 - 0.45 = 0 at the
    // bottom and 0.9 at the top.
    root.Add<Collider>(Vec3{0.9f, 0.9f, 0.9f}, Vec3{0, 0.45f, 0});
    root.Add<MapElementTouchHandler>().mapElement = ship;
}

void BuildHarborShip(Node& root) {
    BuildShip<HarborShipElement, HarborShipDecorator>(root, "harborShip");
}

void BuildCoopShip(Node& root) {
    BuildShip<CoopShipElement, CoopShipDecorator>(root, "coopShip");
}

// Tapped through its own collider, as the ships are. It is not built by AddElement, so it gets
// neither an audio trigger nor a progress bar factory.
void BuildLightHouse(Node& root) {
    auto& lightHouse = root.Add<LightHouse>();
    AddBody<LightHouseDecorator>(lightHouse, "lighthouse");
    root.Add<Collider>(Vec3{0.5f, 1.8f, 0.5f}, Vec3{0, 0.9f, 0});
    root.Add<MapElementTouchHandler>().mapElement = lightHouse;
}

// Here the decorator sits on the root itself instead of a child, and neither an owner nor a
// skeleton name is given. The caller of the template has to supply what the outline shows.
template <class Body>
void BuildOutline(Node& root) {
    auto& outline = root.Add<Body>();
    outline.isOutline = true;
    outline.skeletonAnimation = AddSkeleton(root, {}, MapLayers::outlineOrder);
}

void BuildExtensionCover(Node& root) {
    root.Add<CoverExtensionDecorator>().skeletonAnimation = AddSkeleton(root, "CoverExtension", MapLayers::coverOrder);
}

void BuildArrows(Node& root) {
    auto& arrows = AddSkeleton(root, "Arrows", MapLayers::arrowsOrder);
    arrows.SetSortingLayer(MapLayers::displaced);
    // With blue at zero, an otherwise white tint turns yellow.
    arrows.skeleton.color.b = 0;
}

// Played by its owner, which ends it when the activator says that it is over.
void BuildConfetti(Node& root) {
    root.SetLocalPosition({0, 0.4f, 0});
    Node& confetti = root.AddChild("confetti");
    // Inactive from the start, and playOnEnable is off below, so a newly made effect shows nothing
    // until it is played. The activator sits on the root, which is not switched off with this
    // child.
    confetti.SetActive(false);
    confetti
        .Add<ParticleRenderer>(ParticleStyle{
            .sprite = ResourceManager::GetSprite("skin-rounded"),
            .count = 60,
            .lifetime = 1.4s,
            .size = 0.07f,
            .speed = 2.2f,
            .spread = 110,
            .gravity = 3,
            .spin = 540,
            .colors = {Color::Rgb(0xFFD23F), Color::Rgb(0x2EC4B6), Color::Rgb(0xE8483F), Color::Rgb(0xFFFFFF)}})
        .SetSortingLayer(MapLayers::sky);
    auto& activator = root.Add<ParticleActivator>();
    activator.particleObjects = {confetti};
    activator.playOnEnable = false;
}

// Registers a template for each type in three of the families; types of the other families use the
// fixed names in the table below. The result is always true and exists only to initialise a
// constant.
bool RegisterTemplatesOfKinds() {
    for (const MapElementType type : MapElement::GetAllTypes()) {
        const std::string name = EnumName(type) + "Prefab";
        const BuildingFamily family = SceneManager::GetBuildingFamily(type);
        if (family == BuildingFamily::decoratives)
            Template::Register(kind, "Decorative" + name, BuildBuilding<Decorative>);
        if (family == BuildingFamily::residencies)
            Template::Register(kind, "Residency" + name, BuildBuilding<Residency, ResidencyDecorator>);
        if (family == BuildingFamily::factories) {
            // A factory type gets all three names, because the choice between them rests on script
            // rules that FactoryTemplateName reads later. Single and queued factories are built
            // alike and differ only in name.
            Template::Register(kind, "FactorySingle" + name, BuildFactory<FactoryDecorator>);
            Template::Register(kind, "FactoryQueued" + name, BuildFactory<FactoryDecorator>);
            Template::Register(kind, "FactoryAgriculture" + name, BuildFactory<AgricultureDecorator>);
        }
    }
    return true;
}

// Its initialiser runs the registration during static initialisation. The functions called there
// must therefore not rely on globals of other source files, whose order of initialisation is not
// fixed.
[[maybe_unused]] const bool kindsAreRegistered = RegisterTemplatesOfKinds();

// The templates whose names contain no element type. "BuildingPrefab" is the fallback of
// DecorationTemplateName and SupportTemplateName, so it must stay in the table.
const Template templates[] = {
    {kind, "BuildingPrefab", BuildBuilding<Building>},
    {kind, "TownHallPrefab", BuildTownHall},
    {kind, "StoragePrefab", BuildBuilding<Storage>},
    {kind, "TradeCenterPrefab", BuildBuilding<TradeCenter>},
    {kind, "ShopPrefab", BuildBuilding<Shop>},
    {kind, "ClubPrefab", BuildClub},
    {kind, "CaravansaryPrefab", BuildBuilding<Caravansary>},
    {kind, "HarborPrefab", BuildBuilding<Harbor>},
    {kind, "BlockPrefab", BuildBlock},
    {kind, "ExtensionPrefab", BuildExtension},
    {kind, "LightHousePrefab", BuildLightHouse},
    {kind, "HarborShipPrefab", BuildHarborShip},
    {kind, "CoopShipPrefab", BuildCoopShip},
    {kind, "_OutlinePrefab", BuildOutline<ResidencyDecorator>},
    {kind, "_OutlineFactoryPrefab", BuildOutline<FactoryDecorator>},
    {kind, "_OutlineAgriculturePrefab", BuildOutline<AgricultureDecorator>},
    {kind, "_CoversPrefab", [](Node& root) { AddSkeleton(root, "Covers", MapLayers::coverOrder); }},
    {kind, "_CoverExtensionPrefab", BuildExtensionCover},
    {kind, "_ArrowsPrefab", BuildArrows},
    {"others", "BuildingParticle", BuildConfetti},
};

} // namespace

std::string DecorationTemplateName(MapElementType type) {
    switch (SceneManager::GetBuildingFamily(type)) {
    // Decoratives have a template for each type, while the blocks share a single one.
    case BuildingFamily::decoratives: return "Decorative" + EnumName(type) + "Prefab";
    case BuildingFamily::blocks: return "BlockPrefab";
    default: return "BuildingPrefab";
    }
}

std::string SupportTemplateName(MapElementType type) {
    switch (type) {
    case MapElementType::townHall: return "TownHallPrefab";
    case MapElementType::storage: return "StoragePrefab";
    case MapElementType::tradeCenter: return "TradeCenterPrefab";
    case MapElementType::shop: return "ShopPrefab";
    case MapElementType::club: return "ClubPrefab";
    // A type without a case of its own is built as a plain Building.
    default: return "BuildingPrefab";
    }
}

// Valid only for a type of the residencies family, since no other type has a template of this
// name.
std::string ResidencyTemplateName(MapElementType type) {
    return "Residency" + EnumName(type) + "Prefab";
}

std::string FactoryTemplateName(MapElementType type) {
    const std::string name = EnumName(type);
    const auto rule = [&](std::string_view variable) {
        return ScriptEngine::instance()->GetVariable(variable, ExecutionContext(name));
    };
    // Anything but exactly one queue counts as queued, zero included, and the products are then
    // not looked at.
    if (rule("@maxQueues").AsInt() != 1)
        return "FactoryQueued" + name + "Prefab";
    // With one queue the number of products decides: none or one gives "FactorySingle", two or
    // more "FactoryAgriculture". One queue and three products thus lead to the
    // AgricultureDecorator, and to no balloon trigger.
    return (rule("@availableProducts").AsMap().size() < 2 ? "FactorySingle" : "FactoryAgriculture") + name + "Prefab";
}

} // namespace marnavo
