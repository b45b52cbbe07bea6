#pragma once

#include "engine/scene/Component.h"
#include "ui/lists/ListEvent.h"

namespace marnavo {

// The cell of one row of a ListUI. It keeps the row's state, and has a renderer only while it is in view.
class ItemPlaceHolder : public Component {
public:
    int index = 0;
    Ref<ListUI> owner;
    Ref<BaseItemRenderer> itemRenderer;

    ListEvent::ListItemPlaceHolderStateChangeHandler OnStateChanged;

    // All lists share one pool of placeholders.
    static ItemPlaceHolder& Instantiate(std::string name, Node& parent);
    static void Destroy(ItemPlaceHolder& placeHolder);

    ItemStates currentState() const { return state; }
    void SetCurrentState(ItemStates value);

    bool visible() const { return isVisible; }
    void SetVisible(bool value);
    void UpdateVisiblity();
    // Bar a few units.
    bool IsFullyVisible() const;

private:
    ItemStates state = ItemStates::normal;
    bool isVisible = false;
};

} // namespace marnavo
