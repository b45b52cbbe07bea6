#include "core/UserPrefs.h"
#include "core/config/AppConfig.h"
#include "model/Player.h"
#include "platform/storage/Installation.h"
#include "support/SecondGame.h"
#include "tools/playtest/CitySummary.h"
#include "tools/playtest/Playtest.h"

#include <gmock/gmock.h>

namespace marnavo {
namespace {

int Gems() {
    return Player::instance()->pearl();
}

// One account on two devices, the second a program of its own against the same real sandbox, started once the first
// has stopped. The pack that the first bought is there and is not granted again; the pack that the second buys, the
// first shows after it. In real time the daily reward, the quests and the road would wait for days, so
// SecondDevicePlaytest plays those under the test's clock.
TEST(ShopTwoDevicesTest, APackBoughtOnOneDeviceIsOnTheOtherOnceAndTheOthersPackOnTheFirst) {
    const RealServers servers;
    Playtest game(RealClient(servers.address));
    game.Start();
    const int gems = Gems();
    game.Tap("GemIndicator");
    game.Tap("packs/item_0");
    game.Tap("storeSheet_Popup/buy");
    game.WaitUntil("the pack's gems", [&] { return Gems() == gems + 80; });
    game.SendEvents();
    Shot(game, "shop-two-devices-first");
    const std::vector<std::string> first = SummariseCity();
    const std::string key = UserPrefs::ComposeKey(UserPrefs::prefKey::salt, AppConfig::current().connection);
    const std::string credential = game.platform().protectedStore().GetString(key);
    ASSERT_FALSE(credential.empty());
    game.Quit();

    // A new installation, which has been given the account and nothing else.
    const std::string device = servers.folder + "/second-device";
    Installation(device).protectedStore.SetString(key, credential);
    SecondGame second(servers.address, servers.folder, "fa_IR", device);
    second.Play({"summary", "tap GemIndicator", "wait new_purchase_Screen/packs/item_1", "play 0.6",
                 "shot shop-two-devices-second-fa_IR", "tap packs/item_1", "tap storeSheet_Popup/buy",
                 "gone storeSheet_Popup", "play 3", "print", "summary"});
    ASSERT_EQ(second.Finish(), 0) << second.log();
    const auto summaries = second.Summaries();
    ASSERT_EQ(summaries.size(), 2u) << second.log();
    EXPECT_EQ(summaries[0], first) << "as the first device left it";

    game.Start();
    EXPECT_EQ(SummariseCity(), summaries[1]) << "as the second device left it";
    EXPECT_EQ(Gems(), gems + 80 + 500);
    EXPECT_THAT(game.log().messages(Ulvlogger::LogLevel::Error), testing::ElementsAre());
}

} // namespace
} // namespace marnavo
