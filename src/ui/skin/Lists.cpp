#include "ui/skin/Lists.h"

#include "engine/widgets/GraphicGroup.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/layout/GridLayout.h"
#include "engine/widgets/layout/SizeHints.h"
#include "ui/lists/PaginatedListUI.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/localization/Localization.h"
#include "ui/renderers/BaseTabButtonItemRenderer.h"
#include "ui/skin/Skin.h"

namespace marnavo::skin {
namespace {

// Between a well's edge and its viewport, and between that and the cells.
constexpr float rim = 6;
constexpr float margin = 14;
constexpr float pagerWidth = 116;
constexpr float scrollbarWidth = 12;
// The deepest that a list's edges fade, and the share of a cell that they cover.
constexpr float deepestFade = 44;
constexpr float fadeShareOfCell = 0.3f;

template <class List = ListUI>
List& MakeList(Node& node, const ListShape& shape, int fixedAxis) {
    MakeGrid(node, shape.cellSize, shape.gap, fixedAxis, shape.lines);
    auto& list = node.Add<List>();
    list.itemRenderer = shape.cell;
    return list;
}

Widget<ListUI> WholeList(Node& parent, std::string name, const ListShape& shape, int fixedAxis) {
    Node& node = Area(parent, std::move(name));
    node.Add<FitToContent>(true, true);
    return {node, MakeList(node, shape, fixedAxis)};
}

// A well of that size, which a column makes as wide as itself.
Node& Well(Node& parent, std::string name, Vec2 size) {
    Node& well = Area(parent, std::move(name)).Size(size.x, size.y);
    SpanColumn(well);
    Back(well, Surface::well);
    return well;
}

// Its content grows along `axis`: downward, or else from the side where the lines of the locale start.
template <class View = ScrollView>
View& Scroller(Node& frame, int axis, bool fromRight = Localization::isRTL()) {
    Node& viewport = Area(frame, "viewport").Fill(rim, rim);
    CatchTouches(viewport);
    viewport.Add<ClipToRect>();

    UiRect& content = RectOf(Area(viewport, "rows").Fill());
    const float side = fromRight ? 1 : 0;
    content.SetAnchors(axis == 0 ? Vec2{side, 0} : Vec2{0, 1}, axis == 0 ? Vec2{side, 1} : Vec2{1, 1});
    content.SetPivot(axis == 0 ? Vec2{side, 0.5f} : Vec2{0.5f, 1});
    content.node().Add<FitToContent>(axis == 0, axis == 1);

    auto& view = viewport.Add<View>();
    view.viewport = RectOf(viewport);
    view.content = content;
    view.horizontal = axis == 0;
    view.vertical = axis == 1;
    return view;
}

// A row that is partly out of view keeps its cell, and the edges fade it into the well; a downward list's scrollbar
// shows that there is more. `depth` runs along `axis`.
void FadeEdges(Node& frame, int axis, float depth) {
    const std::string sprite = axis == 0 ? "skin-fade-side" : "skin-fade";
    for (const float side : {0.0f, 1.0f}) {
        UiRect& fade = RectOf(Picture(frame, side == 0 ? "fadeLow" : "fadeHigh", sprite, color::wellFloor).node());
        Vec2 low{0, 0}, high{1, 1}, size{-2 * rim, -2 * rim}, offset{};
        low[axis] = high[axis] = side;
        size[axis] = depth;
        // Centred on its pivot, so that the flip below keeps it where it is.
        offset[axis] = (side == 0 ? 1 : -1) * (rim + depth / 2);
        fade.SetAnchors(low, high);
        fade.SetPivot({0.5f, 0.5f});
        fade.SetSizeBeyondAnchors(size);
        fade.SetAnchorOffset(offset);
        // The picture is opaque at its right or bottom end, which must lie on the edge.
        Vec3 flip{1, 1, 1};
        if ((axis == 0) == (side == 0))
            flip[axis] = -1;
        fade.node().SetLocalScale(flip);
    }
}

// Along the end edge of a downward list, inside its well; it shows only while there is more to see.
void AddScrollbar(Node& frame, ScrollView& view) {
    const float side = Localization::isRTL() ? 0 : 1;
    UiRect& track = RectOf(Picture(frame, "scrollbar", "skin-rounded", color::softInk.WithAlpha(0.2f)).node());
    track.SetAnchors({side, 0}, {side, 1});
    track.SetPivot({side, 0.5f});
    track.SetSizeBeyondAnchors({scrollbarWidth, -2 * (rim + margin)});
    track.SetAnchorOffset({side == 1 ? -rim / 2 : rim / 2, 0});
    CatchTouches(track.node());
    auto& bar = track.node().Add<Scrollbar>();
    bar.thumb = RectOf(Picture(track.node(), "thumb", "skin-rounded", color::softInk).node());
    view.SetScrollbar(1, bar);
}

float FadeDepth(const ListShape& shape, int axis) {
    const float cell = shape.cellSize[axis] > 0 ? shape.cellSize[axis] : deepestFade;
    return std::min(cell * fadeShareOfCell, deepestFade);
}

// Around a block of `lines` cells each way.
Vec2 WellSize(const ListShape& shape, Vec2 lines) {
    const Vec2 gaps = (lines - Vec2{1, 1}) * shape.gap;
    return shape.cellSize.Scaled(lines) + gaps + Vec2{1, 1} * (2 * (rim + margin));
}

// The rows are never narrower than their viewport, so the grid centres a few cells in it.
void CentreWhileShort(Node& rows) {
    UiRect& viewport = RectOf(*rows.parent());
    const auto follow = [&rows, &viewport] { rows.GetOrAdd<SizeHints>().SetMin(0, viewport.size().x); };
    viewport.Resized.Add(&rows, follow);
    follow();
}

Widget<ListUI> ScrollingList(Node& parent, std::string name, const ListShape& shape, int axis) {
    Vec2 lines{2, 2};
    lines[1 - axis] = static_cast<float>(shape.lines);
    Node& well = Well(parent, std::move(name), WellSize(shape, lines));
    ScrollView& view = Scroller(well, axis);
    FadeEdges(well, axis, FadeDepth(shape, axis));
    if (axis == 1)
        AddScrollbar(well, view);
    Node& rows = view.content->node();
    ListUI& list = MakeList(rows, shape, 1 - axis);
    rows.Get<GridLayout>()->padding = Padding::Around({margin, margin});
    if (axis == 0)
        CentreWhileShort(rows);
    return {well, list};
}

} // namespace

Widget<ListUI> RowList(Node& parent, std::string name, const ListShape& shape) {
    return WholeList(parent, std::move(name), shape, 1);
}

Widget<ListUI> ColumnList(Node& parent, std::string name, const ListShape& shape) {
    return WholeList(parent, std::move(name), shape, 0);
}

Widget<ListUI> HorizontalList(Node& parent, std::string name, const ListShape& shape) {
    return ScrollingList(parent, std::move(name), shape, 0);
}

Widget<ListUI> VerticalList(Node& parent, std::string name, const ListShape& shape) {
    return ScrollingList(parent, std::move(name), shape, 1);
}

Widget<PaginatedListUI> PagedList(Node& parent, std::string name, const ListShape& shape) {
    const Vec2 size = WellSize(shape, {3, static_cast<float>(shape.lines)});
    Node& strip = Area(parent, std::move(name)).Size(size.x + 2 * pagerWidth, size.y);
    SpanColumn(strip);
    Node& well = Well(strip, "well", size);
    FillParent(well, {pagerWidth, 0});

    auto& list = MakeList<PaginatedListUI>(Scroller(well, 0, false).content->node(), shape, 1);
    GridLayout& grid = *list.node().Get<GridLayout>();
    grid.startCorner = GridLayout::Corner::upperLeft;
    grid.padding = Padding::Around({margin, margin});

    // It pages from left to right in every locale.
    const bool mirrored = Localization::isRTL();
    list.prevButton = RoundButton(strip, "previous", "skin-glyph-left").At(mirrored ? Anchor::end : Anchor::start);
    list.nextButton = RoundButton(strip, "next", "skin-glyph-right").At(mirrored ? Anchor::start : Anchor::end);
    return {strip, list};
}

Widget<RecyclerVerticalScroll> RecycledList(Node& parent, std::string name, const ListShape& shape) {
    const bool evenCells = shape.cellSize != Vec2();
    Node& well = Well(parent, std::move(name),
                      evenCells ? WellSize(shape, {static_cast<float>(shape.lines), 2}) : Vec2{800, 400});
    auto& list = Scroller<RecyclerVerticalScroll>(well, 1);
    FadeEdges(well, 1, FadeDepth(shape, 1));
    AddScrollbar(well, list);
    Node& rows = list.content->node();
    if (evenCells)
        MakeGrid(rows, shape.cellSize, shape.gap, 0, shape.lines).padding = Padding::Around({margin, margin});
    else
        MakeColumn(rows, {.gap = shape.gap, .padding = {margin, margin}, .align = Anchor::top});

    list.rendererView = [build = shape.cell](Node& cell) {
        SpanColumn(cell);
        build(cell);
    };
    return {well, list};
}

Widget<ListUI> Tabs(Node& parent, std::string name, Builder cell, float tabWidth) {
    const Widget<ListUI> tabs =
        RowList(parent, std::move(name), {.cellSize = {tabWidth, touchSize + 4}, .cell = std::move(cell), .gap = 8});
    GridLayout& grid = *tabs.node().Get<GridLayout>();
    grid.itemAlignment = AlignmentOf(Anchor::bottomStart);
    grid.padding = Padding::Around({28, 0});
    // The titles that TabFace makes share one size, so that a long word does not shrink its tab alone.
    tabs.node().Add<TextSizeGroup>().memberName = "title";
    return tabs.Height(grid.cellSize.y);
}

TabBook TabbedPages(Node& parent, Builder cell, float tabWidth, float pageHeight) {
    Node& book = Column(parent, "book", {.gap = 0});
    const Widget<ListUI> tabs = Tabs(book, "tabs", std::move(cell), tabWidth);
    Node& pages = Area(book, "pages").Height(pageHeight).GrowWithWindow();
    Back(pages, Surface::well);
    return {tabs, pages};
}

void TabFace(BaseTabButtonItemRenderer& renderer) {
    // Narrow edges and a small icon leave the title the room of a long word.
    Node& cell = MakeRow(renderer.node(), {.gap = 6, .padding = {14, 0}});
    cell.Get<LineLayout>()->padding.top = 10;
    renderer.background = Back(cell, "9slice-tab-top-normal");
    renderer.icon = Icon(cell, "icon", {}, 56).Hidden();
    renderer.title = Label(cell, "title", {}, Look::light);
}

} // namespace marnavo::skin
