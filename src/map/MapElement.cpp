/*
 * Keeps an element's kind, place and look in step with its BuildingData record, and tells
 * listeners of moves, turns and selection. Init has to come first: it takes the record and sets
 * the kind, by which size and assetRules later look up their values. A turn changes only
 * variation; DispatchVariantChange reports it to the server afterwards, and DeSelect is one caller
 * that sets this off.
 */
#include "map/MapElement.h"

#include "base/PropertyTable.h"
#include "core/AppController.h"
#include "core/analytics/Analytics.h"
#include "core/input/TouchGate.h"
#include "map/tiles/TileManager2.h"
#include "model/AssetsData.h"
#include "net/NetworkManager.h"
#include "net/thrift/CityRecords.h"
#include "rules/ScriptEngine.h"
#include "ui/tutor/TrainingFocusListener.h"

namespace marnavo {
namespace {

// The one blank record doubles as the mark of a missing kind, since hasAssetRules compares
// addresses. The no_destroy attribute keeps it valid for elements that are still alive while the
// program shuts down.
const BuildingsRules& BlankRules() {
    [[clang::no_destroy]] static const BuildingsRules blank{};
    return blank;
}

// Rests on the order of the enum: farmer is included, falcon is not.
bool IsWalker(MapElementType type) {
    return type >= MapElementType::farmer && type < MapElementType::falcon;
}

} // namespace

void MapElement::Init(std::shared_ptr<BuildingData> data) {
    buildingData = std::move(data);
    id = buildingData->id2;
    variation = buildingData->variant;
    SetType(static_cast<Type>(buildingData->type));
}

void MapElement::SetType(Type kind) {
    type = kind;
    typeString = EnumName(kind);
    node().name = typeString;
}

bool MapElement::DeSelect() {
    DispatchVariantChange();
    return false;
}

void MapElement::DispatchMoveEvent(const BuildingEvent::MoveEventArgs& args) {
    // The record's y holds the map's z. Both are written before Move is raised, so listeners
    // already read the new place from the record.
    const IntVector2 corner = _tileManager2()->GetCornerTile(position(), size());
    buildingData->x = corner.x;
    buildingData->y = corner.z;
    Move.Raise(this, args);
}

// The record takes the new value once the event is added, so a second call has nothing to report.
// Two turns in a row cancel out and send nothing.
void MapElement::DispatchVariantChange() {
    if (!buildingData || variation == buildingData->variant)
        return;
    _networkManager()->AddEvent("OnUpdateVariation",
                                {{"buildingId", std::to_string(id)}, {"variation", std::to_string(variation)}});
    buildingData->variant = variation;
}

void MapElement::DispatchRotateEvent() {
    // Keeps the tens, which hold the floor, and flips the last digit: 30 becomes 31, and 31
    // becomes 30.
    variation = variation / 10 * 10 + (variation % 10 == 0 ? 1 : 0);
    VariationChangeEventFire();
}

void MapElement::VariationChangeEventFire() {
    VariationChange.Raise(this, {variation});
}

void MapElement::DispatchSelectEvent(bool selected, bool stationary) {
    if (selected)
        Analytics::LogEvent("MapElementSelected", {{"type", typeString}});
    Selected.Raise(this, {selected, stationary});
}

bool MapElement::IsLockedForTraining() const {
    if (!TouchGate::IsInputLocked())
        return false;
    const auto listener = node().Get<TrainingFocusListener>();
    return !listener || !listener->arrowExists;
}

IntVector2 MapElement::size() const {
    if (type == Type::none || IsWalker(type))
        return {1, 1};
    // Zero means not asked yet. The answer is kept, so the kind must be settled before the first
    // call.
    if (_size.x == 0)
        _size.x = _scriptEngine()->GetVariable("@tileX", ExecutionContext(typeString)).AsInt();
    if (_size.z == 0)
        _size.z = _scriptEngine()->GetVariable("@tileY", ExecutionContext(typeString)).AsInt();
    return _size;
}

const BuildingsRules& MapElement::assetRules() const {
    if (!_assetRules) {
        const BuildingsRules* rules = AppController::assetsData().GetBuilding(type);
        _assetRules = rules ? rules : &BlankRules();
    }
    return *_assetRules;
}

bool MapElement::hasAssetRules() const {
    return &assetRules() != &BlankRules();
}

bool MapElement::movable() const {
    return assetRules().movable || AppController::freeBuildingsMovement();
}

bool MapElement::IsRoadBlock(const TileData* tile) {
    return tile && tile->mapElement && IsRoadBlock(tile->mapElement->type);
}

bool MapElement::IsRoadBlock(Type type) {
    // Rests on the order of the enum too; stonyBlock lies inside the range but is no road.
    return type >= Type::fixedBlock && type <= Type::kashiBlock && type != Type::stonyBlock;
}

MapElement::Type MapElement::GetType(std::string_view name) {
    return EnumNamed<Type>(name, "kind of map element");
}

const PropertyTable& MapElement::properties() const {
    static const PropertyTable table = Publish<MapElement>()
                                           .Property("id", &MapElement::id)
                                           .Property("type", &MapElement::type)
                                           .Property("typeString", &MapElement::typeString)
                                           .Property("variation", &MapElement::variation);
    return table;
}

} // namespace marnavo
