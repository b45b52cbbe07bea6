/*
 * Checks the tables behind the building menu, the profile settings and the player levels. The
 * first tests feed small XML texts or replies straight into the parsers and need no running game.
 * The MenuDataTest cases start a playtest, because the menu is computed from the rules together
 * with the player's level and building counts. Both the menu and the player are shared instances
 * there, so a change to the counts reaches the menu's items.
 */
#include "core/AppController.h"
#include "core/net/NetworkResult.h"
#include "model/AssetsData.h"
#include "model/MenuData.h"
#include "model/Player.h"
#include "model/ProfileKeyValueManager.h"
#include "net/thrift/ServiceRecords.h"
#include "rules/ScriptEngine.h"
#include "support/PlaytestFixture.h"

namespace marnavo {
namespace {

using testing::ElementsAre;

std::string WithBuildings(const std::string& records) {
    return "<AssetsData><buildings>" + records + "</buildings></AssetsData>";
}

TEST(AssetsData, DerivesSkinsAndFloors) {
    const AssetsData data = AssetsData::Load(WithBuildings(R"(
        <building name="mill" numLevels="8" skins="1,4,8" floorTypes="1,2,5"/>
        <building name="farm" floorTypes="1"/>)"));
    const BuildingsRules& mill = *data.GetBuilding(MapElementType::mill);

    // The list is indexed by level, with -1 for level 0, which does not exist. Skins begin at
    // levels 1, 4 and 8, so levels 1 to 3 have skin 0, levels 4 to 7 skin 1 and level 8 skin 2.
    // Level 9, past the end, keeps the last skin.
    EXPECT_THAT(mill.levels, ElementsAre(-1, 0, 0, 0, 1, 1, 1, 1, 2));
    EXPECT_EQ(mill.GetSkin(9), 2);
    // The floors 1, 2, 5 form a ring: 2 leads to 5 and 5 back to 1. Floor 0 counts as the first,
    // so 2 follows it, and the unlisted 7 gives 0.
    EXPECT_THAT((std::vector{mill.NextFloor(0), mill.NextFloor(2), mill.NextFloor(5), mill.NextFloor(7)}),
                ElementsAre(2, 5, 1, 0));
    EXPECT_TRUE(mill.hasFloor);
    // A single floor type leaves nothing to choose, so it does not count as having floors.
    EXPECT_FALSE(data.GetBuilding(MapElementType::farm)->hasFloor);
    EXPECT_EQ(data.GetBuilding(MapElementType::bakery), nullptr);
}

TEST(AssetsData, RefusesABadRecordButNotBadXml) {
    // An unknown name, the same building twice and a skin level that is not a number are each
    // refused with an exception. Text that is not well-formed XML gives empty data instead.
    for (const char* records : {R"(<building name="castle"/>)", R"(<building name="mill"/><building name="mill"/>)",
                                R"(<building name="mill" skins="1,x"/>)"})
        EXPECT_THROW(AssetsData::Load(WithBuildings(records)), std::invalid_argument) << records;
    EXPECT_TRUE(AssetsData::Load("<Assets").buildings.empty());
}

TEST(ProfileKeyValueManager, OnlyAFilledReplyOfThisSessionReplacesTheMap) {
    ProfileKeyValueManager profile;
    profile.LoadProfileKeyValueDataHandler(StringMap{{"flag.rate", "12abc"}, {"seasonpass.version", "3"}});
    profile.SetPassCurrency(40);
    // Text that only begins with a number counts as 0 here, not as 12, while GetAchievementState
    // throws on the same value.
    EXPECT_EQ(profile.rateUsDone(), 0);
    EXPECT_THROW(profile.GetAchievementState("flag.rate"), std::invalid_argument);

    const auto reply = [&](StringMap values, NetworkResultStatus status) {
        ProfileSettingsData record;
        record.data = std::move(values);
        profile.LoadProfileKeyValueDataHandler(
            NetworkResult{.response = 200, .status = status, .data = record.Write()});
    };
    // Neither an empty map nor a reply for an invalidated session may touch what is held, so the
    // currency of 40 is still there afterwards. The 3 in its key is the seasonpass.version loaded
    // above.
    reply({}, NetworkResultStatus::Ok);
    reply({{"flag.rate", "1"}}, NetworkResultStatus::GameSessionInvalidated);
    EXPECT_EQ(profile.GetSettingsInt("ts.temp.seasonpass3.currency"), 40);
    reply({{"flag.rate", "1"}}, NetworkResultStatus::Ok);
    // The reply replaces the map instead of merging into it: the version and the currency are gone
    // and one entry is left.
    EXPECT_EQ(profile.Settings().size(), 1);
}

using MenuDataTest = PlaytestFixture;

TEST_F(MenuDataTest, AKindThatIsUsedUpSortsLastAndNoLongerCounts) {
    Start();
    Player& player = *Player::instance();
    const int level = player.level();
    MenuData& menu = *MenuData::instance();
    menu.Refresh();
    const int groupNumber = AppController::assetsData().GetBuilding(MapElementType::farm)->menuType;
    // The item is held on its own, since Refresh reorders the list and the front entry is a
    // different building afterwards.
    const auto farm = menu.Find(groupNumber)->items.front();
    ASSERT_EQ(farm->rules.type, MapElementType::farm);
    const int before = menu.Find(groupNumber)->numAvailables;

    menu.AddElement(groupNumber);
    EXPECT_EQ(menu.Find(groupNumber)->numAvailables, before - 1);
    // Far more farms than the rules grant, so the kind is unlocked yet used up, and 0 says that no
    // further level brings another.
    player.buildingCount.Increase(MapElementType::farm, 1000);
    EXPECT_TRUE(farm->unlockedButNotAvailabled());
    EXPECT_EQ(farm->nextAvailabled(), 0);
    menu.Refresh();
    EXPECT_NE(menu.Find(groupNumber)->items.front()->rules.type, MapElementType::farm);
    EXPECT_EQ(player.level(), level);
}

TEST_F(MenuDataTest, EachLevelStartsWhereTheOneBeforeEndsAndUnlocksItsOwnKinds) {
    Start();
    ScriptEngine& rules = *ScriptEngine::instance();
    const Player& player = *Player::instance();
    EXPECT_EQ(rules.GetMinXpForPlayerLevel(1), 0);
    // The player's upper xp bound and the next level's lower bound must be the same number, or xp
    // would fall between two levels.
    EXPECT_EQ(rules.GetMinXpForPlayerLevel(player.level() + 1), player.maxXp());

    const int bakeryLevel = rules.GetBuildingUnlockLevel("bakery");
    EXPECT_EQ(rules.GetAvailableBuildingsInLevel(bakeryLevel).GetOr(MapElementType::bakery), 1);
    EXPECT_FALSE(rules.GetAvailableBuildingsInLevel(bakeryLevel - 1).contains(MapElementType::bakery));
    EXPECT_THAT(rules.GetUnlockProductsInLevel(1), testing::Contains("wheat"));
}

TEST_F(MenuDataTest, LevelsAtTheEndsOfTheRangeGiveAnswersRatherThanOverflow) {
    Start();
    ScriptEngine& rules = *ScriptEngine::instance();
    Player& player = *Player::instance();
    const int level = player.level();
    // At these values a plain level + 1 or level - 1 would leave the range of int. The two calls
    // whose results are dropped only have to return.
    for (const int end : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        player.SetLevel(end);
        EXPECT_GE(rules.GetBuildingAvailabilityLevel(MapElementType::farm), 0) << end;
        (void)rules.GetMinXpForPlayerLevel(end);
        (void)rules.GetAvailableBuildingsInLevel(end);
    }
    player.SetLevel(level);
}

} // namespace
} // namespace marnavo
