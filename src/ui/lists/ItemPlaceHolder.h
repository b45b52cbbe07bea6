#pragma once

#include "base/Math.h"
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

    // Whether the row has its renderer: while any of it is in view.
    bool visible() const { return isVisible; }
    void SetVisible(bool value);
    void UpdateVisiblity();
    // Bar a few units.
    bool IsFullyVisible() const;
    bool IsInView() const;

private:
    Rect RectInViewport() const;

    ItemStates state = ItemStates::normal;
    bool isVisible = false;
};

} // namespace marnavo
