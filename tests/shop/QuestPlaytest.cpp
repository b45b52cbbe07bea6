#include "core/UserPrefs.h"
#include "engine/scene/World.h"
#include "jshost/JsScriptEngine.h"
#include "model/Player.h"
#include "model/ProfileKeyValueManager.h"
#include "net/NetworkManager.h"
#include "net/thrift/LoadRecords.h"
#include "progress/quests/QuestController.h"
#include "shop/SeasonPassFixture.h"
#include "ui/localization/Localization.h"

namespace marnavo {
namespace {

// A player of the grown city who takes part in the sample's second season, which runs at the test's start.
class QuestPlaytest : public InEachLanguage<SeasonPassPlaytest> {
protected:
    static int Currency() { return ProfileKeyValueManager::instance()->passCurrency(); }

    // Registered on the server, with the lessons of the season and of the bakery seen, flour for three loaves,
    // and a town whose customers take no taps.
    void Begin() {
        StartWith([](sandbox::City& city) {
            TakePartInTheSeason(city);
            city.Add(ResourceType::flour, 6);
        });
        World::current().FindByName("Customers")->SetActive(false);
        for (const std::string lesson : {ProfileKeyValueManager::SETTINGS_PUSH_FACTORY_PRODUCTION_TRAINING,
                                         ProfileKeyValueManager::SETTINGS_PUSH_FACTORY_COLLECT_TRAINING})
            ProfileKeyValueManager::instance()->setVariable(lesson, 1);
    }

    // A row fills itself a part at a time, as the bundle answers.
    void WaitUntilRowShows(const std::string& quest, const std::string& text) {
        WaitUntil(quest + " to show " + text,
                  [&] { return TextOf(At("quests/" + quest)).find(text) != std::string::npos; });
    }

    void BakeBread() {
        Tap(Element("bakery"));
        WaitFor("products/bread");
        Play(1s);
        Drag(PointOf("products/bread"), {640, 400});
        Skip(2min);
        Play(1s);
        Tap("storage/item_0");
        Back();
        Play(0.5s);
    }
};

TEST_P(QuestPlaytest, BreadFillsItsQuestWhoseCurrencyIsCollectedOnceAndKeptByTheServer) {
    Begin();
    const int had = Currency();
    OpenPass();
    WaitUntilRowShows("bakeBread", "0/3");
    WaitUntilRowShows("bakeBread", "+60");
    PointOf(At("quests/bakeBread/building"));
    Shot("quests");

    // Its hint shows the bakery.
    Tap(At("quests/bakeBread/hint"));
    WaitUntilGone(screen);
    for (int loaf = 0; loaf < 3; ++loaf)
        BakeBread();
    WaitFor("SeasonPassIndicator/green");

    OpenPass();
    WaitUntilRowShows("bakeBread", "3/3");
    WaitUntilRowShows("bakeBread", "+60");
    EXPECT_TRUE(Shows(At("quests/bakeBread/ready")));
    WaitUntilRowShows("collectQuests", "0/2");
    PointOf(At("quests/bakeBread/collect"));
    Shot("questReady");
    Tap(At("quests/bakeBread/collect"));
    WaitUntilGone(At("quests/bakeBread"));
    EXPECT_EQ(Currency(), had + 60);
    // The collection itself counts for the quest of collections, whose bar moves while the tab is open.
    WaitUntilRowShows("collectQuests", "1/2");
    EXPECT_TRUE(Shows(screen));
    Drag(PointOf(At("quests/serveOrders")), PointOf(At("quests/harvestWheat")));
    Play(1s);
    Shot("questMovedWhileOpen");
    Close();
    WaitUntilGone("SeasonPassIndicator/green");

    Restart();
    EXPECT_EQ(Currency(), had + 60);
    OpenPass();
    WaitUntilRowShows("harvestWheat", "/10");
    WaitUntilRowShows("collectQuests", "1/2");
    EXPECT_FALSE(Shows(At("quests/bakeBread")));
    Close();
    ExpectSameAfterRestart();

    // A client that claims a quest it has not finished gets nothing.
    AllowError("the quest has not reached its target");
    AllowError("409");
    AllowError("Conflict");
    NetworkManager::instance()->AddEvent("OnQuestRewardCollected", {{"questId", "serveOrders"}}, /*instant=*/true);
    WaitUntil("the refusal", [&] {
        return std::ranges::any_of(serverLog(), [](const std::string& line) {
            return line.find("the quest has not reached its target") != std::string::npos;
        });
    });
    EXPECT_EQ(server().OpenCity(player().id()).profile().GetOr("ts.temp.seasonpass2.currency"), ToString(had + 60));
    // Nor does it count for the quest of collections, here or there.
    Play(0.5s);
    EXPECT_EQ(
        JsScriptEngine::ExecuteRawJsSync("QuestController.getQuest('collectQuests').getProgressText()").AsString(),
        "1/2");
    EXPECT_EQ(server().OpenCity(player().id()).profile().GetOr("sandbox.quests.2.collectQuests.progress"), "1");
}

// With a bundle whose quests may be timed or locked: a running timed quest counts down to its end, a locked one offers
// to be unlocked and counts down to when it can be, and a locked quest of another kind shows nothing of itself.
TEST_P(QuestPlaytest, TimedAndLockedQuestsShowTheirCountdownsAndTheirLock) {
    Begin();
    JsScriptEngine::ExecuteRawJsSync(R"(
        const sample = QuestController.getQuest;
        const changes = {
          harvestWheat: {type: "TimedQuest", getDeadline: () => (_timestamp() + 7200) * 1000,
                         getMinUnlockTime: () => _timestamp() - 60},
          serveOrders: {type: "TimedQuest", getState: () => "Locked", getDeadline: () => (_timestamp() + 7200) * 1000,
                        getMinUnlockTime: () => _timestamp() + 90},
          collectQuests: {getState: () => "Locked"},
        };
        QuestController.getQuest = (id) => Object.assign(sample(id) || {}, changes[id] || {});)");
    QuestController::instance()->OnSeasonPassRegistered();
    OpenPass();
    WaitUntilRowShows("harvestWheat", "0/10");
    const std::string timed = Localization::instance()->GetString("quest_remaining_time_countdown_text_to_end");
    const std::string locked = Localization::instance()->GetString("quest_remaining_time_countdown_text_to_begin");
    const auto before = [](const std::string& text) { return text.substr(0, text.find('{')); };
    WaitUntilRowShows("harvestWheat", before(timed));
    EXPECT_TRUE(Shows(At("quests/harvestWheat/timed")));
    EXPECT_FALSE(Shows(At("quests/harvestWheat/unlock")));
    WaitUntilRowShows("serveOrders", before(locked));
    EXPECT_TRUE(Shows(At("quests/serveOrders/unlock")));
    EXPECT_FALSE(Shows(At("quests/serveOrders/collect")));
    EXPECT_FALSE(Shows(At("quests/serveOrders/amount"))) << "a locked quest shows no reward";
    EXPECT_FALSE(Shows(At("quests/collectQuests/unlock")));
    EXPECT_FALSE(Shows(At("quests/collectQuests/collect")));
    Drag(PointOf(At("quests/serveOrders")), PointOf(At("quests/bakeBread")));
    Play(1s);
    Shot("questsTimedAndLocked");

    // Once it may be unlocked, the locked one stops counting.
    Skip(2min);
    Play(1.5s);
    EXPECT_THAT(TextOf(At("quests/serveOrders")), testing::Not(testing::HasSubstr(before(locked))));
}

INSTANTIATE_TEST_SUITE_P(, QuestPlaytest, Languages(), [](const auto& info) { return info.param; });

} // namespace
} // namespace marnavo
