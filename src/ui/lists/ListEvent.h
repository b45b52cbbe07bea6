/*
 * Defines the event types and argument structs through which lists report state changes,
 * selections, custom actions and picked rows. The structs are plain carriers, and an index of -1
 * means that no row is named.
 */
#pragma once

#include "base/Any.h"
#include "core/events/UniqueEvent.h"
#include "ui/renderers/ItemStates.h"

namespace marnavo {

class BaseItemRenderer;
class ItemPlaceHolder;
class ListUI;

struct ListEvent {
    struct ListItemStateChangeArgs {
        ItemStates oldState = ItemStates::normal;
        ItemStates newState = ItemStates::normal;
    };
    using ListItemPlaceHolderStateChangeHandler = Event<ItemPlaceHolder*, const ListItemStateChangeArgs&>;
    using ListItemStateChangeHandler = Event<BaseItemRenderer*, const ListItemStateChangeArgs&>;

    struct ListChangeEventArgs {
        int selectedIndex = -1;
        Any selectedItem;
    };
    using ListEventHandler = UniqueEvent<ListUI*, const ListChangeEventArgs&>;
    using ListItemSelectHandler = Event<ListUI*, const ListChangeEventArgs&>;

    struct ListCustomEventArgs {
        int selectedIndex = -1;
        Any selectedItem;
        // RecyclerEventHandler boxes the pointer event here and leaves selectedItem unset; ListUI
        // passes on what its caller gave.
        Any data;
    };
    using ListCustomEventHandler = Event<ListUI*, const ListCustomEventArgs&>;

    using InitializeCompeleted = Event<ListUI*>;

    // A cell's content was picked up, to be carried off the list.
    struct ListRowPickedArgs {
        int index = -1;
        Any item;
        // A bare pointer that keeps nothing alive. Renderers are pooled and reused for other rows,
        // so it fits this row during the call but perhaps not later.
        BaseItemRenderer* cell = nullptr;
    };
    using ListRowPickedHandler = Event<ListUI*, const ListRowPickedArgs&>;
};

} // namespace marnavo
