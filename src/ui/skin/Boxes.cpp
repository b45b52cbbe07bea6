/*
 * Builds the boxes that hold other widgets: rows, columns, grids, plain areas, spacers and
 * dividers. Row, Column and Grid make their node with Area and pass it to the matching Make
 * function, which adds the layout to a node that exists. Rows and columns share MakeLine and
 * differ in the axis, 0 for a row and 1 for a column. The locale's direction is read while a box
 * is built.
 */
#include "ui/skin/Boxes.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/layout/SizeHints.h"
#include "ui/localization/Localization.h"
#include "ui/panels/FlexGridLayoutGroup.h"
#include "ui/skin/Pictures.h"

namespace marnavo::skin {
namespace {

Box MakeLine(Node& node, int axis, const Flow& flow) {
    const UiRect& rect = RectOf(node);
    if (flow.surface)
        Back(node, *flow.surface);

    auto& line = node.Add<LineLayout>(axis);
    line.spacing = flow.gap;
    line.padding = Padding::Around(flow.padding);
    line.itemAlignment = AlignmentOf(flow.align);
    line.reversed = axis == 0 && Localization::isRTL();

    const Ref<SizeHints> element = node.Get<SizeHints>();
    // A side follows the children if its two anchors coincide and its size hints are not complete.
    // Anchors of 0 and 1 tie the side to the parent, so fitting it as well would set one size from
    // two places.
    const auto isFree = [&](int side) {
        return rect.anchorMin()[side] == rect.anchorMax()[side] && !(element && element->IsComplete(side));
    };
    node.Add<FitToContent>(isFree(0), isFree(1));
    return {node, node};
}

} // namespace

Box Row(Node& parent, std::string name, const Flow& flow) {
    return MakeRow(Area(parent, std::move(name)), flow);
}

Box Column(Node& parent, std::string name, const Flow& flow) {
    return MakeColumn(Area(parent, std::move(name)), flow);
}

Box RatioRow(Node& parent, std::string name) {
    const Box row = Row(parent, std::move(name), {.gap = 8});
    // Undoes the mirroring from MakeLine, so it must follow Row. Mirrored, the pieces of "3 / 10"
    // would read "10 / 3".
    row->Get<LineLayout>()->reversed = false;
    return row;
}

Box MakeRow(Node& node, const Flow& flow) {
    return MakeLine(node, 0, flow);
}

Box MakeColumn(Node& node, const Flow& flow) {
    return MakeLine(node, 1, flow);
}

Box Grid(Node& parent, std::string name, Vec2 cell, int columns) {
    const Box box = Area(parent, std::move(name));
    MakeGrid(box, cell, gap, 0, columns);
    box->Add<FitToContent>(true, true);
    return box;
}

GridLayout& MakeGrid(Node& node, Vec2 cell, float spacing, int fixedAxis, int lines) {
    auto& grid = node.Add<FlexGridLayoutGroup>();
    grid.cellSize = cell;
    grid.spacing = {spacing, spacing};
    grid.itemAlignment = Alignment::middleCenter;
    // A caller that wants one direction in every locale sets the corner again afterwards, as
    // PagedList does.
    grid.startCorner = Localization::isRTL() ? GridLayout::Corner::upperRight : GridLayout::Corner::upperLeft;
    grid.startAxis = fixedAxis;
    grid.constraint = fixedAxis == 0 ? GridLayout::Constraint::fixedColumnCount : GridLayout::Constraint::fixedRowCount;
    grid.fixedLines = lines;
    return grid;
}

Box Area(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name));
    SpanColumn(node);
    return MakeArea(node);
}

Box MakeArea(Node& node) {
    RectOf(node);
    return {node, node};
}

Box Spacer(Node& parent) {
    return Area(parent, "spacer").Size(0, 0).Grow();
}

Box Divider(Node& parent) {
    Node& node = Picture(parent, "divider", "skin-divider").Size(400, 24);
    return {node, node};
}

} // namespace marnavo::skin
