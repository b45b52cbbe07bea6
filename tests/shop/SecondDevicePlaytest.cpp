#include "base/Strings.h"
#include "core/UserPrefs.h"
#include "core/config/AppConfig.h"
#include "progress/piggybank/PiggyBankController.h"
#include "shop/SeasonPassFixture.h"
#include "tools/playtest/CitySummary.h"

namespace marnavo {
namespace {

using BankState = PiggyBankController::State;

// One account on two devices, used one after the other, as by a player who changes phones. The second device holds
// the account's credential and nothing else of the first's: what it shows comes from the server alone.
class SecondDevicePlaytest : public SeasonPassPlaytest {
protected:
    static int gems() { return player().pearl(); }
    static int coins() { return player().money(); }
    static BankState bank() { return PiggyBankController::instance()->currentState(); }

    // The other device, in its language, signs in to the same account.
    void ChangeDevice(const std::string& locale) {
        const std::string key = UserPrefs::ComposeKey(UserPrefs::prefKey::salt, AppConfig::current().connection);
        const std::string credential = platform().protectedStore().GetString(key);
        ASSERT_FALSE(credential.empty());
        SendEvents();
        Quit();
        second.emplace();
        second->protectedStore().SetString(key, credential);
        second->device().locale = locale;
        options().locale = locale;
        Start();
    }

    // The first device serves again once the other is gone.
    void BackToTheFirstDevice() {
        SendEvents();
        Quit();
        second.reset();
        options().locale = "en_US";
        Start();
    }

    // The player takes part in the season, has baked the bread of its quest, and has nearly filled the bank.
    void Prepare() {
        Start();
        EditCity([](sandbox::City& city) {
            TakePartInTheSeason(city);
            for (const auto& [key, value] : {std::pair{"sandbox.quests.2.bakeBread.progress", "3"},
                                             {"sandbox.piggybank.amount", "760"},
                                             {"sandbox.piggybank.state", "filling"}})
                city.profile().Set(key, value);
        });
        Quit();
    }

    void OpenShop(int tab) {
        Tap("GemIndicator");
        WaitFor("new_purchase_Screen/packs/item_0");
        Tap("new_purchase_Screen/tabs/item_" + std::to_string(tab));
        Play(0.6s);
    }
    void CloseShop() {
        Tap("new_purchase_Screen/close");
        WaitUntilGone("new_purchase_Screen");
    }
    void BuyOnTheSheet() {
        WaitFor("storeSheet_Popup/buy");
        Tap("storeSheet_Popup/buy");
        WaitUntilGone("storeSheet_Popup");
    }

    RecordingAds& ads = platform().AddAdsService("TapsellMidationService");
    std::optional<RecordingPlatform> second;
};

// The first device collects the day's reward, buys a gem pack, watches a gift video, collects a quest, claims the
// road's first free reward, and fills and buys the piggy bank. The second shows each as done and grants none of them
// again; a pack that it buys is what the first then shows.
TEST_F(SecondDevicePlaytest, WhatOneDeviceBoughtAndCollectedTheOtherShowsAndGrantsNoMore) {
    Prepare();
    Skip(24h);
    Start();

    // The day's reward, to which the start leads.
    WaitFor("new_purchase_Screen/day1/collect");
    int had = coins();
    Tap("new_purchase_Screen/day1/collect");
    WaitUntilGone("new_purchase_Screen");
    WaitUntil("the day's coins", [&] { return coins() == had + 100; });

    had = gems();
    Tap("GemIndicator");
    Tap("packs/item_0");
    BuyOnTheSheet();
    WaitUntil("the pack's gems", [&] { return gems() == had + 80; });
    CloseShop();

    ads.LoadVideo();
    Tap("GiftIndicator/button");
    WaitFor("AdVideo/skip");
    Play(ads.videoLength() + 1s);
    Tap("AdVideo/close");
    WaitUntil("the video's gems", [&] { return gems() == had + 83; });

    OpenPass();
    Tap(At("quests/bakeBread/collect"));
    WaitUntilGone(At("quests/bakeBread"));
    EXPECT_EQ(ProfileKeyValueManager::instance()->passCurrency(), 60);
    Tap(At("tabs/item_1"));
    WaitFor(At("road/item_1/free/collect"));
    had = coins();
    Tap(At("road/item_1/free"));
    WaitUntil("the road's coins", [&] { return coins() == had + 300; });
    Close();

    // Twenty gems for coins fill the bank, which is then bought. The pass leads the bundles, before the coins.
    WaitUntil("a bank that can be bought", [] { return bank() == BankState::purchasable; });
    had = gems();
    OpenShop(1);
    Tap("bundles/item_3");
    Tap("exchange_Popup/accept");
    WaitUntil("a full bank", [] { return bank() == BankState::full; });
    EXPECT_EQ(gems(), had - 20);
    CloseShop();
    Tap("PiggyBankIndicator/button");
    Tap("piggyBank_Popup/deal/purchase");
    BuyOnTheSheet();
    WaitUntil("the savings", [&] { return gems() == had - 20 + 800; });
    WaitUntil("an empty bank", [] { return bank() == BankState::filling; });

    SendEvents();
    const std::vector<std::string> first = SummariseCity();
    const int paid = gems();
    ChangeDevice("fa_IR");
    ExpectSameCity(first);
    Play(2s);
    EXPECT_FALSE(Shows("new_purchase_Screen")) << "today's reward has been collected";

    OpenShop(2);
    EXPECT_TRUE(Shows("new_purchase_Screen/day1/collected"));
    EXPECT_FALSE(Shows("new_purchase_Screen/day1/collect"));
    EXPECT_FALSE(Shows("new_purchase_Screen/day2/collect"));
    EXPECT_TRUE(Shows("new_purchase_Screen/description"));
    Shot("second-device-daily");
    Tap("new_purchase_Screen/tabs/item_1");
    WaitFor("bundles/item_0/contents");
    Play(0.6s);
    Shot("second-device-bundles");
    CloseShop();

    OpenPass();
    WaitFor(At("quests/collectQuests"));
    EXPECT_FALSE(Shows(At("quests/bakeBread"))) << "its reward has been collected";
    Shot("second-device-quests");
    Tap(At("tabs/item_1"));
    WaitFor(At("road/item_1/free/claimed"));
    had = coins();
    Tap(At("road/item_1/free"));
    Play(1s);
    EXPECT_EQ(coins(), had);
    Shot("second-device-road");
    Close();

    Tap("PiggyBankIndicator/button");
    WaitFor("piggyBank_Popup/deal/okay");
    Play(0.6s);
    EXPECT_FALSE(Shows("piggyBank_Popup/deal/purchase")) << "the bank fills again";
    Shot("second-device-piggy-bank");
    Tap("piggyBank_Popup/deal/okay");
    WaitUntilGone("piggyBank_Popup");

    // What this device buys, the first shows.
    OpenShop(0);
    Tap("packs/item_1");
    BuyOnTheSheet();
    WaitUntil("the pack's gems", [&] { return gems() == paid + 500; });
    SendEvents();
    const std::vector<std::string> other = SummariseCity();

    BackToTheFirstDevice();
    ExpectSameCity(other);
    EXPECT_EQ(gems(), paid + 500);
    Play(2s);
    EXPECT_FALSE(Shows("new_purchase_Screen"));
    EXPECT_THAT(Sent("OnDailyRewardCollect"), testing::SizeIs(1));
    EXPECT_THAT(Sent("OnPassRoadRewardCollected"), testing::SizeIs(1));
    EXPECT_THAT(Sent("OnQuestRewardCollected"), testing::SizeIs(1));
    EXPECT_EQ(std::ranges::count_if(serverLog(), [](const std::string& line) { return Contains(line, " bought"); }), 3)
        << "each order once";
}

} // namespace
} // namespace marnavo
