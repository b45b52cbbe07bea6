/*
 * Plays a building's life through taps and drags: preview, construction, opening, upgrade and
 * clearing, along with the ways in which a preview is refused or dropped. Most checks compare the
 * state on the map with the messages that Sent returns. A Ref turns empty once its building is
 * destroyed, and that is how the tests see that a preview or an obstacle has gone. Changes made
 * through EditLoads show only after the city is loaded again.
 */
#include "engine/widgets/Image.h"
#include "map/CityFixture.h"
#include "net/thrift/CityRecords.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

using enum MapElementType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct BuildingPlaytest : CityFixture {};

std::vector<std::string> KeysOf(const StringMap& parameters) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : parameters)
        keys.push_back(key);
    return keys;
}

TEST_F(BuildingPlaytest, AHouseIsPlacedBuiltOpenedAndUpgraded) {
    StartWithoutCustomers();
    const int people = Player::instance()->population();
    Tap("HUD/menu");
    Tap("residentials");
    Tap("buildings/smallHut");
    WaitFor("construction_Screen");
    const auto home = TileTouchHandler::PREVIEWED_ELEMENT().As<Building>();
    Tap("construction_Screen/rotate");
    DragOnto(*home, 58, 55);
    Shot("preview");
    Skip(60s);
    Tap("construction_Screen/accept");
    // The finish time is in whole seconds and what remains is truncated: 4 when the tap falls between two seconds.
    EXPECT_NEAR(home->constructionRemainingTime(), 5, 1) << "the time spent placing is not cut from the construction";
    Play(2s);
    Shot("construction");

    const StringMap started = Sent("OnCreateStarted").at(0);
    EXPECT_THAT(KeysOf(started), testing::IsSupersetOf({"buildingId", "building", "x", "y", "gems", "cgem"}));
    // The house is dragged by its centre tile but reported by its low corner, so (58, 55) is sent
    // as 57 and 54. The id -1 is a provisional one, given on the game's side.
    EXPECT_EQ(started.at("buildingId") + " " + started.at("x") + " " + started.at("y"), "-1 57 54");
    EXPECT_EQ(started.at("variation"), "1");
    // Turning the house must not be reported under another id. The loop also passes when no such
    // message was sent.
    for (const StringMap& change : Sent("OnUpdateVariation"))
        EXPECT_EQ(change.at("buildingId"), "-1");

    WaitUntil("the house is finished", [&] { return home->state() == BuildingState::opening; });
    TapTile(59, 50);
    Tap(*home);
    Play(0.4s);
    Shot("opened");
    // The tap that opens the finished house brings in its five people.
    EXPECT_EQ(Player::instance()->population(), people + 5);
    Play(3s);

    Tap(*home);
    Tap("residency_Screen/upgrade");
    Tap("confirmRequirements_Popup/accept");
    // The level is already 2 when the upgrade has just been accepted, so it does not tell whether
    // the work is done.
    EXPECT_EQ(home->level(), 2);
    EXPECT_FALSE(home->Upgrade(0)) << "not while it is being raised";
    EXPECT_THAT(Sent("OnCreateFinished"), SizeIs(1));
    EXPECT_THAT(Sent("OnOpen"), SizeIs(1));
    EXPECT_THAT(Sent("OnUpgrade"), SizeIs(1));
    Skip(30s);
    ExpectSameAfterRestart();
}

TEST_F(BuildingPlaytest, RoadsAreLaidInARowUntilThePlayerCancels) {
    StartWithoutCustomers();
    // In a loop, a new preview follows each accepted road, so accept can be tapped again without
    // going back to the menu.
    Preview(dirtBlock, true);
    for (int count = 0; count < 3; ++count) {
        Tap("construction_Screen/accept");
        Play(1s);
    }
    Tap("construction_Screen/cancel");
    WaitUntilGone("construction_Screen");

    std::vector<std::string> ids;
    for (const StringMap& road : Sent("OnCreateStarted"))
        ids.push_back(road.at("buildingId"));
    // Provisional ids count downwards, so several roads laid before any is finished stay distinct.
    EXPECT_THAT(ids, ElementsAre("-1", "-2", "-3"));
    EXPECT_THAT(Sent("OnCreateFinished"), IsEmpty());
    EXPECT_FALSE(Building::PREVIEW_MODE());
    ExpectSameAfterRestart();
}

TEST_F(BuildingPlaytest, APreviewOnTakenTilesIsRefused) {
    StartWithoutCustomers();
    const auto home = Preview(smallHut);
    const Image& tick = *WaitFor("construction_Screen/accept").Get<Image>();
    EXPECT_EQ(tick.color(), (Color{1, 1, 1, 1})) << "it starts on free land";
    // A road already lies on (61, 43), as the check of its type below confirms.
    DragOnto(*home, 61, 43);
    WaitUntil("the tick to look as if it would not take", [&] { return tick.color() != Color{1, 1, 1, 1}; });
    Shot("blocked");
    Tap("construction_Screen/accept");
    // The tap on accept does nothing here: the house stays a preview and nothing is sent.
    EXPECT_EQ(home->state(), BuildingState::preview);
    Tap("construction_Screen/cancel");
    WaitUntil("the preview to go", [&] { return !home; });
    EXPECT_EQ(At(61, 43)->type, fixedBlock);
    EXPECT_THAT(Sent("OnCreateStarted"), IsEmpty());
}

TEST_F(BuildingPlaytest, BackingOutOfBuyingTheMissingMoneyDropsThePreview) {
    StartWithoutCustomers();
    // Taking away exactly what the player has leaves zero, so the hut's price cannot be met.
    Player::instance()->AddMoney(-Player::instance()->money(), Player::Reason::Unknown);
    const auto home = Preview(smallHut);
    Tap("construction_Screen/accept");
    WaitFor("buyRequirements_Popup");
    Play(1s);
    Back();
    WaitUntil("the preview is gone", [&] { return !home; });

    // Another hut must open on a tap again, which shows that the dropped preview no longer holds
    // the map's touches.
    Tap(Element("smallHut"));
    WaitFor("residency_Screen");
}

// The legacy shop hands over to the new one by leaving, which must not count as the player leaving the shop.
TEST_F(BuildingPlaytest, APreviewWaitsWhileThePlayerIsInTheShopForTheGemsThatItLacks) {
    StartWithoutCustomers();
    Player::instance()->AddMoney(-Player::instance()->money(), Player::Reason::Unknown);
    Player::instance()->AddPearl(-Player::instance()->pearl(), Player::Reason::Unknown);
    const auto home = Preview(smallHut);
    Tap("construction_Screen/accept");
    WaitFor("buyRequirements_Popup/accept");
    Play(1s);
    Tap("buyRequirements_Popup/accept");
    WaitFor("new_purchase_Screen/packs");
    Play(1s);
    // Asserted, not merely expected, because the next line reads through home and it would be
    // empty if the preview had been dropped.
    ASSERT_TRUE(home);
    EXPECT_EQ(home->state(), BuildingState::preview);

    Tap("new_purchase_Screen/close");
    WaitUntil("the preview is gone", [&] { return !home; });
    EXPECT_THAT(Sent("OnCreateStarted"), IsEmpty());
}

TEST_F(BuildingPlaytest, APreviewThatTheRulesRefuseIsDropped) {
    StartWithoutCustomers();
    // The rules refuse a debtor, although the hut costs no gems.
    Player::instance()->AddPearl(-1000, Player::Reason::Unknown);
    const auto home = Preview(smallHut);
    Tap("construction_Screen/accept");
    // Checked without waiting: the refusal has to drop the preview within the tap itself.
    EXPECT_FALSE(home);
    EXPECT_FALSE(Building::PREVIEW_MODE());
}

TEST_F(BuildingPlaytest, AFullMapAsksForMoreLand) {
    StartWithoutCustomers();
    // Taking every other column leaves free strips one tile wide, too narrow for a hut of two
    // tiles by two.
    for (TileData& tile : TileManager2::instance()->tiles())
        if (tile.x % 2 == 0)
            tile.type = TileData::Type::busy;
    EXPECT_FALSE(Preview(smallHut));
    WaitForText("There is no room");
    Back();
    WaitUntilGone("confirmList_Popup");
    Tap(Element("smallHut"));
    WaitFor("residency_Screen");
}

TEST_F(BuildingPlaytest, TooFewPeopleLeadToTheSmallestHouse) {
    StartWithoutCustomers();
    Player::instance()->SetPopulation(0);
    EXPECT_FALSE(Preview(textile));
    WaitForText("Upgrade a house");
    Shot("population");
    Tap("confirmList_Popup/buttons/cell#1");
    WaitFor("residency_Screen");
    // The button must open a house's own screen, and the owner shows that it is the small hut's.
    EXPECT_EQ(Navigator::instance()->Peek()->owner, &Element("smallHut"));
}

TEST_F(BuildingPlaytest, ObstaclesAreClearedAndLandIsBought) {
    StartWithoutCustomers();
    for (const auto& [kind, index] : {std::pair("stone", 0), std::pair("extension", 1)}) {
        const Ref<Building> obstacle = &Element<Building>(kind, index);
        // Kept now because the obstacle is destroyed before its tile is looked up.
        const Vec3 place = obstacle->position();
        Tap(*obstacle);
        Tap("obstacle_Screen/upgrade");
        Tap("confirmRequirements_Popup/accept");
        Play(1s);
        Shot("clearing");
        // The wait lets the work run out; the obstacle then still needs the tap below before it
        // goes.
        Skip(125s);
        TapTile(59, 29);
        Tap(*obstacle);
        // Through the whole of its clearing.
        Play(4s);
        EXPECT_FALSE(obstacle);
        EXPECT_TRUE(TileManager2::instance()->IsTileAvailable(TileManager2::instance()->GetTile(place), false));
    }
    EXPECT_THAT(Sent("OnOpen"), SizeIs(2));
    EXPECT_THAT(Sent("OnDestroy"), SizeIs(2));
    ExpectSameAfterRestart();
}

TEST_F(BuildingPlaytest, ANewPlayerIsToldWhatIsLocked) {
    options().settings.Set("skipTraining", "true");
    StartWithoutCustomers();
    // The edit acts on answers to loads, so the city already on the map stays as it is until
    // Restart.
    EditLoads([](LoadData& data) {
        data.level = 1;
        data.xp = 0;
        for (const auto& record : data.decorations)
            if (record->type == static_cast<int>(bridge))
                record->level = 0;
    });
    Restart();
    const Building& club = Element<Building>("club");
    Tap(club);
    WaitForText("5");
    // A locked building answers the tap with its message but must not become selected.
    EXPECT_FALSE(club.selected());
    TapTile(55, 68);
    WaitForText("Repair the bridge");
}

TEST_F(BuildingPlaytest, AnUnknownKindBecomesARoadAndABadRecordAsksForAReload) {
    StartWithoutCustomers();
    EditLoads([](LoadData& data) { data.decorations.push_back(std::make_shared<BuildingData>(9001, 450, 0, 63, 29)); });
    Restart();
    EXPECT_EQ(At(63, 29)->type, fixedBlock);

    AllowError("not found");
    AllowError("The city could not be built");
    // A bakery does not belong among the residents. This call replaces the earlier edit, as the
    // network holds one interceptor at a time.
    EditLoads([](LoadData& data) { data.residents.front()->type = static_cast<int>(bakery); });
    Launch();
    WaitForText("Your city could not be loaded");
    // The interceptor has to go before the button is tapped, or the reload would receive the same
    // bad record again.
    network().intercept = {};
    Tap("Popups/buttons/cell");
    WaitUntilLoaded();
    Tap(Element("smallHut"));
    WaitFor("residency_Screen");
}

} // namespace
} // namespace marnavo
