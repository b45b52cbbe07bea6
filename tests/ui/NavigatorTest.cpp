/*
 * Checks how screens are opened, replaced and closed through the Navigator, how links open screens
 * and popups, and how GUIUtils shortens and masks text. The screens come from two test templates
 * whose component writes down the calls it gets. Play moves the time on so that slides can end,
 * and the tests then compare the noted calls and events in the order in which they came.
 */
#include "ui/screens/Navigator.h"
#include "GuiFixture.h"
#include "ui/GUIUtils.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Overlay.h"
#include "ui/skin/Skin.h"

namespace marnavo {
namespace {

using testing::ElementsAre;

// Notes its calls in order. Open still runs the base class, while the two closing calls are
// replaced by the note alone.
class NotedScreen : public BaseScreen {
public:
    std::vector<std::string> calls;

    void Open(const ScreenArgs* args) override {
        calls.emplace_back("open");
        BaseScreen::Open(args);
    }
    void StartClosing() override { calls.emplace_back("closing"); }
    void Closed() override { calls.emplace_back("closed"); }
};

void BuildNoted(Node& root) {
    skin::ScreenDialog(root.Add<NotedScreen>(), {.height = 500});
}

// Two kinds for which the game has no template of its own.
const Template templates[] = {{"screens", "townhall_Screen", BuildNoted}, {"screens", "none_Screen", BuildNoted}};

class NavigatorTest : public GuiFixture {
protected:
    static Navigator& navigator() { return *Navigator::instance(); }
};

TEST_F(NavigatorTest, AScreenSlidesUpFromBelowAndTheOverlayClosesIt) {
    NotedScreen& screen = *navigator().Push(ScreenType::townhall).As<NotedScreen>();
    // The screen rests with its centre at 540, half of 1080, and starts one whole height lower, at
    // -540.
    EXPECT_EQ(screen.node().position().y, 540 - 1080);
    Play(0.6s);
    EXPECT_EQ(screen.node().position().y, 540);
    EXPECT_TRUE(screen.transitionCompleted);

    Tap(Vec2{960, 540});
    EXPECT_TRUE(screen.opened) << "its own panel stops the tap";
    // The corner lies outside the panel, so this tap reaches the overlay.
    Tap(Vec2{20, 20});
    Play(0.5s);
    EXPECT_THAT(screen.calls, ElementsAre("open", "closing", "closed"));
    EXPECT_FALSE(screen.node().switchedOn());
    EXPECT_FALSE(navigator().solidOverlay->node().switchedOn());
}

TEST_F(NavigatorTest, PushComesBeforeThePopOfTheScreenThatItReplaces) {
    std::vector<std::string> events;
    navigator().OnPush.Add(this,
                           [&](const ScreenEvent::Args& args) { events.push_back("push " + EnumName(args.type)); });
    navigator().OnPop.Add(this, [&](const ScreenEvent::Args& args) { events.push_back("pop " + EnumName(args.type)); });

    NotedScreen& first = *navigator().Push(ScreenType::townhall, {.payload = AnyMap{{"tab", 2}}}).As<NotedScreen>();
    navigator().Push(ScreenType::townhall);
    navigator().Push(ScreenType::none);
    // Long enough for the closing to end, so the pop is noted too, after the pushes that caused
    // it.
    Play(0.15s);
    EXPECT_THAT(events, ElementsAre("push townhall", "push townhall", "push none", "pop townhall"));
    EXPECT_THAT(first.calls, ElementsAre("open", "closing", "closing", "closed"));
    EXPECT_EQ(first.payload["tab"], Any(2));
}

TEST_F(NavigatorTest, TheBackKeyLeavesAScreenThatRefusesIt) {
    navigator().Push(ScreenType::townhall)->IsDismissableByBackButton = false;
    // With true the flag can refuse the pop, as for the back key; with false the screen goes all
    // the same.
    navigator().Pop(true);
    EXPECT_TRUE(navigator().IsAnyScreenOpen());
    navigator().Pop(false);
    EXPECT_EQ(navigator().GetLastScreenType(), ScreenType::none);
}

TEST_F(NavigatorTest, ALinkOpensWhatItNamesUpToItsFirstMistake) {
    // The screen opens with its tab before the unknown popup kind ends the work. Values stay
    // strings, hence "2" and not 2 below, and the key that names the screen is not passed on to
    // it.
    GUIUtils::OpenURL("marnavo://open?screen=townhall&tab=2&popup=noSuchKind&modal=none");
    EXPECT_EQ(navigator().GetLastScreenType(), ScreenType::townhall);
    EXPECT_EQ(navigator().Peek()->payload["tab"], Any("2"));
    EXPECT_FALSE(navigator().Peek()->payload.Has("screen"));

    // No kind, a number that names none, a missing value and a missing query: none of them may
    // throw, open a popup or log an error.
    for (const char* link :
         {"marnavo://open?popup=none", "marnavo://open?popup=999", "marnavo://open?popup", "marnavo://open"})
        EXPECT_NO_THROW(GUIUtils::OpenURL(link)) << link;
    EXPECT_TRUE(PopupManager::instance()->openPopups().empty());
    EXPECT_THAT(log.messages(Ulvlogger::LogLevel::Error), testing::IsEmpty());

    GUIUtils::OpenURL("marnavo://open?popup=1&message=exit_desc&overlayEnabled=true");
    EXPECT_EQ(Drawn("message"), "Do you want to leave the game?");
}

TEST(GUIUtils, ShortensNumbersAndMasksAddresses) {
    // One decimal is kept and a zero there is dropped. Rounding does not step up to the next unit:
    // 999,999 becomes 1000.0 thousand and stays 1000K. The negative number is written in full.
    const std::pair<int, std::string> numbers[] = {{999, "999"},       {1000, "1K"},      {1500, "1.5K"},
                                                   {999'999, "1000K"}, {1'000'000, "1M"}, {2'147'483'647, "2.1B"},
                                                   {-5000, "-5000"}};
    for (const auto& [number, text] : numbers)
        EXPECT_EQ(GUIUtils::FormatNumber(number), text);

    // The first two characters and the last one stay around four marks, however many are hidden,
    // so the b of "ab" shows twice. A single character is left as it is.
    EXPECT_EQ(GUIUtils::MaskEmail("shirin@example.org"), "sh^^^^n@example.org");
    EXPECT_EQ(GUIUtils::MaskEmail("ab@x"), "ab^^^^b@x");
    EXPECT_EQ(GUIUtils::MaskEmail("a@x"), "a@x");
    // Three digits stay at either end; with six there is nothing between them to hide.
    EXPECT_EQ(GUIUtils::MaskPhone("0912345678"), "091^^^^678");
    EXPECT_EQ(GUIUtils::MaskPhone("091234"), "091234");
}

} // namespace

} // namespace marnavo
