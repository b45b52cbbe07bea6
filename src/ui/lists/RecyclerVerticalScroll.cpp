/*
 * Scrolls through many rows with cells for just those near the view, moving cells between the
 * content node and a pool. The rows shown are defined by itemTypeStart and the number of children,
 * so a change at the start of the children must change itemTypeStart too. UpdateItems adds and
 * removes whole lines as the content moves, while the refills hand back all cells and build anew
 * from a given row. Data goes in first through AddDataToSource, followed by a refill or
 * RefreshCells.
 */
#include "ui/lists/RecyclerVerticalScroll.h"

#include "base/Ulvlogger.h"
#include "engine/scene/World.h"
#include "engine/widgets/layout/GridLayout.h"
#include "ui/PoolContainer.h"
#include "ui/renderers/BaseItemRenderer.h"

namespace marnavo {

void RecyclerVerticalScroll::AddDataToSource(const Any& rows) {
    dataset = rows.GetOr<AnyList>();
}

int RecyclerVerticalScroll::contentConstraintCount() const {
    const Ref<GridLayout> grid = content->node().Get<GridLayout>();
    // At least 1, because the result is used as a divisor.
    return grid ? std::max(grid->fixedLines, 1) : 1;
}

float RecyclerVerticalScroll::GetSize(const Node& cell) const {
    if (const Ref<GridLayout> grid = content->node().Get<GridLayout>())
        return grid->cellSize.y + grid->spacing.y;
    // At least 1, since the filling loops take a size of 0 to mean that nothing was added.
    return std::max(Layout::Measure(cell, 1).preferred + content->node().Get<LineLayout>()->spacing, 1.0f);
}

Node& RecyclerVerticalScroll::InstantiateNextItem(int index) {
    Ref<Node> cell;
    if (idleCells.empty()) {
        cell = content->node().AddChild({}, [this](Node& node) {
            RectOf(node);
            rendererView(node);
        });
    } else {
        cell = idleCells.back();
        idleCells.pop_back();
        cell->SetParent(content->node());
        cell->SetActive(true);
    }

    Layout::RebuildDirty();
    ProvideData(*cell, index);
    // The last row has a cell now, though it may still lie below the edge of the view.
    if (index + 1 >= totalCount())
        ShowNewMessageBadge(false);
    return *cell;
}

void RecyclerVerticalScroll::ProvideData(Node& cell, int index) {
    cell.name = "item_" + std::to_string(index);
    if (listType != ListCustomFeatures::ListKinds::None) {
        auto& handler = cell.GetOrAdd<RecyclerEventHandler>();
        handler.index = index;
        handler.recyclerViewOwner = this;
    }
    const Ref<BaseItemRenderer> renderer = cell.Get<BaseItemRenderer>();
    if (!renderer)
        return;
    renderer->SetRecycledIndex(index);
    // The row is handed over as a copy, which outlasts a change of the dataset made during
    // SetData. A null row sets the index but brings no data.
    if (index >= 0 && index < totalCount() && !dataset[index].isNull())
        Guarded([&] { renderer->SetData(Any(dataset[index])); });
}

// Taking the cell out of the content lowers itemTypeEnd() by one. When it was the first child, the
// caller must also raise itemTypeStart, or the other cells would count as the wrong rows.
void RecyclerVerticalScroll::ReturnObject(Node& cell) {
    if (const Ref<BaseItemRenderer> renderer = cell.Get<BaseItemRenderer>())
        renderer->SetRecycledIndex(-1);
    cell.SetActive(false);
    cell.SetParent(PoolContainer("_recycler_pool_container"));
    idleCells.emplace_back(cell);
}

float RecyclerVerticalScroll::NewItemAtStart() {
    if (itemTypeStart < contentConstraintCount())
        return 0;
    float size = 0;
    for (int column = 0; column < contentConstraintCount(); ++column) {
        // Rows are made in falling order and each is put first: with a start of 6 and 3 columns,
        // 5, 4 and 3 are made and the children begin 3, 4, 5.
        Node& cell = InstantiateNextItem(--itemTypeStart);
        cell.MoveToBack();
        size = std::max(size, GetSize(cell));
    }
    // One and a half lines, so a line that was just added is not far enough outside the view to be
    // removed again at once.
    threshold = std::max(threshold, 1.5f * size);
    // The content grows at its top, so it moves up by the same height to keep the visible rows in
    // place.
    Shift({0, size});
    return size;
}

float RecyclerVerticalScroll::NewItemAtEnd() {
    float size = 0;
    // Completes a ragged last line before starting another: with 3 columns, 7 children need 2 more
    // and 6 children need 3.
    const int missing = contentConstraintCount() - content->node().childCount() % contentConstraintCount();
    for (int column = 0; column < missing && itemTypeEnd() < totalCount(); ++column)
        size = std::max(size, GetSize(InstantiateNextItem(itemTypeEnd())));
    threshold = std::max(threshold, 1.5f * size);
    return size;
}

float RecyclerVerticalScroll::DeleteItemAtStart() {
    if (isMoving() && itemTypeEnd() >= totalCount() - 1)
        return 0;
    float size = 0;
    for (int column = 0; column < contentConstraintCount() && content->node().childCount() > 0; ++column) {
        // Measured before the cell is returned, while it is still active and part of the layout.
        size = std::max(size, GetSize(content->node().child(0)));
        ReturnObject(content->node().child(0));
        ++itemTypeStart;
    }
    // The counterpart of the shift in NewItemAtStart: the rows below would otherwise jump up by
    // the removed line.
    Shift({0, -size});
    return size;
}

float RecyclerVerticalScroll::DeleteItemAtEnd() {
    if (isMoving() && itemTypeStart < contentConstraintCount())
        return 0;
    float size = 0;
    while (const int count = content->node().childCount()) {
        size = std::max(size, GetSize(content->node().child(count - 1)));
        ReturnObject(content->node().child(count - 1));
        // Stops at a line boundary: with 3 columns and an end of 8, rows 7 and 6 go and the end is
        // 6.
        if (itemTypeEnd() % contentConstraintCount() == 0)
            break;
    }
    return size;
}

void RecyclerVerticalScroll::UpdateItems() {
    // Repeats a change of one line for as long as it leaves some of `length` and still does something.
    const auto useUp = [this](float length, float (RecyclerVerticalScroll::*change)()) {
        // Starting size at 1 lets the first step run. A gap of 250 with lines of 100 goes 150, 50,
        // -50, so three lines are added.
        for (float size = 1; length > 0 && size > 0; length -= size)
            size = (this->*change)();
    };
    // Both spares are measured before any change, and a negative one means that the view reaches
    // past the cells. Such an end gets lines here and is then left alone by the removals below.
    const float spareBelow = viewBounds().y - contentBounds().y;
    const float spareAbove = contentBounds().max().y - viewBounds().max().y;
    useUp(-spareBelow, &RecyclerVerticalScroll::NewItemAtEnd);
    useUp(-spareAbove, &RecyclerVerticalScroll::NewItemAtStart);

    // With 320 to spare, a threshold of 150 and lines of 100, the length goes 170, 70, -30: two
    // lines are removed and 120 stays as a margin.
    useUp(spareBelow - threshold, &RecyclerVerticalScroll::DeleteItemAtEnd);
    useUp(spareAbove - threshold, &RecyclerVerticalScroll::DeleteItemAtStart);
    Layout::RebuildDirty();
}

void RecyclerVerticalScroll::StartOver(int index, const char* raggedWarning) {
    scrolling.Cancel();
    StopMovement();
    while (const int count = content->node().childCount())
        ReturnObject(content->node().child(count - 1));
    // Set after the cells are gone, as the refills work outward from it in an empty content. A
    // count equal to totalCount() is allowed, which is where a refill from the end begins.
    itemTypeStart = std::clamp(index, 0, totalCount());
    if (itemTypeStart % contentConstraintCount() != 0)
        Ulvlogger::LogWarning(raggedWarning);
    Layout::RebuildNow(node());
}

void RecyclerVerticalScroll::RefillCells(int offset) {
    StartOver(offset, "Grid will become strange since we can't fill items in the first line");
    // Ends when the view is full or when the data runs out and NewItemAtEnd gives 0.
    for (float filled = 0, size = 1; filled < viewBounds().height && size > 0; filled += size)
        size = NewItemAtEnd();
    content->SetAnchorOffset({content->anchorOffset().x, 0});
}

void RecyclerVerticalScroll::RefillCellsFromEnd(int offset) {
    StartOver(totalCount() - offset, "Grid will become strange since we can't fill items in the last line");
    for (float filled = 0, size = 1; filled < viewBounds().height && size > 0; filled += size)
        size = NewItemAtStart();
    Layout::RebuildDirty();
    // The part that does not fit goes above the view: content of 650 in a view of 500 is moved up
    // by 150. The size is read after the layout was rebuilt, because new cells have changed it.
    content->SetAnchorOffset({content->anchorOffset().x, std::max(content->size().y - viewBounds().height, 0.0f)});
}

void RecyclerVerticalScroll::ShowCell(int index, int linesAbove) {
    const int lines = contentConstraintCount();
    // Rounds down to the start of a line: for index 17, one line above and 3 columns, 14 / 3 * 3 =
    // 12, so rows 12 to 14 stand on top and row 17 is in the next line.
    RefillCells(std::max(index - linesAbove * lines, 0) / lines * lines);
    KeepViewFilled();
}

// The elastic edges hold a content that is shorter than the view at the top edge, and the cells are added only as
// the content moves: without this, the last rows would stand at the top, over a gap, with rows above them unshown.
void RecyclerVerticalScroll::KeepViewFilled() {
    Layout::RebuildDirty();
    if (itemTypeStart > 0 && itemTypeEnd() >= totalCount() && contentBounds().height < viewBounds().height)
        RefillCellsFromEnd();
}

void RecyclerVerticalScroll::RefreshCells() {
    if (!running())
        return;
    if (itemTypeStart >= totalCount()) { // The list has become shorter than the part that was in view.
        RefillCells();
        return;
    }
    Node& cells = content->node();
    // Cells past the new end go first, so the loop below finds a row for each one left.
    while (itemTypeEnd() > totalCount())
        ReturnObject(cells.child(cells.childCount() - 1));
    for (int i = 0; i < cells.childCount(); ++i)
        ProvideData(cells.child(i), itemTypeStart + i);
    KeepViewFilled();
}

void RecyclerVerticalScroll::ClearCells() {
    // Emptied before the refill, which then returns the cells and makes no new ones.
    dataset.clear();
    RefillCells();
}

void RecyclerVerticalScroll::GoToTop() {
    Shift({0, -viewBounds().height});
}

void RecyclerVerticalScroll::ShowNewMessageBadge(bool shown) {
    if (newMessageBadge)
        newMessageBadge->SetActive(shown);
}

void RecyclerVerticalScroll::ScrollToCell(int index, float speed, bool needPadding, int padding) {
    if (index < 0 || index >= totalCount())
        return Ulvlogger::LogWarningFormat("invalid index {0}", index);
    // At a speed of 0 the routine would never count as arrived. A refused call leaves a running
    // scroll as it is.
    if (speed <= 0)
        return Ulvlogger::LogWarningFormat("invalid speed {0}", speed);
    scrolling.Cancel();
    if (running())
        scrolling = ScrollRoutine(index, speed, needPadding ? static_cast<float>(padding) : 0);
}

float RecyclerVerticalScroll::DistanceTo(int index) const {
    constexpr float far = std::numeric_limits<float>::infinity();
    // Without a cell the place is unknown and the sign alone matters; ScrollRoutine clamps the
    // infinity to one frame's step.
    if (index < itemTypeStart || index >= itemTypeEnd())
        return index < itemTypeStart ? -far : far;
    const Rect cell = RectOf(content->node().child(index - itemTypeStart)).RectIn(*content->node().parent());
    const float distance = viewBounds().max().y - cell.max().y;
    // Once the last row has a cell, the content may rise just until its lower edge meets the
    // view's. A row 300 below the top edge with 120 of content left gives 120.
    const float wayLeft = itemTypeEnd() == totalCount() ? std::max(viewBounds().y - contentBounds().y, 0.0f) : far;
    return std::min(distance, wayLeft);
}

bool RecyclerVerticalScroll::ShowsLastRow() const {
    if (totalCount() == 0)
        return true;
    if (itemTypeEnd() != totalCount() || content->node().childCount() == 0)
        return false;
    Node& last = content->node().child(content->node().childCount() - 1);
    // A row whose last few units are still below the edge counts as shown.
    constexpr float slack = 12;
    return RectOf(last).RectIn(*content->node().parent()).y >= viewBounds().y - slack;
}

Task<> RecyclerVerticalScroll::ScrollRoutine(int index, float speed, float padding) {
    // The count is checked each time because the data may shrink during the scroll.
    for (bool arrived = false; !arrived && index < totalCount();) {
        co_await NextFrame();
        // A finger on the list pauses the routine. The wait stands at the head of the loop, so
        // this branch still gives up a frame.
        if (dragging())
            continue;
        const float distance = DistanceTo(index);
        const float reach = DeltaTime() * speed;
        // Decided before the move, which then covers the exact rest. With a reach of 20, a
        // distance of 310 takes 15 full steps, and the last one moves 10.
        arrived = std::abs(distance) < reach;
        Shift({0, std::clamp(distance, -reach, reach)});
        // Makes the cells that the move calls for, so a far row gets one in time and its distance
        // becomes finite.
        UpdateItems();
    }
    ScrollPaddingBottom(padding);
    StopMovement();
}

Vec2 RecyclerVerticalScroll::EstimatedExtent() const {
    // The average height per row, so there must be a child; both callers check that. Ten cells of
    // 500 in all give 50, and with a start of 20 the estimated top lies 1000 above the first cell.
    const float rowHeight = contentBounds().height / static_cast<float>(content->node().childCount());
    return {contentBounds().max().y + rowHeight * static_cast<float>(itemTypeStart),
            rowHeight * static_cast<float>(totalCount())};
}

float RecyclerVerticalScroll::NormalizedPosition(int axis) const {
    if (axis == 0 || content->node().childCount() == 0)
        return 0.5f;
    const auto [top, height] = EstimatedExtent();
    const float passed = top - viewBounds().max().y;
    // With an estimated 5000, a view of 500 and 900 passed, this is 900 / 4500 = 0.2. Rows that
    // all fit leave nothing to divide by and report one of the ends.
    if (height > viewBounds().height)
        return passed / (height - viewBounds().height);
    return passed > 0 ? 1 : 0;
}

void RecyclerVerticalScroll::SetNormalizedPosition(int axis, float value) {
    if (axis == 0 || content->node().childCount() == 0)
        return;
    const auto [top, height] = EstimatedExtent();
    StopMovement();
    // The wanted top less the present one, as a move upward: 0.5 of 5000 in a view of 500 puts the
    // top 2250 above the view's.
    const float move = viewBounds().max().y + value * std::max(height - viewBounds().height, 0.0f) - top;
    SetContentAnchoredPosition(content->anchorOffset() + Vec2{0, move});
}

float RecyclerVerticalScroll::VisibleShare(int axis) const {
    const float share = ScrollView::VisibleShare(axis);
    if (axis == 0 || totalCount() <= 0)
        return share;
    // The base share covers the existing cells alone: half of 20 cells out of 100 rows gives 0.5 *
    // 20 / 100 = 0.1.
    return Clamp01(share * static_cast<float>(itemTypeEnd() - itemTypeStart) / static_cast<float>(totalCount()));
}

} // namespace marnavo
