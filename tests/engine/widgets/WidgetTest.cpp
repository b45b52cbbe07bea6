/*
 * Drives a headless engine through layout, touch, scrolling, text input and text layout. The
 * fixture steps the clock and the engine together, and Send gives each input message a frame of
 * its own; tests that need several messages in one frame post them directly and let the last Send
 * run it. Sizes and local positions are set in canvas units, while pointer positions and the
 * rectangles from PixelsOf are in pixels, with y pointing up.
 */
#include "base/Clock.h"
#include "base/Format.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/scene/World.h"
#include "engine/text/Font.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/GraphicGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/layout/GridLayout.h"
#include "engine/widgets/layout/SizeHints.h"

#include <gmock/gmock.h>

namespace marnavo {
namespace {

// Matches the four fields of a Rect in their order, each within 0.01.
auto IsRect(float x, float y, float width, float height) {
    const auto near = [](float value) { return testing::FloatNear(value, 0.01f); };
    return testing::FieldsAre(near(x), near(y), near(width), near(height));
}

// A canvas unit is half a pixel here.
class WidgetTest : public testing::Test {
protected:
    WidgetTest() { canvas.Add<Canvas>(); }

    // The clock moves before the frame, so each frame sees 20 ms pass, the first one too.
    void Run(int frames = 1) {
        for (; frames > 0; --frames) {
            clock.Advance(20ms);
            engine.RunFrame();
        }
    }

    void Send(InputMessage message) {
        Input::instance().Post(std::move(message));
        Run();
    }

    // Takes three frames. With different points the release happens away from the press.
    void Touch(Vec2 down, Vec2 up) {
        Send(MouseButtonChanged{down, true});
        Send(MouseMoved{up});
        Send(MouseButtonChanged{up, false});
    }

    // Centred in its parent, and taking touches.
    static Node& Panel(Node& parent, std::string name, Vec2 size) {
        Node& node = parent.AddChild(std::move(name));
        node.Add<Image>().takesTouches = true;
        RectOf(node).SetSize(size);
        return node;
    }

    static Rect PixelsOf(Node& node) { return RectOf(node).worldRect(); }

    // A list three times as tall as its view, without inertia, whose content counts its clicks.
    Node& VerticalList(int& clicks) {
        Node& view = Panel(canvas, "view", {400, 400});
        // Both are centred, so the content can travel (1200 - 400) / 2 = 400 units either way from
        // its start at 0.
        Node& content = Panel(view, "content", {400, 1200});
        content.Add<Button>().Clicked.Add(&content, [&clicks] { ++clicks; });
        auto& scroll = view.Add<ScrollView>();
        scroll.content = RectOf(content);
        scroll.horizontal = false;
        scroll.inertia = false;
        Run();
        return content;
    }

    static constexpr Vec2 middle{480, 270};
    // The engine is built after the clock, and canvas refers into the engine's world, so the order
    // of these members matters.
    ManualClock clock;
    Engine engine{{.size = {960, 540}, .headless = true, .assetsFolder = MARNAVO_ASSETS_DIR}};
    Node& canvas = engine.world().activeScene().AddChild("canvas");
};

TEST_F(WidgetTest, AnchorsFollowTheParent) {
    Node& parent = Panel(canvas, "parent", {400, 200});
    Node& corner = Panel(parent, "corner", {40, 20});
    RectOf(corner).SetAnchors({1, 1}, {1, 1});
    RectOf(corner).SetPivot({1, 1});
    RectOf(corner).SetAnchorOffset({-10, -10});
    Node& inset = Panel(parent, "inset", {});
    RectOf(inset).Stretch({20, 10});

    // Resized after the children were placed: the parent now covers 280 to 680 by 170 to 370
    // pixels. The corner's pivot lies 5 pixels inside (680, 370), and the inset keeps margins of
    // 10 and 5.
    RectOf(parent).SetSize({800, 400});
    Run();
    EXPECT_THAT(PixelsOf(corner), IsRect(655, 355, 20, 10));
    EXPECT_THAT(PixelsOf(inset), IsRect(290, 175, 380, 190));
}

TEST_F(WidgetTest, ARowSharesItsSpareRoomSkipsHiddenChildrenAndMirrors) {
    Node& row = Panel(canvas, "row", {1000, 100});
    auto& layout = row.Add<LineLayout>(0);
    layout.spacing = 20;
    layout.padding = Padding::Around({40, 0});
    Node& fixed = Panel(row, "fixed", {100, 100});
    // Takes neither room nor spacing, or the growing child would start further right.
    Panel(row, "hidden", {500, 100}).SetActive(false);
    Node& growing = Panel(row, "growing", {100, 100});
    growing.Add<SizeHints>().SetFlexible(0, 1);
    // The row spans 230 to 730 pixels, 250 to 710 inside its padding. After 50 for the fixed child
    // and 10 of spacing, the growing one gets the remaining 400.
    Run();
    EXPECT_THAT(PixelsOf(fixed), IsRect(250, 245, 50, 50));
    EXPECT_THAT(PixelsOf(growing), IsRect(310, 245, 400, 50));

    // The order flips within the same padding, so the fixed child now ends at 710. RebuildNow
    // applies it without a frame.
    layout.reversed = true;
    Layout::RebuildNow(row);
    EXPECT_THAT(PixelsOf(fixed), IsRect(660, 245, 50, 50));
}

TEST_F(WidgetTest, AFittedGridWrapsItsCells) {
    // Starts without a size and takes it from the cells: three columns of 100 units and two gaps
    // of 20 make 340 units, or 170 pixels; two rows make 220, or 110 pixels.
    Node& grid = Panel(canvas, "grid", {});
    auto& layout = grid.Add<GridLayout>();
    layout.spacing = {20, 20};
    layout.constraint = GridLayout::Constraint::fixedColumnCount;
    layout.fixedLines = 3;
    grid.Add<FitToContent>(true, true);
    for (int cell = 0; cell < 4; ++cell)
        Panel(grid, "cell", {});
    Run();
    EXPECT_THAT(PixelsOf(grid), IsRect(395, 215, 170, 110));
    // The fourth cell wraps to the first column of the second row, which is the lower one.
    EXPECT_THAT(PixelsOf(grid.child(3)), IsRect(395, 215, 50, 50));
}

TEST_F(WidgetTest, ATouchFindsTheForemostGraphicThatIsNeitherMaskedNorSwitchedOff) {
    Node& back = Panel(canvas, "back", {800, 800});
    Node& mask = Panel(canvas, "mask", {200, 200});
    mask.Add<ClipToRect>();
    Node& mirrored = Panel(mask, "mirrored", {600, 100});
    // A negative scale turns the rectangle's corners around, and the hit test has to cope with
    // that.
    mirrored.SetLocalScale({-1, 1, 1});
    // Covers the whole screen but has no Canvas above it, so the ray at (5, 5) finds nothing.
    Panel(engine.world().activeScene(), "outside any canvas", {4000, 4000});
    Run();
    EXPECT_TRUE(Canvas::Raycast(middle) == &mirrored);
    // Inside the mirrored panel, which reaches 150 pixels to each side, but outside the mask's 50.
    EXPECT_TRUE(Canvas::Raycast(middle + Vec2{100, 0}) == &back);
    EXPECT_FALSE(Canvas::Raycast({5, 5}));
    // The group speaks for the whole subtree, so the mask's own image lets the touch through as
    // well.
    mask.Add<GraphicGroup>().takesTouches = false;
    EXPECT_TRUE(Canvas::Raycast(middle) == &back);
}

TEST_F(WidgetTest, AClickBubblesToTheNearestEnabledButton) {
    std::string clicks;
    Node& outer = Panel(canvas, "outer", {800, 800});
    outer.Add<Button>().Clicked.Add(&outer, [&] { clicks += "outer "; });
    auto& inner = Panel(outer, "inner", {200, 200}).Add<Button>();
    inner.Clicked.Add(&inner, [&] { clicks += "inner "; });
    // Lies on top and takes the touch itself, so the click has to climb to the button above it.
    Panel(inner.node(), "icon", {50, 50});
    Run();

    Touch(middle, middle);
    Touch(middle, {5, 5});
    EXPECT_FALSE(PointerDispatcher::IsPointerOverInterface());
    // Such a button still swallows the click; only a disabled one, as below, lets it pass on to
    // the outer button.
    inner.SetInteractable(false);
    Touch(middle, middle);
    EXPECT_EQ(clicks, "inner ") << "a release elsewhere, and a button that is not interactable, give no click";
    inner.SetEnabled(false);
    Touch(middle, middle);
    EXPECT_EQ(clicks, "inner outer ");
}

TEST_F(WidgetTest, DraggingAListScrollsItSpringsBackAndClicksNoRow) {
    int clicks = 0;
    Node& content = VerticalList(clicks);

    const auto drag = [&](float pixels) {
        Send(MouseButtonChanged{middle, true});
        // The first move begins the drag and the scrolling counts from there, so the content
        // follows by the given pixels alone.
        for (const float y : {20.0f, 20 + pixels})
            Send(MouseMoved{middle + Vec2{0, y}});
        Send(MouseButtonChanged{middle + Vec2{0, 20 + pixels}, false});
    };
    drag(50);
    EXPECT_NEAR(content.localPosition().y, 100, 0.01f);
    // Another 480 units would lead to 580, beyond the limit of 400.
    drag(240);
    EXPECT_GT(content.localPosition().y, 400) << "the edge gives";
    // 60 frames are 1.2 s, time enough to spring back.
    Run(60);
    EXPECT_NEAR(content.localPosition().y, 400, 0.5f);
    EXPECT_EQ(clicks, 0);
}

// A city left alone draws few frames, so the moves of a quick drag and its release can all come in one frame.
TEST_F(WidgetTest, AListsDragWhoseMovesAndReleaseShareAFrameStillScrollsAndClicksNoRow) {
    int clicks = 0;
    Node& content = VerticalList(clicks);

    Send(MouseButtonChanged{middle, true});
    // Posted without a frame between them, so the release is already waiting when the drag begins.
    // Here all 50 pixels from the press count, giving 100 units.
    Input::instance().Post(MouseMoved{middle + Vec2{0, 20}});
    Input::instance().Post(MouseMoved{middle + Vec2{0, 50}});
    Send(MouseButtonChanged{middle + Vec2{0, 50}, false});
    EXPECT_NEAR(content.localPosition().y, 100, 0.01f);
    EXPECT_EQ(clicks, 0);

    // A press taken away by the system drags nothing on its way out.
    Send(FingerChanged{0, middle, TouchPhase::began});
    Send(FingerChanged{0, middle + Vec2{0, 50}, TouchPhase::canceled});
    EXPECT_NEAR(content.localPosition().y, 100, 0.01f);
}

TEST_F(WidgetTest, AScrollbarShowsTheShareInViewAndItsDragScrolls) {
    Node& view = Panel(canvas, "view", {400, 400});
    Node& content = Panel(view, "content", {400, 1600});
    // Hung from the top, so that the list starts at its first row and changes of size happen at
    // the bottom.
    RectOf(content).SetPivot({0.5f, 1});
    RectOf(content).SetAnchors({0.5f, 1}, {0.5f, 1});
    Node& track = Panel(canvas, "track", {20, 400});
    RectOf(track).SetAnchorOffset({300, 0});
    auto& bar = track.Add<Scrollbar>();
    bar.thumb = RectOf(Panel(track, "thumb", {20, 20}));
    auto& scroll = view.Add<ScrollView>();
    scroll.content = RectOf(content);
    scroll.horizontal = false;
    scroll.inertia = false;
    // Axis 1 is the vertical one.
    scroll.SetScrollbar(1, bar);
    Run();

    EXPECT_TRUE(track.activeInTree());
    // 400 of 1600 units are in view, so the thumb takes a quarter of the track's 200 pixels.
    EXPECT_NEAR(bar.share(), 0.25f, 0.01f);
    EXPECT_NEAR(bar.place(), 1, 0.01f) << "the content shows its top, and so does the track";
    EXPECT_THAT(PixelsOf(bar.thumb->node()), IsRect(PixelsOf(track).x, PixelsOf(track).max().y - 50, 10, 50));

    // Half of the room that the thumb has, 75 pixels, moves half of the hidden content, 600 units.
    const float top = content.localPosition().y;
    // Kept from before the drag, because the thumb moves away under the pointer.
    const Vec2 thumb = PixelsOf(bar.thumb->node()).center();
    Send(MouseButtonChanged{thumb, true});
    // The move to -10 begins the drag, which leaves 75 pixels that count.
    for (const float y : {-10.0f, -85.0f})
        Send(MouseMoved{thumb + Vec2{0, y}});
    Send(MouseButtonChanged{thumb + Vec2{0, -85}, false});
    EXPECT_NEAR(bar.place(), 0.5f, 0.01f);
    EXPECT_NEAR(content.localPosition().y - top, 600, 1);

    // Shorter than the view, which makes the scrollbar switch its own track off.
    RectOf(content).SetSize({400, 300});
    Run();
    EXPECT_FALSE(track.activeInTree()) << "nothing is hidden";
}

// Writes down what it hears of the pointer, and can hand the press over to another node.
class PointerLog : public Component, public PressHandler, public DragHandler {
public:
    // The log is held by reference and must outlive the component.
    PointerLog(std::string& log, std::string name) : log(log), name(std::move(name)) {}

    void OnPointerDown(const PointerEvent&) override {
        log += name + ":down ";
        // Handing over from inside the press is the case under test: the dispatcher is still busy
        // delivering it.
        if (handTo)
            PointerDispatcher::HandOver(*handTo);
    }
    void OnPointerUp(const PointerEvent& event) override { log += Format("{0}:up@{1} ", name, event.position.y); }
    void OnDragBegan(const PointerEvent&) override { log += name + ":began "; }
    void OnDrag(const PointerEvent& event) override { log += Format("{0}:drag@{1} ", name, event.position.y); }
    void OnDragEnded(const PointerEvent&) override { log += name + ":ended "; }

    Node* handTo = nullptr;

private:
    std::string& log;
    std::string name;
};

TEST_F(WidgetTest, APressHandedOverCarriesItsDragAndReleaseToTheNewNode) {
    std::string log;
    Node& row = Panel(canvas, "row", {200, 200});
    auto& picked = row.Add<PointerLog>(log, "row");
    // Has no graphic, so a touch could not find it; whatever it hears comes through the handover.
    Node& carried = canvas.AddChild("carried");
    carried.Add<PointerLog>(log, "carried");
    Run();

    picked.handTo = &carried;
    Send(MouseButtonChanged{middle, true});
    Send(MouseMoved{middle + Vec2{0, 40}});
    Send(MouseButtonChanged{middle + Vec2{0, 40}, false});
    // The row hears its release as soon as the drag begins on the other node, not when the button
    // goes up. The pointer is then at 270 + 40 = 310.
    EXPECT_EQ(log, "row:down carried:began row:up@310 carried:drag@310 carried:up@310 carried:ended ");

    log.clear();
    picked.handTo = nullptr;
    Touch(middle, middle);
    EXPECT_EQ(log, "row:down row:up@270 ") << "the next press is the row's own again";
}

TEST_F(WidgetTest, AnInputFieldEditsWholeCharactersAndHidesPasswords) {
    Node& box = Panel(canvas, "box", {600, 100});
    auto& shown = box.AddChild("text").Add<Text>();
    auto& field = box.Add<InputField>();
    field.shownText = shown;
    field.maxLength = 4;
    Run();

    // No field has the keyboard yet, so this is lost.
    Send(TextTyped{"ignored"});
    Touch(middle, middle);
    // Five letters, of which the limit keeps four. The cursor then steps back over the last, and
    // backspace removes the third. Each letter is two bytes in UTF-8, so counting bytes would cut
    // the word short.
    Send(TextTyped{"سلامت"});
    Send(KeyChanged{Key::left, true});
    Send(KeyChanged{Key::backspace, true});
    EXPECT_EQ(field.text(), "سلم");

    field.contentType = InputField::ContentType::password;
    field.SetText("abc");
    // Only the shown text is masked; the field still holds what was set.
    EXPECT_THAT(shown.text(), testing::Not(testing::HasSubstr("a")));
    // Outside the box, which takes the keyboard away from it.
    Touch({5, 5}, {5, 5});
    EXPECT_FALSE(field.isFocused());
}

TEST_F(WidgetTest, WhatIsTypedInTheFrameOfAPressElsewhereStaysInTheFieldThatHadTheKeyboard) {
    const auto field = [&](std::string name, float offset) -> InputField& {
        Node& box = Panel(canvas, std::move(name), {300, 100});
        // At 200 units to either side the boxes, 300 wide, do not overlap.
        RectOf(box).SetAnchorOffset({offset, 0});
        auto& input = box.Add<InputField>();
        input.shownText = box.AddChild("text").Add<Text>();
        return input;
    };
    InputField& name = field("name", -200);
    InputField& about = field("about", 200);
    // Half as many pixels as units.
    const Vec2 onName = middle - Vec2{100, 0};
    const Vec2 onAbout = middle + Vec2{100, 0};
    Run();

    Touch(onName, onName);
    // Text and press share a frame and are handled in the order they were posted, so the text
    // still belongs to the first field.
    Input::instance().Post(TextTyped{"Guild"});
    Send(MouseButtonChanged{onAbout, true});
    Send(MouseButtonChanged{onAbout, false});
    EXPECT_TRUE(about.isFocused());
    Input::instance().Post(TextTyped{"New"});
    // The button stays down, and until it is released neither field takes the text that follows.
    Send(MouseButtonChanged{onName, true});
    Send(TextTyped{" town"});
    EXPECT_EQ(name.text(), "Guild");
    EXPECT_EQ(about.text(), "New") << "nothing goes into a field after the press that took the keyboard away";
}

TEST_F(WidgetTest, TextWrapsShrinksAndStacksUpwardWithoutReordering) {
    TextStyle style{.font = &Font::Default(), .size = 40};
    // Five less than the unbroken line needs, so the text must wrap at its space.
    const Vec2 narrow{LayOutText("aaa aaa", style, {1000, 100}).extent.x - 5, 200};
    const TextLayout wrapped = LayOutText("aaa aaa", style, narrow);
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_NEAR(wrapped.characters.front().pen.y - wrapped.characters.back().pen.y, 40 * Font::lineHeight, 0.01f);

    // A negative spacing puts each following line above the one before. The characters must stay
    // in the order given, although the letters belong to a right-to-left script.
    style.lineSpacing = -1;
    const TextLayout upward = LayOutText("ﺍ\nﺏﺕ", style, narrow);
    EXPECT_LT(upward.characters.front().pen.y, upward.characters.back().pen.y);
    EXPECT_EQ(upward.characters.back().code, U'ﺕ');

    // Allows a smaller size where the text is too tall for its box, as with the height of 55
    // below.
    style.smallestSize = 10;
    const TextLayout shrunk = LayOutText("aaa aaa", style, {narrow.x, 55});
    EXPECT_TRUE(shrunk.fits);
    EXPECT_LT(shrunk.size, 40);
    // The 24 characters are 15 of the opening tag, the letter and 8 of the closing tag, all laid
    // out as plain text.
    EXPECT_EQ(LayOutText("<color=#ff0000>a</color>", style, narrow).characters.size(), 24u) << "tags are off";
}

TEST_F(WidgetTest, AFrameInWhichNothingChangedLaysNothingOut) {
    Node& column = Panel(canvas, "column", {400, 0});
    column.Add<LineLayout>(1);
    column.Add<FitToContent>(false, true);
    auto& text = column.AddChild("text").Add<Text>();
    text.SetText("Some words that need more than one line of this column");
    // Adds up layout rebuilds and text layouts over one frame. Building the draw list is included,
    // so that work put off until drawing is counted too.
    const auto workOfAFrame = [&] {
        const std::size_t before = Layout::rebuildCount() + TextLayoutCount();
        Run();
        engine.BuildDrawList();
        return Layout::rebuildCount() + TextLayoutCount() - before;
    };
    EXPECT_GT(workOfAFrame(), 0u);
    // Lets anything settle that the first frame left over, so that the last count starts from
    // rest.
    workOfAFrame();
    // Setting the same text again must not mark anything as changed.
    text.SetText(text.text());
    EXPECT_EQ(workOfAFrame(), 0u);
}

} // namespace
} // namespace marnavo
