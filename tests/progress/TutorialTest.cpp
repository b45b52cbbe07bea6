/*
 * Plays the tutorial as a newcomer would, and checks the player, the town and the view it leads
 * to. PlayUpTo repeats rounds until the wanted step is reached. A round plays 1.2 s and then
 * either runs the test's hook for a new step or calls DoWhatIsAsked, which reads the screen and
 * makes one suitable move by touch or key. The suites with parameters repeat parts of the tutorial
 * in each language and in windows of several shapes.
 */
#include "base/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/World.h"
#include "engine/widgets/UiRect.h"
#include "hud/factory/BaseFactoryScreen.h"
#include "map/SceneManager.h"
#include "map/balloons/OrderBalloon.h"
#include "map/buildings/Factory2.h"
#include "map/camera/CameraPan.h"
#include "map/decorators/BodyDecorator.h"
#include "map/walkers/Character.h"
#include "model/Order.h"
#include "model/Player.h"
#include "model/Producer.h"
#include "progress/training/TrainingManager.h"
#include "support/LessonFixture.h"
#include "tools/playtest/Screen.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"
#include "ui/tutor/Arrows.h"
#include "ui/tutor/TrainingFocusListener.h"

namespace marnavo {
namespace {

// The full runs stop here. PlayUpTo returns as soon as this step is reached, without carrying it
// out.
constexpr char lastStep[] = "wait_level_up_2to3";

// A newcomer, who touches what the arrows point at and does what the banner says.
class TutorialTest : public LessonFixture {
protected:
    // Null both when there is no arrow and when the arrow has no target, so the caller goes on to
    // the next thing to try in either case.
    static Ref<TrainingFocusListener> PointedAt() {
        const auto arrow = World::current().root().GetInChildren<BaseArrow>();
        return arrow ? arrow->arrowListener() : nullptr;
    }

    // A target within a map element is touched by tapping that element, and another one at a point
    // where its node can be touched. If there is no such point yet, nothing is tapped, and a later
    // round tries again.
    void FollowArrow(TrainingFocusListener& target) {
        if (const auto element = target.node().GetInParents<MapElement>())
            Tap(*element);
        else if (const auto point = screen::TouchPoint(target.node()))
            Tap(*point);
    }

    // Drags whatever the open screen offers, seed or sickle, onto its building.
    void UseTheScreen() {
        // Needs a factory screen on top of the navigator, which DoWhatIsAsked has made sure of
        // before it calls this.
        const auto factory = Navigator::instance()->Peek().As<BaseFactoryScreen>()->factory();
        // A building that is ready gets the tool that harvests it, and in another state the first
        // of its products.
        const auto offered = factory->workingState() == FactoryProductState::ready ? Product::GetTool(factory->type)
                                                                                   : factory->allProducts().front();
        // The building stands in the town but the drag happens on the screen, so its position goes
        // through the camera first.
        const Vec2 building = Camera::main()->WorldToScreen(factory->position()).xy();
        Drag(PointOf("products/" + offered->name), building);
    }

    // Looks for a ready building before a waiting one, so that goods are collected before new ones
    // are started. With neither, nothing is tapped, and the next round of play tries again.
    void Tend(MapElementType kind) {
        const auto factories = SceneManager::instance()->mapElements.GetAll<Factory2>(kind);
        for (const auto state : {FactoryProductState::ready, FactoryProductState::wait})
            for (const auto& factory : factories)
                if (factory->workingState() == state)
                    return Tap(*factory);
    }

    void ServeACustomer() {
        // Taps the first waiting customer whose order is feasible and returns, so one call serves
        // one customer at most.
        for (const auto& element : SceneManager::instance()->mapElements.all())
            if (const auto customer = element.As<CustomerCharacter>();
                customer && customer->order && customer->isWaitingToBeServed() && customer->order->feasible()) {
                Tap(*customer);
                return Tap("order_Screen/fill");
            }
        // With nobody to serve, goods are made instead: with no egg or one in the storage the hens
        // are tended, and from two on the field.
        Tend(Player::instance()->storage.Count(ResourceType::egg) < 2 ? MapElementType::hen : MapElementType::farm);
    }

    void WorkOn(const std::string& task) {
        // The step's name decides, and a task not named here is taken for work on the farm.
        if (task == "task_open_residency")
            Tap(*SceneManager::instance()->mapElements.GetAll(MapElementType::smallHut).back());
        else if (task == "task_produce_egg")
            Tend(MapElementType::hen);
        else if (task == "task_levelup_first")
            ServeACustomer();
        else
            Tend(MapElementType::farm);
    }

    // Takes one branch a call, and the order of the checks matters. Popups are answered first,
    // because they would catch a tap meant for what lies under them, then comes an open factory
    // screen and then an arrow. The banner's task is last, for when nothing more exact is shown.
    // If nothing fits, the call does nothing and the next round looks again.
    void DoWhatIsAsked() {
        if (Shows("levelup_Popup"))
            Tap("levelup_Popup/ok");
        else if (Shows("mentor_Popup"))
            Tap("mentor_Popup/dismiss");
        else if (Shows("wheatTraining_Popup"))
            Tap("wheatTraining_Popup/confirm");
        else if (Shows("eggTraining_Popup"))
            Tap("eggTraining_Popup/confirm");
        else if (Shows("userPass_Popup"))
            NameTheCity();
        else if (Shows("factorysingle_Screen"))
            UseTheScreen();
        else if (const auto target = PointedAt())
            FollowArrow(*target);
        else if (Shows("TasksOverlay_Group/task"))
            WorkOn(TutorStep());
    }

    // As one does at a keyboard: Enter ends the name and answers the popup.
    void NameTheCity() {
        Tap("userPass_Popup/cityName");
        Type("Shiraz");
        PressKey(Key::enter);
        WaitUntilGone("userPass_Popup");
    }

    // `atNewStep` runs once for each step, when it first comes up.
    void PlayUpTo(const std::string& goal, const std::function<void(const std::string&)>& atNewStep = {}) {
        std::set<std::string> seen;
        // The limit of 150 rounds turns a step that no move can finish into a failure that names
        // the step and describes the screen, instead of a loop without end.
        for (int moves = 0; TutorStep() != goal; ++moves) {
            if (moves == 150)
                throw PlaytestFailure("The tutorial is stuck at " + TutorStep() + ". On the screen:\n" +
                                      screen::Describe());
            Play(1.2s);
            // For a new step the hook takes the place of the move, so it sees the step before
            // anything has been done for it. The name is remembered before the hook runs, and so a
            // hook that restarts the game does so once for each step.
            if (atNewStep && seen.insert(TutorStep()).second)
                atNewStep(TutorStep());
            else
                DoWhatIsAsked();
        }
        // Gives what the last move set going a moment to settle before the test looks at it.
        Play(1s);
    }

    void StartWithAFirstOrderWorth(int xp) {
        StartWith([xp](sandbox::City& city) { city.data().orders.front()->xp = xp; });
    }

    // The flag and the empty list of popups are not enough, as something else could still catch
    // the touches, so the menu is opened with a real tap. It is closed again, which leaves the
    // game ready for further checks.
    void ExpectAFreePlayer() {
        EXPECT_FALSE(TrainingManager::IsInputLocked());
        EXPECT_THAT(PopupManager::instance()->openPopups(), testing::IsEmpty());
        Tap("menu");
        WaitFor("menu_Screen");
        Back();
        WaitUntilGone("menu_Screen");
    }
};

TEST_F(TutorialTest, LeadsANewcomerToTheSecondLevel) {
    Start();
    const int gems = Player::instance()->pearl();
    PlayUpTo(lastStep, [&](const std::string& step) {
        // One more second on top of the round's 1.2 s, so that the step's popup or arrow has come
        // to rest in the picture.
        Play(1s);
        Shot("tutorial-" + step);
    });

    EXPECT_EQ(Player::instance()->level(), 2);
    EXPECT_EQ(Player::instance()->playerName(), "Shiraz");
    EXPECT_EQ(Player::instance()->pearl(), gems + 3 + 5) << "the level's reward and the mentor's gift";
    ExpectAFreePlayer();
    ExpectSameAfterRestart();
    EXPECT_EQ(TutorStep(), lastStep);
}

// The banner lies under the interface, and a screen or a popup over it would cover a part of it.
TEST_F(TutorialTest, TheTaskBannerStandsAsideWhileAScreenOrAPopupIsOpen) {
    options().locale = "fa_IR";
    Start();
    PlayUpTo("task_levelup_first");
    WaitFor("TasksOverlay_Group/task");
    const auto elements = SceneManager::instance()->mapElements.all();
    // Unlike ServeACustomer, this accepts an order that cannot be filled yet, because the order
    // screen only has to open.
    const auto customer = std::ranges::find_if(elements, [](const Ref<MapElement>& element) {
        const auto customer = element.As<CustomerCharacter>();
        return customer && customer->order && customer->isWaitingToBeServed();
    });
    ASSERT_NE(customer, elements.end());
    Tap(**customer);
    WaitFor("order_Screen/fill");
    Play(0.5s);
    EXPECT_FALSE(Shows("TasksOverlay_Group/task")) << "the order screen and its customer's words lie over the banner";
    Shot("task-banner-order");
    Back();
    WaitUntilGone("order_Screen");
    WaitFor("TasksOverlay_Group/task");

    PopupManager::instance()->Add(PopupType::simpleConfirm, AnyMap{{"message", "sure"}});
    Play(0.5s);
    EXPECT_FALSE(Shows("TasksOverlay_Group/task"));
    Back();
    WaitFor("TasksOverlay_Group/task");
    Shot("task-banner-back");
}

TEST_F(TutorialTest, TwoLevelsAtOnceAreTheSameOnTheSandbox) {
    // An order worth 50 experience takes the player past level 2 to level 3 at once, so the
    // rewards of both levels have to be added up in the same way on both sides.
    StartWithAFirstOrderWorth(50);
    PlayUpTo("point_build_menu");
    EXPECT_EQ(Player::instance()->level(), 3);
    EXPECT_EQ(Player::instance()->money(), 500 + 30 + 100 + 250);
    EXPECT_EQ(TextOf("LevelIndicator"), "3");
    ExpectSameAfterRestart();
}

TEST_F(TutorialTest, ALevelEarnedDuringATaskIsTheSameOnTheSandbox) {
    // The first of the three wheat of the last harvest completes the level.
    StartWithAFirstOrderWorth(7);
    PlayUpTo("task_levelup_first");
    EXPECT_EQ(Player::instance()->level(), 2);
    ExpectSameAfterRestart();
}

TEST_F(TutorialTest, SurvivesARestartAtEveryStep) {
    Start();
    // The restart comes before any move is made for the step, so each step has to be resumed from
    // what was stored up to then.
    PlayUpTo(lastStep, [&](const std::string&) { Restart(); });
    // The same sum as in the first test, with the gems at the start written out: 33 in all. A lost
    // reward would leave fewer, and one given twice more.
    EXPECT_EQ(Player::instance()->pearl(), 25 + 3 + 5) << "no reward is lost or given twice";
    ExpectAFreePlayer();
}

TEST_F(TutorialTest, SurvivesStrayTapsAndTheBackKey) {
    options().locale = "fa_IR";
    Start();
    PlayUpTo(lastStep, [&](const std::string&) {
        // Steps that leave the input free are passed over, since stray taps would rightly open
        // screens there.
        if (!TrainingManager::IsInputLocked())
            return;
        Back();
        // Twelve points, four across and three down, reach close to the edges of the window. The
        // lock is asked about again before each tap, because an earlier one may have ended the
        // step, and the next would then act on the town like any other.
        for (const float x : {0.04f, 0.3f, 0.7f, 0.96f})
            for (const float y : {0.07f, 0.5f, 0.93f})
                if (TrainingManager::IsInputLocked())
                    Tap(Vec2{x * options().width, y * options().height});
    });
    ExpectAFreePlayer();
}

// The first building, from the menu to its opening, in each language. Its countdown, its panel, the coins it costs
// and the ground change under the HUD from frame to frame: in a real window (MARNAVO_WINDOW) each frame must show what
// the same frame drawn whole shows.
class FirstBuilding : public InEachLanguage<TutorialTest> {};

TEST_P(FirstBuilding, IsBuiltAndOpenedAsTheTutorialAsks) {
    Start();
    const int population = Player::instance()->population();
    PlayUpTo("task_open_residency");
    Play(1s);
    Shot("first-building-under-way");
    const auto& cottages = SceneManager::instance()->mapElements.GetAll(MapElementType::smallHut);
    ASSERT_FALSE(cottages.empty());
    // On the way to this step the cottage is finished and WorkOn taps it, which opens it and lets
    // its people in.
    PlayUpTo("name_city_dialog");
    Shot("first-building-opened");
    EXPECT_GT(Player::instance()->population(), population) << "the cottage's people have moved in";
}

INSTANTIATE_TEST_SUITE_P(Locales, FirstBuilding, Languages());

// The tutorial in a window of the parameter's width and height, in its language.
class TutorialInAWindow : public TutorialTest, public testing::WithParamInterface<std::tuple<int, int, const char*>> {
protected:
    // Starts the game in that window and gives its width and height.
    std::pair<int, int> StartInTheWindow() {
        // These must be in the options before Start, which launches the game with them.
        const auto [width, height, locale] = GetParam();
        options().width = width;
        options().height = height;
        options().locale = locale;
        Start();
        return {width, height};
    }
};

// The balloon that the tutorial asks the player to tap stands in the open, whatever the window's shape.
class TutorialShapes : public TutorialInAWindow {};

TEST_P(TutorialShapes, TheFirstOrderBalloonIsInFullView) {
    const auto [width, height] = StartInTheWindow();
    PlayUpTo("point_delivery_first");
    Play(2s);
    Shot(Format("tutorial-first-order-{0}x{1}", width, height));

    const auto arrow = World::current().root().GetInChildren<BaseArrow>();
    ASSERT_TRUE(arrow && arrow->arrowListener()) << "no arrow at the first order";
    const auto balloon = arrow->arrowListener()->node().Get<OrderBalloon>();
    ASSERT_TRUE(balloon) << "the arrow points elsewhere than at the order balloon";
    // The balloon and the arrow over it, as drawn.
    std::optional<Rect> shown;
    for (const Node* part : {&balloon->background->node(), &arrow->node()})
        for (const auto& sprite : part->GetAllInChildren<WorldSprite>()) {
            // The sprite's own bounds are carried through its place and the camera to the screen,
            // so that they can be compared with the window and the HUD.
            const Rect drawn = sprite->Place(Camera::main()->projection()).MapBounds(sprite->bounds());
            // Starts from the first sprite and grows to the smallest rectangle around them all.
            // Sprites from (100, 50) to (180, 120) and from (150, 30) to (200, 90) give one from
            // (100, 30) to (200, 120).
            shown =
                !shown
                    ? drawn
                    : Rect::Between({std::min(shown->x, drawn.x), std::min(shown->y, drawn.y)},
                                    {std::max(shown->max().x, drawn.max().x), std::max(shown->max().y, drawn.max().y)});
        }
    // Without a single sprite there would be no rectangle, and the checks below would have nothing
    // to measure.
    ASSERT_TRUE(shown);
    const Rect window{0, 0, static_cast<float>(width), static_cast<float>(height)};
    // Two opposite corners are enough: if both lie in the window, so does all that is between
    // them.
    EXPECT_TRUE(window.Contains(shown->min()) && window.Contains(shown->max())) << "the balloon leaves the window";
    for (const std::string name : {"LevelIndicator", "PopulationIndicator", "StorageIndicator", "MoneyIndicator",
                                   "GemIndicator", "settings", "menu"})
        EXPECT_FALSE(RectOf(WaitFor("HUD/" + name)).worldRect().Overlaps(*shown)) << "the balloon lies under " << name;
}

// The sizes are 4:3, 16:9 and 21:9, the middle one in both languages because the texts of the HUD
// differ in width.
INSTANTIATE_TEST_SUITE_P(FromFourToThreeUpToUltrawide, TutorialShapes,
                         testing::Values(std::tuple(1024, 768, "fa_IR"), std::tuple(1280, 720, "fa_IR"),
                                         std::tuple(1280, 720, "en_US"), std::tuple(1680, 720, "fa_IR")));

// The first cottage is put where the player sees it, also when the steps before have left the view on the town
// hall, behind which the nearest free ground lies.
class FirstCottageShapes : public TutorialInAWindow {
protected:
    // On the screen, around the body as drawn.
    static std::optional<Rect> Drawn(const MapElement& element) {
        // Empty for an element without a body or whose body has no animation. The loop below skips
        // such an element, while for the cottage itself it fails the test.
        const auto body = element.node().GetInChildren<BodyDecorator>();
        if (!body || !body->skeletonAnimation)
            return std::nullopt;
        const Drawable& picture = *body->skeletonAnimation;
        return picture.Place(Camera::main()->projection()).MapBounds(picture.bounds());
    }
};

TEST_P(FirstCottageShapes, TheFirstCottageStandsInSight) {
    const auto [width, height] = StartInTheWindow();
    PlayUpTo("point_building_button_smallHut");
    const auto& elements = SceneManager::instance()->mapElements;
    const Ref<MapElement> hall = elements.GetAll(MapElementType::townHall).front();
    // The view is moved by hand, because the steps played so far may have left it elsewhere and
    // the test needs the town hall in front of the player.
    Camera::main()->node().GetInParents<CameraPan>()->Moveto(hall->position());
    Play(2s);
    // Stops where the cottage has been placed and awaits its confirmation, so it already stands in
    // the town and can be measured.
    PlayUpTo("point_confirm_building_first");
    Play(1s);
    Shot(Format("tutorial-first-cottage-{0}x{1}", width, height));

    // The cottage as drawn, and how much of it the pictures of the buildings in front of it cover.
    const Ref<MapElement> cottage = elements.GetAll(MapElementType::smallHut).back();
    const std::optional<Rect> drawn = Drawn(*cottage);
    ASSERT_TRUE(drawn);
    // The greater x - z, the further in front an element stands: one at x 5 and z 2 has 3 and
    // comes before one at x 2 and z 1, which has 1.
    const auto depth = [](const MapElement& element) { return element.position().x - element.position().z; };
    for (const Ref<MapElement>& element : elements.all()) {
        const std::optional<Rect> other = Drawn(*element);
        // The cottage itself, elements without a picture and those behind or level with it cannot
        // hide it. The family of blocks is left out as well.
        if (element == cottage || !other || depth(*element) <= depth(*cottage) ||
            SceneManager::GetBuildingFamily(element->type) == BuildingFamily::blocks)
            continue;
        // The overlap on an axis is the lesser far edge less the greater near edge, and it is
        // negative when the two pictures lie apart.
        const float width = std::min(drawn->max().x, other->max().x) - std::max(drawn->x, other->x);
        const float height = std::min(drawn->max().y, other->max().y) - std::max(drawn->y, other->y);
        // Each side is held at zero or more, or two negative ones would multiply to a positive
        // area. On a cottage of 100 by 80, an overlap of 40 by 30 is 1200 of 8000, a share of
        // 0.15. Each element is measured alone, and the shares are not added up.
        const float share = std::max(width, 0.0f) * std::max(height, 0.0f) / (drawn->width * drawn->height);
        EXPECT_LT(share, 0.25f) << EnumName(element->type) << " stands in front of the cottage";
    }
}

INSTANTIATE_TEST_SUITE_P(FourToThreeAndWide, FirstCottageShapes,
                         testing::Values(std::tuple(1024, 768, "en_US"), std::tuple(1280, 720, "fa_IR")));

} // namespace
} // namespace marnavo
