#pragma once

#include "ui/skin/Widget.h"

namespace marnavo::skin {

// `cell` builds one cell: it adds the renderer to the node and builds into it.
struct ListShape {
    Vec2 cellSize;
    Builder cell;
    // Columns of a list that grows downward, rows of one that grows sideways.
    int lines = 1;
    float gap = 16;
};

// These two show all their rows, centred, and are as large as the rows need.
Widget<ListUI> RowList(Node& parent, std::string name, const ListShape& shape);
Widget<ListUI> ColumnList(Node& parent, std::string name, const ListShape& shape);

// These scroll in a well. A sideways one is as high as its cells; give a downward one a height, or let it grow.
Widget<ListUI> HorizontalList(Node& parent, std::string name, const ListShape& shape);
Widget<ListUI> VerticalList(Node& parent, std::string name, const ListShape& shape);
// Between the buttons "previous" and "next". Size it for a whole number of cells.
Widget<PaginatedListUI> PagedList(Node& parent, std::string name, const ListShape& shape);
// For any number of rows. A cell size of zero lets each row span the list and be as high as it needs.
Widget<RecyclerVerticalScroll> RecycledList(Node& parent, std::string name, const ListShape& shape);

// A strip of tabs that stands on the top edge of whatever follows it in a column with no gap. Their titles share
// one size, the largest at which all of them fit.
Widget<ListUI> Tabs(Node& parent, std::string name, Builder cell, float tabWidth = 300);
// Tabs over their pages, a well of the given height, or taller in a window taller than 16:9, in which each page is a
// child.
struct TabBook {
    Widget<ListUI> tabs;
    Node& pages;
};
TabBook TabbedPages(Node& parent, Builder cell, float tabWidth, float pageHeight);
// Builds a tab's cell around a renderer that has been added to it. Its icon stays hidden until shown.
void TabFace(BaseTabButtonItemRenderer& renderer);

} // namespace marnavo::skin
