/*
 * Builds the map's figures from two templates and gives each a kind from the assets data. A
 * template puts the element on the root and its decorator, with the skeleton, on a child node; a
 * customer also gets an order progress bar and a touch target. CharacterBuilder picks the kind by
 * a running index and hands it to InitCharacter, and MovingCharacterBuilder uses a builder of its
 * own to put out the walkers.
 */
#include "map/walkers/CharacterBuilder.h"

#include "core/AppController.h"
#include "core/resources/ResourceManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/scene/Template.h"
#include "hud/progressbars/ProgressbarFactories.h"
#include "map/touch/TileTouchHandler.h"
#include "map/walkers/CharacterDecorator.h"
#include "model/AssetsData.h"
#include "model/Player.h"
#include "net/thrift/CityRecords.h"

namespace marnavo {
namespace {

constexpr int characterCount = 7;
// The kind that brings advertisements, and nothing else.
constexpr int adsEntry = 3;
constexpr int levelsPerWalker = 5;

template <class Element, class Decorator>
void BuildFigure(Node& root) {
    auto& character = root.Add<Element>();
    Node& body = root.AddChild("Body");
    auto& decorator = body.Add<Decorator>();
    // The decorator sits on the child and reaches the character, and through it the mover, by this
    // reference.
    decorator.owner = character;
    decorator.skeletonAnimation = body.Add<FixedSkeletonAnimation>();
}

void BuildCustomer(Node& root) {
    BuildFigure<CustomerCharacter, CustomerDecorator>(root);
    root.Add<OrderProgressbarFactory>();
    // A board that faces the camera, over the figure and its balloon.
    Node& target = root.AddChild("TouchTarget");
    target.SetLocalAngles(Camera::isometricAngles);
    target.Add<Collider>(Vec3{0.28f, 0.66f, 0}, Vec3{0, 0.3f, -0.1f});
    target.Add<MapElementTouchHandler>();
}

const Template walker("buildings", "CharacterPrefab", BuildFigure<Character, CharacterDecorator>);
const Template customer("buildings", "CustomerPrefab", BuildCustomer);

} // namespace

// Wraps the index round the kinds and steps over the advertisement entry. A customer index of 3
// becomes entry 4; customerIndex moves on here and again in the caller, so the next customer takes
// entry 5 and not 4 a second time.
std::shared_ptr<BuildingData> CharacterBuilder::InitBuildingData(int index, bool isAdsCustomer) {
    int entry = isAdsCustomer ? adsEntry : index % characterCount;
    if (entry == adsEntry && !isAdsCustomer) {
        ++entry;
        ++customerIndex;
    }
    const MapElementType type = AppController::assetsData().characters.at(entry).type;
    return std::make_shared<BuildingData>(characterindex, static_cast<int>(type), 0, 0, 0);
}

CustomerCharacter& CharacterBuilder::InstatiateNewCustomer(Node& parent, bool isAdsCustomer) {
    auto data = InitBuildingData(customerIndex, isAdsCustomer);
    ++customerIndex;
    auto& made =
        *ResourceManager::InstantiatePrefab<CustomerCharacter>("CustomerPrefab", PrefabType::buildings, false, &parent);
    made.InitCharacter(std::move(data), CharState::standing);
    return made;
}

void CharacterBuilder::InstantiateWalker(Node& parent) {
    auto data = InitBuildingData(characterindex, false);
    ++characterindex;
    ResourceManager::InstantiatePrefab<Character>("CharacterPrefab", PrefabType::buildings, false, &parent)
        ->InitCharacter(std::move(data), CharState::walking);
}

Task<> MovingCharacterBuilder::OnLoaderKilled() {
    // One walker, and one more for each five full levels: level 12 gives 12 / 5 + 1 = 3, and from
    // level 30 on the cap of seven holds.
    const int MaxMovingCharacterCount = std::min(_player()->level() / levelsPerWalker + 1, characterCount);
    CharacterBuilder characterBuilder;
    for (int count = 0; count < MaxMovingCharacterCount; ++count)
        characterBuilder.InstantiateWalker(node());
    return {};
}

} // namespace marnavo
