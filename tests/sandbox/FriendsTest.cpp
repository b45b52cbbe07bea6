#include "sandbox/features/Features.h"
#include "tests/sandbox/SandboxFixture.h"

namespace marnavo::sandbox {
namespace {

using FriendsTest = SandboxTest;

TEST_F(FriendsTest, TheNeighboursAreADozenStoredCitiesWithNamesToTestWhatANameMayBe) {
    const std::vector<std::int64_t> neighbours = Neighbours(server);
    ASSERT_EQ(neighbours.size(), 12u);
    std::set<int> levels;
    std::set<std::string> names;
    for (const std::int64_t id : neighbours) {
        EXPECT_TRUE(OtherPlayers::IsOne(id));
        City city = server.OpenCity(id);
        const int xp = city.data().xp;
        levels.insert(city.data().level);
        names.insert(city.data().name);
        // Within its level, so that no load levels it up.
        EXPECT_LT(xp, city.Attribute("player", "maxXp").AsInt()) << *city.data().name;
        city.data().level = city.data().level - 1;
        EXPECT_GE(xp, city.Attribute("player", "maxXp").AsInt()) << *city.data().name;
    }
    EXPECT_GE(levels.size(), 10u);
    for (const char* name : {"player-58213", "sunflower", "Sara&Ali=Farm", "شهرزاد", "Sophia"})
        EXPECT_TRUE(names.contains(name)) << name;
    // A sign-up after them still gets the first id of the accounts.
    EXPECT_EQ(player.city->id, 1001);
}

} // namespace
} // namespace marnavo::sandbox
