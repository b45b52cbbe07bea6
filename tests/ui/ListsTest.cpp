/*
 * Fills the lists that the skin builds with numbered rows and checks selection, scrolling, paging
 * and the reuse of cells. Each row's data is its own index, so a cell named item_N that shows N
 * has been given the right data. NumberRenderer counts how many renderers are made and released,
 * which bounds the cells a long list may use. The plain lists keep a place for each row and give
 * renderers to those in view, while the recycler has cells for just a part of its rows.
 */
#include "GuiFixture.h"
#include "base/Format.h"
#include "engine/input/Input.h"
#include "engine/widgets/ScrollView.h"
#include "ui/lists/ItemPlaceHolder.h"
#include "ui/lists/PaginatedListUI.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/renderers/BaseItemRenderer.h"
#include "ui/skin/Skin.h"

namespace marnavo {
namespace {

using testing::ElementsAre;

class NumberRenderer : public BaseItemRenderer {
public:
    // Shared by all renderers and kept from test to test, so the ListsTest constructor sets both
    // counts back to zero.
    static inline int made = 0;
    static inline int released = 0;
    int shown = -1;

    NumberRenderer() { ++made; }
    void SetData(const Any& data) override { shown = data.As<int>(); }
    void OnDestroy() override { ++released; }
};

void BuildCell(Node& cell) {
    cell.Add<NumberRenderer>();
    skin::Back(cell, skin::Surface::card);
}

AnyList Numbers(int count) {
    AnyList rows;
    for (int row = 0; row < count; ++row)
        rows.emplace_back(row);
    return rows;
}

class ListsTest : public GuiFixture {
protected:
    ListsTest() { NumberRenderer::made = NumberRenderer::released = 0; }

    int Shown(const std::string& cell) { return Find(cell).GetInChildren<NumberRenderer>()->shown; }
    Rect Bounds(const std::string& path) { return RectOf(Find(path)).worldRect(); }

    // One row and its gap take 110 units along a list; the distances in the tests below follow
    // from that.
    const skin::ListShape shape{.cellSize = {200, 100}, .cell = BuildCell, .gap = 10};
};

TEST_F(ListsTest, ATapSelectsItsRowAndTheSettersRaiseNoChange) {
    ListUI& list = *skin::RowList(stage(), "list", shape);
    std::vector<int> changes;
    list.Change.Add(
        this, [&](const ListEvent::ListChangeEventArgs& args) { changes.push_back(args.selectedItem.As<int>()); });
    list.SetData(AnyList{10, 20, 30});
    EXPECT_FALSE(list.GetRenderer(0)) << "renderers come on the next frame";
    Play(0.02s);

    Tap("item_2");
    // Selecting from code changes the state of the renderer but raises no Change, so the tap's 30
    // stays the one entry.
    list.SetSelectedItem(20);
    EXPECT_THAT(changes, ElementsAre(30));
    EXPECT_EQ(list.GetRenderer(1)->currentState(), ItemStates::selected);

    // Added after the tap, so it hears only what the next call does. 99 is not among the rows, and
    // selecting it clears the selection.
    list.OnItemClicked.Add(this, [] { ADD_FAILURE() << "clearing the selection is no click"; });
    list.SetSelectedItem(99);
    EXPECT_EQ(list.selectedIndex(), -1);
    EXPECT_TRUE(list.selectedItem().isNull());
    EXPECT_EQ(list.GetRenderer(1)->currentState(), ItemStates::normal);
}

TEST_F(ListsTest, InvalidateReleasesTheRenderersAndEmptiesTheCallersList) {
    ListUI& list = *skin::RowList(stage(), "list", shape);
    // The list is handed over as a shared pointer, so both sides hold the same rows and
    // Invalidate(true) empties the caller's too.
    const auto rows = std::make_shared<AnyList>(Numbers(3));
    list.InitializeCompeleted.Add(this, [] { ADD_FAILURE() << "it was cancelled"; });
    list.SetData(rows);
    // Long enough for the three renderers to be made, but short of the end of the initialization:
    // the handler above fails the test if that is ever announced.
    Play(0.05s);
    list.Invalidate(true);
    Play(0.2s);
    EXPECT_TRUE(rows->empty());
    EXPECT_EQ(NumberRenderer::released, 3);
}

TEST_F(ListsTest, OnlyRowsInViewHaveRenderersAndScrollingReusesThem) {
    // Counted from the first row, row 3 spans 330 to 430 and crosses the edge at 400, while row 4
    // starts at 440, out of view.
    ListUI& list = *skin::VerticalList(stage(), "list", shape).Height(400);
    list.SetData(Numbers(100));
    Play(0.05s);
    EXPECT_TRUE(list.GetRenderer(2));
    EXPECT_TRUE(list.GetRenderer(3)) << "it sticks out, and is drawn as far as it is in view";
    EXPECT_FALSE(list.GetRenderer(4));

    list.scrollTo(99);
    Play(0.6s);
    EXPECT_EQ(Shown("item_99"), 99);
    EXPECT_FALSE(list.GetRenderer(0));
    EXPECT_LE(NumberRenderer::made, 8);
}

// A scroll that stops between two rows leaves a row half in view at each edge: both are drawn.
TEST_F(ListsTest, ASidewaysListDrawsTheRowsThatAScrollLeavesPartlyInViewAtBothEdges) {
    ListUI& list = *skin::HorizontalList(stage(), "list", shape).Width(650);
    list.SetData(Numbers(20));
    Play(0.05s);
    ScrollView& view = *list.node().parent()->Get<ScrollView>();
    // Leaving margins aside, 20 rows take 4190 units, of which 3540 can be scrolled, so 0.1 moves
    // the list by 354. The left edge then cuts row 1 (210 to 410) and the right edge, at 1004,
    // cuts row 4 (840 to 1040).
    view.SetNormalizedPosition(0, 0.1f);
    Play(0.05s);
    std::vector<int> drawn;
    for (int row = 0; row < 20; ++row) {
        // A row out of view has no renderer but still has its node, so its bounds can be read for
        // all 20.
        const Rect cell = Bounds(Format("item_{0}", row));
        const Rect seen = view.viewport->worldRect();
        const bool inView = cell.x < seen.max().x && cell.max().x > seen.x;
        EXPECT_EQ(bool(list.GetRenderer(row)), inView) << row;
        if (inView)
            drawn.push_back(row);
    }
    ASSERT_GE(drawn.size(), 2);
    const auto partly = [&](int row) {
        const Rect cell = Bounds(Format("item_{0}", row));
        const Rect seen = view.viewport->worldRect();
        return cell.x < seen.x || cell.max().x > seen.max().x;
    };
    EXPECT_TRUE(partly(drawn.front()) && partly(drawn.back())) << "the scroll stops between rows at both edges";
    EXPECT_EQ(Shown(Format("item_{0}", drawn.back())), drawn.back());
}

TEST_F(ListsTest, APagedListTurnsByWholeRunsOfRows) {
    PaginatedListUI& list = *skin::PagedList(stage(), "list", shape);
    list.SetData(Numbers(7));
    Play(0.05s);
    EXPECT_FALSE(list.prevButton->interactable());
    EXPECT_EQ(list.CountVisibleItems(), 3);

    // Three of the seven rows fit. The first turn goes on by three, to rows 3 to 5. The second can
    // only go on by one, because the last full view starts at 7 - 3 = 4.
    for (const int firstInView : {3, 4}) {
        Tap("next");
        Play(0.5s);
        EXPECT_TRUE(list.placeHolders()[firstInView]->IsFullyVisible());
        EXPECT_FALSE(list.placeHolders()[firstInView - 1]->IsFullyVisible());
        EXPECT_EQ(list.CountVisibleItems(), 3);
    }
    EXPECT_FALSE(list.nextButton->interactable());

    // With both rows in view there is nothing to turn, and the button is switched off instead of
    // merely refusing taps.
    list.SetData(Numbers(2));
    Play(1s);
    EXPECT_FALSE(list.nextButton->node().switchedOn());
    EXPECT_EQ(list.CountVisibleItems(), 2);
}

class RecyclerTest : public ListsTest {
protected:
    // The data must be in place before RefillCells() makes cells from it. The frame after that
    // lets the layout settle, so that bounds can be read.
    RecyclerVerticalScroll& Filled(int rows, int columns = 1) {
        skin::ListShape grid = shape;
        grid.lines = columns;
        RecyclerVerticalScroll& list = *skin::RecycledList(stage(), "list", grid).Height(500);
        list.AddDataToSource(Numbers(rows));
        list.RefillCells();
        Play();
        return list;
    }

    static bool Has(const RecyclerVerticalScroll& list, int row) {
        // Asks without throwing, unlike Find(), since a row without a cell is an expected answer
        // here.
        return list.content->node().FindDescendant(Format("item_{0}", row)) != nullptr;
    }
    bool InView(const std::string& cell) {
        // World y grows upwards, so max().y is the top edge. The 0.1 allows for rounding in the
        // layout.
        const Rect view = Bounds("viewport");
        const Rect row = Bounds(cell);
        return row.y >= view.y - 0.1f && row.max().y <= view.max().y + 0.1f;
    }
    // Where the first row of a refill stands: at the top edge, below the list's margin.
    float TopRowEdge() { return Bounds("viewport").max().y - 14; }
};

TEST_F(RecyclerTest, ADragMovesTheRowsWithTheFingerWhileCellsAreReused) {
    const RecyclerVerticalScroll& list = Filled(10'000, 2);
    const float startY = Bounds("item_0").y;
    Press({960, 320});
    // With two columns, row 20 starts the eleventh line, 10 * 110 = 1100 units below the first.
    // The moves from 350 to 1450 cover just that, so it ends where row 0 began; the way from the
    // press at 320 to 350 does not move the rows. A frame after each move lets cells be reused
    // along the way.
    for (float y = 350; y <= 350 + 1100; y += 10) {
        Input::instance().Post(MouseMoved{{960, y}});
        Play();
    }
    EXPECT_NEAR(Bounds("item_20").y, startY, 0.1f);
    EXPECT_EQ(Shown("item_21"), 21);

    Release({960, 1450});
    Play(3s);
    // The drag alone brought row 20 to the top, so an index above 24 means that more lines went by
    // after the release.
    EXPECT_GT(list.GetCurrentIndex(true), 24) << "it coasts on";
    EXPECT_LE(NumberRenderer::made, 20);
}

TEST_F(RecyclerTest, ScrollToCellEndsAlignedOrAtTheListsEnd) {
    RecyclerVerticalScroll& list = Filled(60);
    // The row's top ends at the edge of the view itself, without the margin of 14 that a refill
    // leaves above the first row.
    list.ScrollToCell(30, 5000);
    Play(1s);
    EXPECT_NEAR(Bounds("item_30").max().y, Bounds("viewport").max().y, 0.1f);

    // No rows follow the last one, so it cannot reach the top: the scroll stops with the end of
    // the rows at the bottom edge.
    list.ScrollToCell(59, 5000);
    Play(1s);
    EXPECT_NEAR(Bounds("rows").y, Bounds("viewport").y, 0.1f);

    // The rows run from 0 to 59. An index beyond them is logged.
    list.ScrollToCell(60, 5000);
    EXPECT_TRUE(Logged("invalid index 60"));
}

TEST_F(RecyclerTest, RefreshingWithFewerRowsThanWereScrolledPastShowsThem) {
    RecyclerVerticalScroll& list = Filled(60);
    list.RefillCellsFromEnd();
    Play();
    EXPECT_NEAR(Bounds("rows").y, Bounds("viewport").y, 0.1f);

    // The cells stood at the end of 60 rows, at indexes that no longer exist. The refresh must go
    // back far enough to show both rows that are left.
    list.AddDataToSource(Numbers(2));
    list.RefreshCells();
    Play();
    EXPECT_EQ(list.GetCurrentIndex(false), 2);
    EXPECT_EQ(Shown("item_1"), 1);
}

TEST_F(RecyclerTest, ShowCellOpensAtAFarRowAtOnceWithFewCells) {
    RecyclerVerticalScroll& list = Filled(10'000);
    // The 2 asks for two rows above the target, so row 7498 stands at the top and 7500 is third.
    list.ShowCell(7'500, 2);
    EXPECT_TRUE(Has(list, 7'500)) << "in the same frame";
    Play();
    EXPECT_NEAR(Bounds("item_7498").max().y, TopRowEdge(), 0.1f);
    EXPECT_TRUE(InView("item_7500"));
    EXPECT_EQ(Find("item_7500").Get<NumberRenderer>()->index(), 7'500);
    // Few cells under the content show that the list went straight to the row instead of building
    // those before it.
    EXPECT_LE(list.content->node().childCount(), 10);

    // Too few rows follow the last one to fill the view.
    list.ShowCell(9'999, 2);
    Play();
    EXPECT_NEAR(Bounds("rows").y, Bounds("viewport").y, 0.1f);
    // Asked with false, the index is one past the last row that has a cell, here the whole count.
    EXPECT_EQ(list.GetCurrentIndex(false), 10'000);
    EXPECT_TRUE(InView("item_9999"));
    EXPECT_LE(NumberRenderer::made, 12);
}

// The rows change under a list that is scrolled far down: it keeps its place while its rows are still there, and
// otherwise shows the new end, or the new start.
TEST_F(RecyclerTest, ANewCountWhileScrolledFarKeepsThePlaceOrShowsWhatIsLeft) {
    struct Case {
        int count;
        // The last row that must be shown after the change, or -1 where the list keeps its place.
        int lastRowShown;
    };
    RecyclerVerticalScroll& list = Filled(150);
    for (const auto [count, lastRowShown] : {Case{200, -1}, Case{103, 102}, Case{2, 1}}) {
        SCOPED_TRACE(count);
        // Each round starts again from 150 rows with row 100 at the top, whatever the round before
        // left behind.
        list.AddDataToSource(Numbers(150));
        list.ShowCell(100);
        Play();
        const float top = Bounds("item_100").max().y;

        list.AddDataToSource(Numbers(count));
        list.RefreshCells();
        // A second gives the spring time to come to rest. Of 103 rows, three are left from row 100
        // on, 320 units in a view of 500, so the list moves back to fill it.
        Play(1s);
        // The rows end at count - 1, so no cell may carry the next number.
        EXPECT_FALSE(Has(list, count));
        if (lastRowShown < 0) {
            EXPECT_NEAR(Bounds("item_100").max().y, top, 0.1f);
            EXPECT_EQ(Shown("item_101"), 101);
            continue;
        }
        EXPECT_EQ(Shown(Format("item_{0}", lastRowShown)), lastRowShown);
        EXPECT_EQ(list.GetCurrentIndex(false), count);
        // 103 rows fill the view and end at its bottom edge; 2 rows do not, and stand at the top
        // as after a refill.
        if (count > 10)
            EXPECT_NEAR(Bounds("rows").y, Bounds("viewport").y, 0.1f) << "the last row springs to the bottom edge";
        else
            EXPECT_NEAR(Bounds("item_0").max().y, TopRowEdge(), 0.1f);
    }
}

TEST_F(RecyclerTest, AClickReachesTheOwnerWithItsRow) {
    // Receives the clicks of a list whose kind is ClickEvent. The -1 tells no click from a click
    // on row 0.
    struct Owner : Component, IRecyclerAware {
        int clicked = -1;
        void OnClickEventCalled(const ListEvent::ListCustomEventArgs& args) override { clicked = args.selectedIndex; }
    };
    RecyclerVerticalScroll& list = Filled(9);
    list.listType = ListCustomFeatures::ListKinds::ClickEvent;
    list.RefillCells();
    Play();
    // No owner is set yet, so the click ends in the log.
    Tap("item_1");
    EXPECT_TRUE(Logged("Please the define the Recycler Aware"));

    Owner& owner = stage().Add<Owner>();
    // Set after the cells were made, and without another refill: the next click already reaches
    // the new owner.
    list.owner = owner;
    Tap("item_2");
    EXPECT_EQ(owner.clicked, 2);
}

} // namespace

} // namespace marnavo
