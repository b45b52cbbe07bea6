#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "ui/lists/ItemPlaceHolder.h"

#include <deque>

namespace marnavo {

class ScrollView;

// A list of up to a few hundred rows, on a node with a grid layout whose parent may be a scroll view.
// Rows get their renderers on the frame after SetData, and only while they are in view.
class ListUI : public Component {
public:
    // Builds a cell, whose node carries a BaseItemRenderer.
    Builder itemRenderer;

    // The selection changed by a tap. Carries the row's item.
    ListEvent::ListEventHandler Change;
    // Any selection. Carries the row's renderer.
    ListEvent::ListItemSelectHandler OnItemClicked;
    // A button inside a row.
    ListEvent::ListCustomEventHandler CustomEvent;
    // A tenth of a second after the rows got their renderers.
    ListEvent::InitializeCompeleted InitializeCompeleted;
    ListEvent::ListItemPlaceHolderStateChangeHandler ListItemsStateChange;
    ListEvent::ListRowPickedHandler RowPicked;

    // Null for a list that has no data.
    const std::shared_ptr<AnyList>& data() const { return rows; }
    // Takes any vector, or a shared AnyList, which then stays the caller's. Null removes the rows.
    void SetData(const Any& list);
    // Removes the rows. `clearData` also empties the data, for everyone who shares it.
    void Invalidate(bool clearData);

    int count() const { return CountOf(cells); }
    const std::vector<Ref<ItemPlaceHolder>>& placeHolders() const { return cells; }
    // Empty while the row is out of view.
    Ref<BaseItemRenderer> GetRenderer(int index) const;
    // The idle ones.
    const std::deque<Ref<BaseItemRenderer>>& renderers() const { return itemPool; }

    // The setters raise no Change. A row that does not exist clears the selection.
    int selectedIndex() const { return selectedRow; }
    const Any& selectedItem() const { return selectedValue; }
    void SetSelectedIndex(int index);
    void SetSelectedItem(const Any& item);
    void ItemClicked(int index, bool dispatchChangeEvent);
    void DispatchCustomEvent(int selectedIndex, const Any& selectedItem, const Any& data);
    // Raises RowPicked for the cell's row; a cell without a row picks nothing.
    void PickRow(BaseItemRenderer& cell);

    Ref<ScrollView> scroller() const { return scrollView; }
    // Works out again, after the delay, which rows are in view.
    void SetVisibilityForScrollableItems(Seconds delay = 0s);
    void scrollTo(int index, Seconds duration = 0.5s, Seconds delay = 0s);
    void verticalScrollItemToMiddle(int index, Seconds duration = 0.5s, Seconds delay = 0s);

protected:
    virtual void Init();
    virtual void Scroller_OnScrollChanged(Vec2 normalizedPosition);
    virtual void InvokeUpdateVisibilityItems();

private:
    friend class ItemPlaceHolder;

    void CreateItemPlaceHolder(int index);
    void ItemPlaceHolder_StateChangedHandler(ItemPlaceHolder* sender, const ListEvent::ListItemStateChangeArgs& args);
    void UpdateVisibility();
    void InstantiateItem(ItemPlaceHolder& placeHolder);
    void DestroyItem(BaseItemRenderer& renderer);
    void SetPlaceHoldersCurrentStates(int selected);
    bool HasRow(int index) const;
    Ref<ItemPlaceHolder> ScrollTarget(int index);
    void ScrollAlong(int axis, const ItemPlaceHolder& row, Seconds duration, Seconds delay);

    std::shared_ptr<AnyList> rows;
    std::vector<Ref<ItemPlaceHolder>> cells;
    std::deque<Ref<BaseItemRenderer>> itemPool;
    Ref<ScrollView> scrollView;
    bool initialized = false;
    int selectedRow = -1;
    Any selectedValue;
    Timer visibilityPass;
    Timer initializedEvent;
};

} // namespace marnavo
