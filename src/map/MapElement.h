#pragma once

#include "core/QovrelObject.h"
#include "core/events/BuildingEvent.h"
#include "core/events/UniqueEvent.h"
#include "model/IntVector2.h"
#include "model/MapElementType.h"
#include "net/thrift/RecordsFwd.h"

namespace marnavo {

struct BuildingsRules;
struct TileData;

// Whatever stands or moves on the map. It draws nothing: its decorators follow its events.
class MapElement : public QovrelObject {
public:
    using Type = MapElementType;

    BuildingEvent::MoveEvent Move;
    BuildingEvent::VariationChangeEvent VariationChange;
    UniqueEvent<MapElement*, const BuildingEvent::SelectEventArgs&> Selected;

    // Negative for a building made since the last load.
    std::int64_t id = 0;
    // The floor type times 10, plus 1 when mirrored. The record holds the value that the server last heard of.
    int variation = 30;
    // Held by a long press.
    bool isStationary = false;
    Type type = Type::none;
    // The kind's name, which is its instance in the rules script.
    std::string typeString;
    std::shared_ptr<BuildingData> buildingData;
    // The customer who has taken this road.
    Ref<MapElement> placedOnElement;

    virtual void Init(std::shared_ptr<BuildingData> data);
    // True when the selection took effect.
    virtual bool Select(bool /*holdSelect*/) { return false; }
    virtual bool DeSelect();
    virtual bool CanStationarySelect() { return false; }
    virtual void DispatchMoveEvent(const BuildingEvent::MoveEventArgs& args);
    // Reports a changed look to the server.
    virtual void DispatchVariantChange();

    void DispatchRotateEvent();
    void VariationChangeEventFire();
    void DispatchSelectEvent(bool selected, bool stationary);
    // While the tutorial runs, only the element that it points at is free.
    bool IsLockedForTraining() const;

    Vec3 position() const { return node().position(); }
    // The footprint in tiles.
    IntVector2 size() const;
    // A kind that the assets data lacks has a blank record.
    const BuildingsRules& assetRules() const;
    bool movable() const;

    // What walkers walk on.
    static bool IsRoadBlock(const TileData* tile);
    static bool IsRoadBlock(Type type);
    // Throws std::invalid_argument for a name that is no kind.
    static Type GetType(std::string_view name);
    static std::vector<Type> GetAllTypes() { return EnumValues<Type>(); }

    const PropertyTable& properties() const override;

protected:
    void SetType(Type kind);
    bool hasAssetRules() const;

private:
    mutable IntVector2 _size;
    mutable const BuildingsRules* _assetRules = nullptr;
};

} // namespace marnavo
