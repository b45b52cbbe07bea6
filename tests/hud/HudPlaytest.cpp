#include "base/Format.h"
#include "base/Strings.h"
#include "engine/widgets/UiRect.h"
#include "hud/HudFixture.h"
#include "hud/ToastManager.h"
#include "hud/UIController.h"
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
