#include "base/Format.h"
#include "base/Strings.h"
#include "core/resources/SoundManager.h"
#include "engine/render/Camera.h"
#include "engine/widgets/GraphicGroup.h"
#include "engine/widgets/UiRect.h"
#include "hud/HudFixture.h"
#include "hud/ToastManager.h"
#include "hud/UIController.h"
#include "map/camera/CameraPan.h"
#include "progress/training/TrainingManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

using testing::ElementsAre;

class HudPlaytest : public HudFixture {};

TEST_F(HudPlaytest, RequestsWaitInOrderForAClearScreen) {
    Start();
    UIController& gate = *UIController::instance();
    std::vector<int> ran;
    gate.RequestActionWhenScreenIsClear([&] { ran.push_back(1); });
    EXPECT_THAT(ran, ElementsAre(1));

    Tap("HUD/menu");
    gate.RequestActionWhenScreenIsClear([&] {
        ran.push_back(2);
        PopupManager::instance()->Add(PopupType::info, AnyMap{{"title", "ok"}, {"message", "ok"}});
    });
    gate.RequestActionWhenScreenIsClear([&] { ran.push_back(3); }, 500);
    Play(1s);
    EXPECT_THAT(ran, ElementsAre(1));

    Back();
    WaitUntil("the second request", [&] { return ran.size() == 2; });
    EXPECT_THAT(ran, ElementsAre(1, 2));
    Back();
    WaitUntil("the third request", [&] { return ran.size() == 3; });
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST_F(HudPlaytest, OfFourToastsThreeAreShownAndATapRunsItsAction) {
    Start();
    ToastManager& toasts = *ToastManager::instance();
    std::vector<std::string> tapped;
    for (const std::string key : {"cate_0", "cate_1", "cate_2", "cate_3"})
        toasts.AddToQueue(
            {ToastType::simple, AnyMap{{"text", key}, {"icon", "gem"}}, [&, key] { tapped.push_back(key); }});

    // Each toast has its time on the screen.
    Play(4s);
    EXPECT_EQ(TextOf("simple_Toast"), "Homes");
    Play(1.2s);
    EXPECT_EQ(TextOf("simple_Toast"), "Farming");
    Tap("simple_Toast");
    Play(1s);
    EXPECT_THAT(tapped, ElementsAre("cate_1"));
    EXPECT_EQ(TextOf("simple_Toast"), "Food");
    Play(5s);
    EXPECT_FALSE(toasts.liveToast());
}

// A toast gives way to the title of a screen that stands where it rests, from the start or once the screen opens,
// and goes back up once the screen has gone.
TEST_F(HudPlaytest, AToastStandsClearOfTheScreensTitle) {
    Start();
    ToastManager& toasts = *ToastManager::instance();
    const auto toast = [&] { return RectOf(toasts.liveToast()->node()).worldRect(); };
    const auto title = [] {
        return RectOf(*Navigator::instance()->Peek()->node().FindDescendant("ribbon")).worldRect();
    };
    // The toast moves once the screen has come to rest.
    const auto open = [&] {
        Navigator::instance()->Push(ScreenType::settings);
        Play(1.5s);
    };

    toasts.AddToQueue({ToastType::simple, AnyMap{{"text", "cate_0"}, {"icon", "gem"}}, {}});
    Play(0.6s);
    const Rect above = toast();
    open();
    ASSERT_TRUE(above.Overlaps(title())) << "where the title stands";
    const Rect below = toast();
    EXPECT_FALSE(below.Overlaps(title()));
    EXPECT_LT(below.y, above.y - 200);
    Back();
    Play(1s);
    EXPECT_NEAR(toast().y, above.y, 1) << "back at the top";

    // One that comes while the screen is open rests below from the start.
    Play(2s);
    open();
    toasts.AddToQueue({ToastType::simple, AnyMap{{"text", "cate_1"}, {"icon", "gem"}}, {}});
    Play(0.6s);
    EXPECT_NEAR(toast().y, below.y, 1);
}

struct ToastTouchPlaytest : InEachLanguage<HudPlaytest> {
    static Ref<BaseToast> live() { return ToastManager::instance()->liveToast(); }
    static Rect toast() { return RectOf(live()->node()).worldRect(); }
    static void Offer(const std::string& key) {
        ToastManager::instance()->AddToQueue({ToastType::simple, AnyMap{{"text", key}, {"icon", "gem"}}, {}});
    }

    // The middle of the window, where a toast slides through on its way in and out, brought over the building.
    Vec2 Centre(const MapElement& element) {
        Camera::main()->node().GetInParents<CameraPan>()->Moveto(element.node().position());
        WaitUntilCameraRests(element.node().position());
        return PointOf(element);
    }

    // Taps the point as soon as the toast, on its way, covers it.
    void TapUnderTheToast(Vec2 point, const std::string& when, const std::function<bool()>& moving) {
        WaitUntil(
            "the toast over the point " + when, [&] { return live() && toast().Contains(point) && moving(); }, 2s);
        Shot("toast-over-" + when);
        EXPECT_FALSE(live()->node().Get<GraphicGroup>()->grey) << "in its colours " << when;
        Tap(point);
    }

    void OpenedBy(const std::string& when, const MapElement& element) {
        WaitUntil("the screen of what lies under the toast " + when, [&] {
            const Ref<BaseScreen> shown = Navigator::instance()->Peek();
            return shown && shown->owner.get() == &element;
        });
    }
};

// A toast takes a tap only where it rests. On its way in, aside from a screen that has opened, and out, the tap goes
// to what the player aimed at under it.
TEST_P(ToastTouchPlaytest, ATapGoesThroughAToastThatSlides) {
    Start();
    const MapElement& bakery = Element("bakery");
    const Vec2 middle = Centre(bakery);
    Offer("cate_0");
    TapUnderTheToast(middle, "in", [] { return true; });
    OpenedBy("in", bakery);
    ASSERT_TRUE(BackToMap());
    WaitUntil("the toast gone", [] { return !live(); });

    Tap("HUD/settings");
    const Vec2 music = PointOf("musicRow/music");
    ASSERT_TRUE(BackToMap());
    Offer("cate_1");
    Play(0.6s);
    const float top = toast().y;
    Tap("HUD/settings");
    TapUnderTheToast(music, "aside", [&] { return toast().y < top - 1; });
    WaitUntil("the music off", [] { return !SoundManager::instance()->backgroundMusicEnabled(); });
    ASSERT_TRUE(BackToMap());

    const Vec2 again = Centre(bakery);
    TapUnderTheToast(again, "out", [&] { return toast().y < top - 1; });
    OpenedBy("out", bakery);
}

INSTANTIATE_TEST_SUITE_P(Locales, ToastTouchPlaytest, Languages());

TEST_F(HudPlaytest, TheMoneyCounterEndsOnTheLatestAmount) {
    Start();
    const int money = player().money();
    player().AddMoney(1000, Player::Reason::Unknown);
    player().UpdateMoneyGUI(true);
    Play(0.1s); // into the count
    const int shown = std::stoi(Replace(TextOf("MoneyIndicator"), ",", ""));
    EXPECT_GT(shown, money);
    EXPECT_LT(shown, money + 1000);

    player().AddMoney(-1500, Player::Reason::Unknown);
    player().UpdateMoneyGUI(true);
    WaitUntilTextOf("MoneyIndicator", Format("{0:n0}", money - 500));
}

TEST_F(HudPlaytest, OnlyAGatedIndicatorGoesAtItsHideLevel) {
    Start();
    for (const auto [level, shown] : {std::pair(999, true), std::pair(1000, false)}) {
        player().SetLevel(level);
        TrainingManager::instance()->OnLevelupEnds.Raise();
        EXPECT_EQ(Shows("GemIndicator"), shown) << level;
        EXPECT_TRUE(Shows("MoneyIndicator")) << level;
    }
}

class HudShapes : public HudFixture, public testing::WithParamInterface<std::tuple<int, const char*>> {
protected:
    // So that the gift's button is offered.
    RecordingAds& videos = platform().AddAdsService("TapsellMidationService");
};

TEST_P(HudShapes, NothingOverlapsOrLeavesTheWindow) {
    const auto [width, locale] = GetParam();
    options().width = width;
    options().locale = locale;
    Start();
    videos.LoadVideo();
    WaitFor("HUD/GiftIndicator/button");
    Play(0.5s);
    const Rect window{0, 0, static_cast<float>(width), static_cast<float>(options().height)};
    std::vector<Rect> placed;
    // The buttons on the left side of a wide window too: the caravansary's, the league's, the inbox's, the gift's
    // and the tribe's.
    for (const std::string name :
         {"LevelIndicator", "PopulationIndicator", "StorageIndicator", "MoneyIndicator", "GemIndicator", "settings",
          "menu", "PlayerNameIndicator", "RankIndicator", "CaravansaryIndicator/button", "FendaroIndicator",
          "InboxButton", "GiftIndicator/button", "TribeButton"}) {
        const Rect rect = RectOf(WaitFor("HUD/" + name)).worldRect();
        EXPECT_TRUE(window.Contains(rect.min()) && window.Contains(rect.max()))
            << name << " at " << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
        EXPECT_TRUE(std::ranges::none_of(placed, [&](const Rect& other) { return other.Overlaps(rect); })) << name;
        placed.push_back(rect);
    }
    Shot("hud-" + std::to_string(width));
}

INSTANTIATE_TEST_SUITE_P(FromFourToThreeUpToUltrawide, HudShapes,
                         testing::Values(std::tuple(960, "fa_IR"), std::tuple(1280, "en_US"),
                                         std::tuple(1680, "fa_IR")));

} // namespace

} // namespace marnavo
