/*
 * Plays the city's screens by tapping widget paths and buildings, then compares what the player
 * record holds, what the screens show and which events were sent. A test calls Start first; those
 * that build a hut go on through Pick, which leaves a construction_Screen whose owner is the
 * previewed building. Buildings are often held as Ref, which tests false once the building is
 * gone, so a dropped preview or a deletion can be checked. Counters may lag behind the player's
 * figures, so their text is waited for.
 */
#include "base/Format.h"
#include "core/AppController.h"
#include "core/time/TimeManager.h"
#include "engine/widgets/UiRect.h"
#include "hud/HudFixture.h"
#include "hud/indicators/GemIndicator.h"
#include "hud/indicators/MoneyIndicator.h"
#include "model/AssetsData.h"
#include "model/MenuData.h"
#include "net/thrift/CityRecords.h"
#include "sandbox/City.h"
#include "ui/localization/Localization.h"

namespace marnavo {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class CityScreensPlaytest : public HudFixture {};

TEST_F(CityScreensPlaytest, AHouseIsBuiltFinishedWithGemsAndOpened) {
    Start();
    const int money = player().money();
    const int gems = player().pearl();
    const int population = player().population();

    // The preview and the building that stands after the accept are one object, so this Ref serves
    // for the whole test.
    const Ref<Building> hut = Pick("residentials", "hut");
    Tap("construction_Screen/rotate");
    Tap("construction_Screen/accept");
    EXPECT_EQ(hut->state(), BuildingState::underConstruction);
    // The 250 coins go at the accept. The counter is expected to show the same figure at the end,
    // so finishing and opening must cost no more coins.
    EXPECT_EQ(player().money(), money - 250);

    Tap("UnderConstructionProgressBar/finish");
    EXPECT_EQ(player().pearl(), gems) << "the first tap only arms the button";
    // Read between the arming tap and the paying one, so that it is the price the player sees when
    // agreeing to it.
    const int price = std::stoi(TextOf("UnderConstructionProgressBar/price"));
    Tap("UnderConstructionProgressBar/finish");
    EXPECT_EQ(player().pearl(), gems - price);
    // Gems end the work but do not open the house: it stays in opening until the tap on it below.
    EXPECT_EQ(hut->state(), BuildingState::opening);
    EXPECT_FALSE(Shows("UnderConstructionProgressBar"));

    Tap(*hut);
    WaitUntil("the counters to take in the opening", [&] {
        return TextOf("PopulationIndicator") == Format("{0:n0}", population + 8) &&
               TextOf("MoneyIndicator") == Format("{0:n0}", money - 250);
    });
    EXPECT_EQ(player().population(), population + 8);
    EXPECT_EQ(TextOf("PopulationIndicator"), Format("{0:n0}", population + 8));
    EXPECT_EQ(TextOf("MoneyIndicator"), Format("{0:n0}", money - 250));
    EXPECT_EQ(TextOf("GemIndicator"), Format("{0:n0}", gems - price));

    // An ASSERT, because the next line indexes the first event and would read past the end of an
    // empty list.
    ASSERT_THAT(Sent("OnCreateStarted"), SizeIs(1));
    // One tap on rotate was made, and the variation sent must end in 1 to show that the turn
    // reached the event.
    EXPECT_EQ(Sent("OnCreateStarted")[0].at("variation").back(), '1');
    EXPECT_EQ(Sent("OnCreateFinished").at(0).at("gems"), std::to_string(price));
    EXPECT_THAT(Sent("OnOpen"), SizeIs(1));
    ExpectSameAfterRestart();
}

TEST_F(CityScreensPlaytest, EveryWayOutOfAPreviewDropsIt) {
    Start();
    // Cancel button, back key, and another screen opened over the preview. The loop picks a fresh
    // hut for each, so one way out cannot hide a preview left by the one before.
    const std::function<void()> waysOut[] = {
        [this] { Tap("construction_Screen/cancel"); },
        [this] { Back(); },
        [this] { Tap("HUD/settings"); },
    };
    for (const auto& leave : waysOut) {
        const Ref<Building> preview = Pick("residentials", "hut");
        leave();
        // The Ref empties when the building is destroyed, which need not happen in the same frame
        // as the tap.
        WaitUntil("the preview to go", [&] { return !preview; });
        EXPECT_FALSE(Building::PREVIEW_MODE());
        // The ways out end on different screens, settings among them, so the test rules out
        // construction instead of naming one screen.
        EXPECT_NE(shownScreen(), ScreenType::construction);
    }
    EXPECT_THAT(Sent("OnCreateStarted"), IsEmpty());
}

TEST_F(CityScreensPlaytest, TheBackKeyAfterAnAcceptLeavesTheBuildingStanding) {
    Start();
    const Ref<Building> hut = Pick("residentials", "hut");
    // Press, Release and Back follow one another with no Play between them, so the back key comes
    // right after the accept. Were it still taken as leaving the preview, the hut would be dropped
    // and the Ref would be empty below.
    Press(PointOf("construction_Screen/accept"));
    Release();
    Back();
    Play(1s);
    ASSERT_TRUE(hut);
    EXPECT_EQ(hut->state(), BuildingState::underConstruction);
}

TEST_F(CityScreensPlaytest, ATabOfOneCategoryDoesNotBreakAnother) {
    Start();
    Tap("HUD/menu");
    Tap("menu_Screen/decorations");
    // Chooses the second tab. Foods shows no tabs, so an index of 1 carried over from decorations
    // must not keep the bakery from being listed.
    Tap("tabs/item_1");
    WaitFor("buildings/bench");
    Tap("menu_Screen/back");
    Tap("menu_Screen/foods");
    WaitFor("buildings/bakery");
    EXPECT_FALSE(Shows("menu_Screen/tabs"));

    Tap("menu_Screen/close");
    Tap("HUD/menu");
    Tap("menu_Screen/decorations");
    // No tab is tapped this time: after the menu has been closed and opened again, decorations
    // must list the bench by itself.
    WaitFor("buildings/bench");
}

TEST_F(CityScreensPlaytest, AHouseIsUpgradedForTheCostOfItsPresentLevel) {
    Start();
    const int money = player().money();
    Building& house = Element<Building>("smallHut");
    Tap(house);
    // The house starts at level 3, and the 300 coins checked below are what the step from 3 to 4
    // takes.
    EXPECT_THAT(TextOf("residency_Screen"), HasSubstr("level 3 to 4"));
    Tap("residency_Screen/upgrade");
    Tap("confirmRequirements_Popup/accept");
    // The level is already 4 before the 120 seconds below are skipped, so the cost and the event
    // are checked here, ahead of that time.
    WaitUntil("the upgrade", [&] { return house.level() == 4; });
    EXPECT_EQ(player().money(), money - 300);
    EXPECT_THAT(Sent("OnUpgrade"), SizeIs(1));
    Skip(120s);
    Tap(house);
    Play(1s);
    ExpectSameAfterRestart();
}

// After a pause the queue numbers no event until the server has told the time again, which here takes seconds. The
// server dates the work by its event, so that event must carry the time at which the player started it: with the
// time of its numbering, the server's finish came later, and a skip at a step of the price cost it a gem more than
// the player was asked.
TEST_F(CityScreensPlaytest, WorkStartedWhileTheClockIsCheckedEndsForTheServerWhenItDoesForThePlayer) {
    // Both kinds of work give back the building they started, so the loop can put them through the
    // same checks.
    const std::pair<const char*, std::function<Ref<Building>()>> starts[] = {
        {"a construction",
         [this] {
             const Ref<Building> hut = Pick("residentials", "hut");
             Tap("construction_Screen/rotate");
             Tap("construction_Screen/accept");
             return hut;
         }},
        {"an upgrade",
         [this] {
             Building& house = Element<Building>("smallHouse");
             Tap(house);
             Tap("residency_Screen/upgrade");
             Tap("confirmRequirements_Popup/accept");
             return Ref<Building>(&house);
         }},
    };
    for (const auto& [what, start] : starts) {
        SCOPED_TRACE(what);
        Start();
        // The customers would take the tap on the house.
        World::current().FindByName("Customers")->SetActive(false);
        // The order matters. The pause comes before the start, so the work begins while the answer
        // to the time request is held back for 4 seconds. EndClockCheck then plays 5 seconds,
        // lifts the delay and sends the events; the server is asked about the building after that.
        PauseAndResumeWithASlowClockCheck();
        const Ref<Building> building = start();
        ASSERT_EQ(building->state(), BuildingState::underConstruction);
        // Taken before the clock's answer arrives, so it is the finish the player was first shown.
        // A shift on either side afterwards would make the comparison with the server fail.
        const int finish = building->buildingData->finishTime;
        EndClockCheck();
        // The city stays in a local because onServer is a pointer got from it and is read further
        // down.
        const sandbox::City city = server().OpenCity(player().id());
        const BuildingData* onServer = city.FindBuilding(building->id);
        ASSERT_NE(onServer, nullptr);
        EXPECT_EQ(*onServer->finishTime, finish);

        // The first second of a lower price, where a finish a second later would ask a gem more.
        const int total = building->constructionTime();
        const auto price = [&](int remaining) { return TimeManager::CalculateTimeToGem(total, remaining, true); };
        // Walks down to the longest remaining time that is cheaper than one second more. If 61
        // seconds cost 3 gems and 60 cost 2, a start at 99 passes over the equal prices and stops
        // at 60, since price(60) differs from price(61). With no such edge the step reaches 0 and
        // the assertion ends the test.
        int step = building->constructionRemainingTime() - 1;
        while (step > 0 && price(step) == price(step + 1))
            --step;
        ASSERT_GT(step, 0);
        Skip(Seconds(building->constructionRemainingTime() - step));
        // The second must be exact: one more would lie on the dearer side of the edge, and the
        // test would prove nothing about it.
        ASSERT_EQ(building->constructionRemainingTime(), step);
        // The bar may still be up from the start of the work, so the building is tapped only when
        // it is not.
        if (!Shows("UnderConstructionProgressBar"))
            Tap(*building);
        WaitFor("UnderConstructionProgressBar/finish");
        Tap("UnderConstructionProgressBar/finish");
        // With a price the first tap just arms the button and a second one pays. At a price of
        // zero a single tap finishes the work.
        if (price(step) > 0)
            Tap("UnderConstructionProgressBar/finish");
        EXPECT_EQ(building->state(), BuildingState::opening);
        const auto finished = Sent("OnCreateFinished");
        ASSERT_FALSE(finished.empty());
        EXPECT_EQ(finished.back().at("buildingId"), ToString(building->id));
        EXPECT_EQ(finished.back().at("gems"), ToString(price(step)));
        Quit();
    }
}

TEST_F(CityScreensPlaytest, ARefusedUpgradeIsNotCelebrated) {
    Start();
    Building& tree = Element<Building>("tree");
    Tap(tree);
    Tap("obstacle_Screen/upgrade");
    // The point is taken while the popup still offers the upgrade, so the tap lands on the button
    // even if raising the level changes what is shown.
    const Vec2 accept = PointOf("confirmRequirements_Popup/accept");
    tree.SetLevel(1); // The rules allow no level above this.
    Tap(accept);
    Play(1s);
    EXPECT_EQ(shownScreen(), ScreenType::obstacle);
    EXPECT_THAT(Sent("OnUpgrade"), IsEmpty());
}

TEST_F(CityScreensPlaytest, ADecorationBoughtWithGemsIsDeletedOnlyAfterAQuestion) {
    Start();
    // Creates the preview directly, without going through the menu. As with Pick, the new building
    // is the owner of the screen on top.
    SceneManager::instance()->CreateBuilding(
        MenuData::GetMenuItem(*AppController::assetsData().GetBuilding(MapElementType::goldenGoat)), false);
    const Ref<Building> goat = Navigator::instance()->Peek()->owner.As<Building>();
    Tap("construction_Screen/accept");
    WaitUntilGone("construction_Screen");

    // Holding the finger on a standing building, unlike tapping it, leads to the edit mode and its
    // delete button.
    Hold(PointOf(*goat));
    Tap("editmode_Screen/delete");
    Tap("simpleConfirm_Popup/cancel");
    WaitUntilGone("simpleConfirm_Popup");
    ASSERT_TRUE(goat);
    // The HUD's menu button is still hidden, which shows that a cancelled question leaves the
    // player in the edit mode.
    EXPECT_FALSE(Shows("HUD/menu"));

    Tap("editmode_Screen/delete");
    Tap("simpleConfirm_Popup/accept");
    // Deleting takes away the delete button but not the edit mode, which has to be accepted before
    // the HUD returns.
    WaitUntilGone("editmode_Screen/delete");
    EXPECT_FALSE(goat);
    Tap("editmode_Screen/accept");
    WaitFor("HUD/menu");
    EXPECT_THAT(Sent("OnDestroy"), SizeIs(1));
}

TEST_F(CityScreensPlaytest, TheArrowsGoRoundTheHousesAndTheInfoButtonOpensTheKindsPage) {
    Start();
    Building& first = Element<Building>("smallHut");
    Tap(first);
    Tap("residency_Screen/next");
    // Kept as a Ref to the owner, because the arrow changes which building the panel on top
    // belongs to.
    const Ref<MapElement> second = Navigator::instance()->Peek()->owner;
    EXPECT_NE(second, &first);
    EXPECT_FALSE(first.selected());
    Tap("residency_Screen/previous");
    EXPECT_EQ(Navigator::instance()->Peek()->owner, &first);

    Tap("residency_Screen/info");
    WaitForText("A modest shelter");
    Back();
    WaitFor("residency_Screen");
    EXPECT_EQ(shownScreen(), ScreenType::residency) << "closing the page goes back to the panel it replaced";
    EXPECT_EQ(Navigator::instance()->Peek()->owner, &first);
}

struct LocaleCityScreensPlaytest : InEachLanguage<CityScreensPlaytest> {};

// The build menu's own coins and gems take the place of the HUD's while it is open, and its cards write a cost as
// the counters write the coins.
TEST_P(LocaleCityScreensPlaytest, TheBuildMenuShowsOneRowOfCountersAndWritesItsCostsAsTheyDo) {
    Start();
    const std::string coins = TextOf("HUD/MoneyIndicator");
    // A figure without a separator would look the same however it was written, so matching texts
    // would prove little about the format.
    ASSERT_THAT(coins, HasSubstr(",")) << "a city rich enough for a grouped figure";
    Tap("HUD/menu");
    WaitFor("menu_Screen/wallet");
    EXPECT_TRUE(MoneyIndicator::instance()->covered());
    EXPECT_TRUE(GemIndicator::instance()->covered());
    EXPECT_EQ(TextOf("menu_Screen/wallet/ScreenMoneyIndicator"), coins);
    // In the HUD's places, and with nothing of the menu over the HUD's other panels.
    Play(1s);
    // Waits for the widget before measuring it, so a path that is slow to appear is not read too
    // early.
    const auto place = [&](const std::string& path) { return RectOf(WaitFor(path)).worldRect(); };
    for (const std::string counter : {"ScreenMoneyIndicator", "ScreenGemIndicator"}) {
        const Rect own = place("menu_Screen/wallet/" + counter);
        // Taking off the prefix pairs the two counters: ScreenMoneyIndicator in the wallet is
        // compared with HUD/MoneyIndicator, and their corners may differ by at most 1.
        const Rect hud = place("HUD/" + counter.substr(std::string("Screen").size()));
        EXPECT_NEAR(own.x, hud.x, 1) << counter;
        EXPECT_NEAR(own.y, hud.y, 1) << counter;
    }
    for (const std::string panel : {"HUD/identity", "HUD/counters"})
        for (const std::string part : {"menu_Screen/content", "menu_Screen/content/ribbon"})
            EXPECT_FALSE(place(part).Overlaps(place(panel))) << part << " over " << panel;
    Shot("build-menu");

    Tap("menu_Screen/residentials");
    WaitFor("buildings/house");
    Play(0.5s);
    // The expected text comes from the localization and not from a literal, so the check follows
    // the language of the run.
    EXPECT_EQ(TextOf("buildings/house/price/amount"), Localization::GetIntegralNumber(2500));
    Shot("build-menu-houses");

    Tap("menu_Screen/close");
    // The HUD's counters are uncovered as the menu leaves, so the flags are read once it has gone.
    WaitUntilGone("menu_Screen");
    EXPECT_FALSE(MoneyIndicator::instance()->covered());
    EXPECT_FALSE(GemIndicator::instance()->covered());
}

// The TEST_P above runs through this line, once for each value that Languages() gives.
INSTANTIATE_TEST_SUITE_P(Locales, LocaleCityScreensPlaytest, Languages());

} // namespace

} // namespace marnavo
