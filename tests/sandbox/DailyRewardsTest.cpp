#include "sandbox/SandboxFixture.h"

namespace marnavo::sandbox {
namespace {

using testing::Contains;
using testing::HasSubstr;

// A new player's first reward is due at once; each later one a day after the last was collected, and a claim before
// then is refused and grants nothing.
TEST_F(SandboxTest, TheFirstDailyRewardIsDueAtOnceAndTheNextADayAfterIt) {
    EXPECT_EQ(player.city->dailyRewardIteration, 1);
    const int coins = player.city->money;
    const int gems = player.city->pearl;
    const auto collect = [this] {
        player.Add("OnDailyRewardCollect", {{"datetime", "2026-12-31 10:00:00"}, {"timezone", "UTC"}});
        const int code = player.Fire();
        player.batch = std::make_shared<NetworkEventBatch>();
        player.Load();
        return code;
    };

    EXPECT_EQ(collect(), 200);
    EXPECT_EQ(player.city->money, coins + 100) << "the first day's coins";
    EXPECT_EQ(player.city->dailyRewardIteration, 2);
    EXPECT_EQ(player.city->dailyRewardLastCollected, Now());

    clock.Advance(23h + 59min);
    EXPECT_EQ(collect(), 409);
    EXPECT_THAT(log, Contains(HasSubstr("the day's reward has been collected")));
    EXPECT_EQ(player.city->money, coins + 100);
    EXPECT_EQ(player.city->pearl, gems);
    EXPECT_EQ(player.city->dailyRewardIteration, 2);

    clock.Advance(1min);
    EXPECT_EQ(collect(), 200);
    EXPECT_EQ(player.city->pearl, gems + 2) << "the second day's gems";
    EXPECT_EQ(player.city->dailyRewardIteration, 3);
}

} // namespace
} // namespace marnavo::sandbox
