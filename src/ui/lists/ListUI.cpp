/*
 * Shows a shared vector of rows as placeholders, one per row, and lends them renderers from a
 * pool. SetData drops the old placeholders, makes new ones and schedules a visibility pass, in
 * which each placeholder is asked to update itself; InstantiateItem and DestroyItem move renderers
 * between placeholders and the pool. Selections all end in ItemClicked, which marks the cells and
 * stores the row. The data is shared with the caller and may change length at any time, so index
 * checks go through HasRow.
 */
#include "ui/lists/ListUI.h"

#include "base/Ulvlogger.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/layout/GridLayout.h"
#include "ui/PoolContainer.h"
#include "ui/renderers/BaseItemRenderer.h"

namespace marnavo {

void ListUI::Init() {
    scrollView = node().parent()->Get<ScrollView>();
    if (scrollView) {
        scrollView->ValueChanged.Add(this, &ListUI::Scroller_OnScrollChanged);
        // The glide of scrollTo ends under the player's finger.
        scrollView->Pressed.Add(this, [this] { Tween::Stop(node()); });
    }
}

void ListUI::SetData(const Any& list) {
    // The flag is set before Init runs and stays set, so the scroll view's events are subscribed
    // once however often the data changes.
    if (!std::exchange(initialized, true))
        Init();
    rows = list.list();
    // Must pass false: rows already points to the new data, which true would empty.
    Invalidate(false);
    if (!rows)
        return;
    for (int index = 0; index < CountOf(*rows); ++index)
        CreateItemPlaceHolder(index);
    SetVisibilityForScrollableItems();
}

void ListUI::CreateItemPlaceHolder(int index) {
    ItemPlaceHolder& cell = ItemPlaceHolder::Instantiate("item_" + std::to_string(index), node());
    cell.OnStateChanged.Add(this, &ListUI::ItemPlaceHolder_StateChangedHandler);
    cell.owner = this;
    // InstantiateItem finds the row's data by this index, so it has to match the position in
    // cells.
    cell.index = index;
    cells.emplace_back(cell);
}

void ListUI::Invalidate(bool clearData) {
    visibilityPass.Cancel();
    initializedEvent.Cancel();
    Tween::Stop(node());
    // The member is emptied before the loop, so code that runs during the teardown sees a list
    // with a count of 0.
    for (const Ref<ItemPlaceHolder>& cell : std::exchange(cells, {})) {
        cell->SetVisible(false);
        cell->OnStateChanged.RemoveAll(this);
        ItemPlaceHolder::Destroy(*cell);
    }
    // The member becomes null first; the temporary from the exchange keeps the vector alive until
    // it has been cleared.
    if (clearData && rows)
        std::exchange(rows, nullptr)->clear();
    selectedRow = -1;
    selectedValue = nullptr;
}

void ListUI::ItemPlaceHolder_StateChangedHandler(ItemPlaceHolder* sender,
                                                 const ListEvent::ListItemStateChangeArgs& args) {
    ListItemsStateChange.Raise(sender, args);
}

void ListUI::SetVisibilityForScrollableItems(Seconds delay) {
    // A new request replaces the pending one, so several calls in a row lead to a single pass,
    // timed by the last delay.
    visibilityPass.Cancel();
    visibilityPass = After(delay, [this] { InvokeUpdateVisibilityItems(); });
}

void ListUI::InvokeUpdateVisibilityItems() {
    if (cells.empty())
        return;
    // A further pass within the tenth of a second restarts the wait, and a later one raises the
    // event again. A list without cells does not raise it.
    initializedEvent.Cancel();
    initializedEvent = After(0.1s, [this] { InitializeCompeleted.Raise(this); });
    UpdateVisibility();
}

void ListUI::Scroller_OnScrollChanged(Vec2) {
    // While a pass is pending, scrolling does no work, because that pass will look at the
    // positions anyway.
    if (!visibilityPass.pending())
        UpdateVisibility();
}

void ListUI::UpdateVisibility() {
    Layout::RebuildDirty();
    // The condition is asked again at each step, since updating a placeholder runs renderer code
    // that may change the rows. It also stops at the shorter of cells and data.
    for (int index = 0; HasRow(index); ++index)
        cells[index]->UpdateVisiblity();
}

void ListUI::InstantiateItem(ItemPlaceHolder& placeHolder) {
    Ref<BaseItemRenderer> renderer;
    if (itemPool.empty()) {
        renderer = placeHolder.node()
                       .AddChild("cell",
                                 [this](Node& cell) {
                                     RectOf(cell).Stretch();
                                     itemRenderer(cell);
                                 })
                       .Get<BaseItemRenderer>();
        renderer->owner = this;
    } else {
        renderer = itemPool.front();
        itemPool.pop_front();
        renderer->node().SetParent(placeHolder.node());
    }

    // Both links and the layout come before SetData, so the renderer already knows its placeholder
    // and size when it gets the row. The index must still exist in the data.
    placeHolder.itemRenderer = renderer;
    renderer->SetPlaceHolder(&placeHolder);
    Layout::RebuildDirty();
    renderer->SetData((*rows)[placeHolder.index]);
}

// Keeps the renderer instead of deleting it: its node moves under the pool container and
// InstantiateItem takes the oldest idle one first.
void ListUI::DestroyItem(BaseItemRenderer& renderer) {
    renderer.node().SetParent(PoolContainer("_list_pool_container"));
    renderer.SetPlaceHolder(nullptr);
    itemPool.emplace_back(renderer);
    renderer.OnDestroy();
}

// The caller may have shortened the data since the cells were made.
bool ListUI::HasRow(int index) const {
    return index >= 0 && index < count() && rows && index < CountOf(*rows);
}

Ref<BaseItemRenderer> ListUI::GetRenderer(int index) const {
    return HasRow(index) ? cells[index]->itemRenderer : nullptr;
}

void ListUI::SetSelectedIndex(int index) {
    // The index is stored unchecked and ItemClicked corrects it: 9 in a list of 5 rows ends as -1.
    // Setting the current index again does nothing.
    if (std::exchange(selectedRow, index) != index)
        ItemClicked(index, false);
}

void ListUI::SetSelectedItem(const Any& item) {
    // Picks the first of equal items. A missing item gives the index one past the end, such as 5
    // for 5 rows, which ItemClicked turns into no selection.
    if (rows && !(item == selectedValue))
        SetSelectedIndex(static_cast<int>(std::ranges::find(*rows, item) - rows->begin()));
}

void ListUI::ItemClicked(int index, bool dispatchChangeEvent) {
    // Raised before the new item is stored, so a handler that reads selectedItem() still gets the
    // previous one.
    if (HasRow(index))
        OnItemClicked.Raise(this, {index, GetRenderer(index)});

    // Asked again each time, because a handler may have given the list other rows.
    SetPlaceHoldersCurrentStates(index);
    selectedRow = HasRow(index) ? index : -1;
    selectedValue = HasRow(index) ? (*rows)[index] : Any();
    if (dispatchChangeEvent && selectedRow >= 0)
        Change.Raise(this, {selectedRow, selectedValue});
}

void ListUI::SetPlaceHoldersCurrentStates(int selected) {
    for (int index = 0; index < count(); ++index)
        cells[index]->SetCurrentState(ItemStates::normal);
    if (HasRow(selected))
        cells[selected]->SetCurrentState(ItemStates::selected);
}

void ListUI::DispatchCustomEvent(int selectedIndex, const Any& selectedItem, const Any& data) {
    CustomEvent.Raise(this, {selectedIndex, selectedItem, data});
}

void ListUI::PickRow(BaseItemRenderer& cell) {
    const Ref<ItemPlaceHolder> row = cell.placeHolder();
    if (row && HasRow(row->index))
        RowPicked.Raise(this, {row->index, (*rows)[row->index], &cell});
}

void ListUI::scrollTo(int index, Seconds duration, Seconds delay) {
    if (const Ref<ItemPlaceHolder> target = ScrollTarget(index)) {
        ScrollAlong(0, *target, duration, delay);
        ScrollAlong(1, *target, duration, delay);
    }
}

void ListUI::verticalScrollItemToMiddle(int index, Seconds duration, Seconds delay) {
    if (const Ref<ItemPlaceHolder> target = ScrollTarget(index))
        ScrollAlong(1, *target, duration, delay);
}

Ref<ItemPlaceHolder> ListUI::ScrollTarget(int index) {
    if (!scrollView)
        return nullptr;
    if (cells.empty()) {
        Ulvlogger::LogWarning("ScrollTo when list is empty");
        return nullptr;
    }
    Layout::RebuildDirty();
    // Out-of-range requests go to the nearest end: with 10 rows, 99 means row 9 and -3 means row
    // 0.
    return cells[std::clamp(index, 0, count() - 1)];
}

// The view goes as far along its way as the row is along the list.
void ListUI::ScrollAlong(int axis, const ItemPlaceHolder& row, Seconds duration, Seconds delay) {
    const GridLayout& grid = *node().Get<GridLayout>();
    // The distance between the centres of the first and last cells along this axis. The node must
    // carry a GridLayout.
    const float way = grid.Measure(axis).preferred - grid.padding.Total(axis) - grid.cellSize[axis];
    const float fromMiddle = row.node().localPosition()[axis] - RectOf(node()).rect().center()[axis];
    // With a way of 400, a row 100 above the middle gives (200 + 100) / 400 = 0.75. A single line
    // has no way, and the divisor 1 avoids a division by zero.
    const float target = (way / 2 + fromMiddle) / (way != 0 ? way : 1);
    // Tied to the list's node, so that Tween::Stop in Invalidate or on a press ends it. The start
    // position is read now, not when the delay ends.
    Tween::Value(node(), scrollView->NormalizedPosition(axis), target, duration)
        .Delay(delay)
        .OnStep(this, [this, axis](float value) { scrollView->SetNormalizedPosition(axis, value); });
}

} // namespace marnavo
