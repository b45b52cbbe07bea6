#pragma once

#include "core/QovrelObject.h"
#include "engine/input/Pointer.h"
#include "ui/lists/ListEvent.h"

namespace marnavo {

// The view of one row of a list. Renderers are pooled and move from row to row; a row's state stays with its
// placeholder. A renderer of a recycled list has no placeholder and no owner, and gets no OnDestroy between rows: the
// list tells it only its row.
class BaseItemRenderer : public QovrelObject, public PressHandler, public ClickHandler, public HoverHandler {
public:
    using States = ItemStates;

    Ref<ListUI> owner;
    ListEvent::ListItemStateChangeHandler StateChange;

    // OnCreated runs before the first call, and OnStart after it.
    virtual void SetData(const Any& data) = 0;
    // Lets go of what SetData subscribed to: on every return to the pool, and when the cell is destroyed.
    virtual void OnDestroy() {}
    // An override calls this one first. Attaching to a row does not call it.
    virtual void StateChanged(States newState, States oldState);

    virtual bool intractable() { return acceptsPresses; }
    void SetIntractable(bool value) { acceptsPresses = value; }

    Ref<ItemPlaceHolder> placeHolder() const { return row; }
    void SetPlaceHolder(ItemPlaceHolder* value);
    // Given by a recycled list as it binds the cell to a row, and -1 as it takes the cell back.
    void SetRecycledIndex(int value) { recycledIndex = value; }
    // Whether the renderer shows a row now, rather than waiting in a pool.
    bool attached() const { return row || recycledIndex >= 0; }
    States currentState() const;
    int index() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnDestroyed() override { OnDestroy(); }

private:
    void PlaceHolder_StateChanged(const ListEvent::ListItemStateChangeArgs& args);
    void ShowPress(States state);

    Ref<ItemPlaceHolder> row;
    int recycledIndex = -1;
    bool acceptsPresses = true;
};

} // namespace marnavo
