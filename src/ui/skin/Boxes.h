#pragma once

#include "ui/skin/Widget.h"

namespace marnavo::skin {

struct Flow {
    float gap = skin::gap;
    // Inside the left and right edges, and inside the top and bottom ones.
    Vec2 padding;
    // Where the children sit when there is room to spare.
    Anchor align = Anchor::center;
    // Drawn behind them.
    std::optional<Surface> surface;
};

// Both are as large as their children need, unless sized. In a column, texts, bars, lists, rows and columns take
// the whole width. A row runs from right to left in a right-to-left locale.
Box Row(Node& parent, std::string name, const Flow& flow = {});
Box Column(Node& parent, std::string name, const Flow& flow = {});

// A row for the pieces of "3 / 10", which runs from left to right in every locale.
Box RatioRow(Node& parent, std::string name);

// The same for a node that exists, such as the root of a template or of a list's cell.
Box MakeRow(Node& node, const Flow& flow = {});
Box MakeColumn(Node& node, const Flow& flow = {});

// Cells of one size; an incomplete last line is centred.
Box Grid(Node& parent, std::string name, Vec2 cell, int columns);
// `lines` columns when `fixedAxis` is 0, and that many rows when it is 1.
GridLayout& MakeGrid(Node& node, Vec2 cell, float spacing, int fixedAxis, int lines);

// An empty rectangle whose children place themselves with At and Fill.
Box Area(Node& parent, std::string name);
Box MakeArea(Node& node);

// Pushes its neighbours apart.
Box Spacer(Node& parent);
// An ornamental rule across a column.
Box Divider(Node& parent);

} // namespace marnavo::skin
