#pragma once

#include "base/Task.h"
#include "engine/widgets/ScrollView.h"
#include "ui/lists/RecyclerEventHandler.h"

namespace marnavo {

// A list of any length that has cells only for what is in view, and a margin. Its content carries a column, or a
// grid with a fixed number of columns; child k shows row GetCurrentIndex(true) + k.
//
//     list->AddDataToSource(rows);
//     list->RefillCells();
class RecyclerVerticalScroll : public ScrollView {
public:
    // Builds a cell, whose node carries a BaseItemRenderer.
    Builder rendererView;
    ListCustomFeatures::ListKinds listType = ListCustomFeatures::ListKinds::None;
    // A component that is an IRecyclerAware.
    Ref<Component> owner;
    // Tells of unseen rows below. May be absent.
    Ref<Node> newMessageBadge;

    // Copies a vector or list of rows, and leaves the cells as they are.
    void AddDataToSource(const Any& rows);
    int totalCount() const { return CountOf(dataset); }

    // From the row `offset` on, or so that the last rows but `offset` show.
    void RefillCells(int offset = 0);
    void RefillCellsFromEnd(int offset = 0);
    // At once, without a scroll through the rows between: the row's line shows `linesAbove` lines below the top
    // edge, or, when too few rows follow it to fill the view, the last row stands on the bottom edge.
    void ShowCell(int index, int linesAbove = 0);
    // Gives the cells their rows again, without moving.
    void RefreshCells();
    // Both forget the data.
    void ClearCells();
    void ClearData() { ClearCells(); }

    // `speed` is in units a second.
    void ScrollToCell(int index, float speed, bool needPadding = false, int padding = 0);
    void ScrollPaddingBottom(float padding) { Shift({0, padding}); }
    // After a refill from row 0: lets the first row spring back to the top edge.
    void GoToTop();
    void ShowNewMessageBadge(bool shown);

    // Whether the lower edge of the last row is in view: the reader sees the end of the list. True without rows.
    bool ShowsLastRow() const;
    // The first row that has a cell, or one past the last.
    int GetCurrentIndex(bool start) const { return start ? itemTypeStart : itemTypeEnd(); }
    // Estimated from the cells that exist: 0 at the first row and 1 at the last.
    float NormalizedPosition(int axis) const override;
    void SetNormalizedPosition(int axis, float value) override;

protected:
    // The cells that exist stand for their share of all the rows.
    float VisibleShare(int axis) const override;
    bool countsFromTop() const override { return true; }

private:
    void UpdateItems() override;
    // Each changes one line of cells, and gives the height that came or went: 0 when nothing did.
    float NewItemAtStart();
    float NewItemAtEnd();
    float DeleteItemAtStart();
    float DeleteItemAtEnd();

    Node& InstantiateNextItem(int index);
    void ProvideData(Node& cell, int index);
    void ReturnObject(Node& cell);
    void StartOver(int index, const char* raggedWarning);
    void KeepViewFilled();

    Task<> ScrollRoutine(int index, float speed, float padding);
    // How far the content must still move up to show the row; infinite while the row has no cell.
    float DistanceTo(int index) const;

    int itemTypeEnd() const { return itemTypeStart + content->node().childCount(); }
    int contentConstraintCount() const;
    float GetSize(const Node& cell) const;
    bool isMoving() const { return dragging() || velocity.squaredLength() >= 1e-10f; }
    // The estimated top and height of all rows, in the viewport's space.
    Vec2 EstimatedExtent() const;

    AnyList dataset;
    std::vector<Ref<Node>> idleCells;
    int itemTypeStart = 0;
    // How far beyond the view cells are kept.
    float threshold = 0;
    Task<> scrolling;
};

} // namespace marnavo
