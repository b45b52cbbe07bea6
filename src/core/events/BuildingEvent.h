/*
 * Names the event types by which buildings, other map elements, characters and the map tell of
 * changes. Most pair a pointer to the sender with a small struct, which handlers get by const
 * reference. The senders are only declared ahead, so code that looks inside one must include its
 * own header. The state enumerations are opaque here too, and their values come from the headers
 * of the classes they belong to.
 */
#pragma once

#include "base/Event.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "core/events/EventEnums.h"

namespace marnavo {

class Building;
class Caravansary;
class Character;
class CharacterMover;
class Club;
class MapElement;
class MapElementsCollection;

struct BuildingEvent {
    // Neither state has a default, so give both when filling this in: a plain local variable of
    // this type would start with indeterminate values.
    struct StateArgs {
        BuildingState newState;
        BuildingState oldState;
    };
    using StateEvent = Event<Building*, const StateArgs&>;

    struct TimeEventArgs {
        int elapsedTime = 0;
        int remaining = 0;
        int totalTime = 0;
    };
    using TimeEvent = Event<Building*, const TimeEventArgs&>;

    struct MoveEventArgs {
        Vec3 position;
        bool isBegin = false;
        bool isEnd = false;
        // Which tiles under the element are free. Two moves are equal only when they share this list.
        std::shared_ptr<const std::vector<bool>> grids;

        // Compares member by member, and the shared pointer by address: two lists made separately
        // with the same tiles make the moves differ, while two moves without a list agree on that
        // field.
        bool operator==(const MoveEventArgs&) const = default;
    };
    using MoveEvent = Event<MapElement*, const MoveEventArgs&>;

    struct SelectEventArgs {
        bool isSelected = false;
        bool isLong = false;
    };
    using SelectEvent = Event<MapElement*, const SelectEventArgs&>;

    struct VariationChangeEventArgs {
        int variation = 0;
    };
    using VariationChangeEvent = Event<MapElement*, const VariationChangeEventArgs&>;

    struct LevelEventArgs {
        int level = 0;
    };
    using LevelEvent = Event<Building*, const LevelEventArgs&>;

    using DestroyEvent = Event<Building*>;
    using InviteeDataUpdateHandler = Event<Club*>;
    using OrderChangeHandler = Event<Caravansary*>;

    struct EditModeEventArgs {
        bool editMode = false;
    };
    using EditModeChangeHandler = Event<const EditModeEventArgs&>;

    struct PreviewModeEventArgs {
        bool previewMode = false;
    };
    using PreviewModeChangeHandler = Event<const PreviewModeEventArgs&>;

    // The sender is the collection here, so the element itself has to travel with its selection
    // arguments.
    struct MapElementSelectEventArgs {
        Ref<MapElement> mapElement;
        SelectEventArgs selectionArgs;
    };
    using MapElementSelectHandler = Event<MapElementsCollection*, const MapElementSelectEventArgs&>;

    struct CharStateArgs {
        CharState newState;
        CharState oldState;
    };
    using CharStateEvent = Event<Character*, const CharStateArgs&>;

    struct CharMoveArgs {
        MoveState movement;
        MoveDirection direction;
    };
    using CharacterMoverEvent = Event<CharacterMover*, const CharMoveArgs&>;

    struct CharacterArrivalArgs {
        ArrivalState state;
    };
    using CharacterArrivalEvent = Event<CharacterMover*, const CharacterArrivalArgs&>;
};

} // namespace marnavo
