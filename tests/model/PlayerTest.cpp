/*
 * Exercises the player, products, orders, producers and store offers inside a started game. SetUp
 * starts the playtest, so each test can use the rules, the script engines and the player at once.
 * A test then changes the model directly or plays time forward, and looks at the outcome through
 * change events, script results or the events the game sent. Finish times are absolute timestamps
 * taken from the game's clock, so waits end by playing past them.
 */
#include "model/Player.h"
#include "core/AppController.h"
#include "core/UserPrefs.h"
#include "core/time/TimeManagerCore.h"
#include "jshost/JsScriptEngine.h"
#include "model/Order.h"
#include "model/Producer.h"
#include "model/StorePack.h"
#include "net/NetworkManager.h"
#include "net/thrift/EconomyRecords.h"
#include "rules/ScriptCompiler.h"
#include "rules/ScriptEngine.h"
#include "rules/ScriptError.h"
#include "shop/PurchaseManager.h"
#include "support/PlaytestFixture.h"

namespace marnavo {
namespace {

using testing::ElementsAre;
using enum ResourceType;

class ModelTest : public PlaytestFixture {
protected:
    void SetUp() override { Start(); }
    static JsValue Js(const std::string& text) { return JsScriptEngine::ExecuteRawJsSync(text); }

    // The finish time is counted from the moment of the call, so two records made for the same
    // delay are equal only while the clock shows the same second.
    static OrderData OrderDueIn(int seconds) {
        OrderData data(0, 30, 4, {{1, 2}});
        data.finishTime = TimeManagerCore::UtcNowTimestamp() + seconds;
        return data;
    }

    Object listener;
};

TEST_F(ModelTest, AnnouncesEachBalanceInItsOwnWay) {
    struct Case {
        ResourceType type;
        // What a listener finds in the player, as a difference from before, at each announcement.
        std::vector<int> seen;
        int change;
    };
    // Gems and wheat are announced twice, both times with the 5 already added. Money is announced
    // once while the old balance still stands, and xp is announced once though its count as a
    // product does not move.
    for (const Case& one : {Case{gem, {5, 5}, 5}, {money, {0}, 5}, {wheat, {5, 5}, 5}, {xp, {0}, 0}}) {
        const Product item(one.type);
        const int before = item.numAvailables();
        std::vector<int> seen;
        // The handler refers to locals of this pass, so it is registered under an owner that ends
        // with the pass. Being declared after seen, the owner is destroyed before it.
        Object receiver;
        player().ResourceChange.Add(&receiver, [&] { seen.push_back(item.numAvailables() - before); });
        player().AddResource({one.type, 5}, Player::Reason::Gift);
        EXPECT_EQ(seen, one.seen) << item.name;
        EXPECT_EQ(item.numAvailables() - before, one.change) << item.name;
    }
    // Two more than the player has: the balance goes below zero instead of stopping there.
    player().RemoveResource({money, player().money() + 2}, Player::Reason::Donate);
    EXPECT_EQ(player().money(), -2);
}

TEST_F(ModelTest, BothScriptsReachThePlayerAndTheItems) {
    // The reason is matched without regard to case: the lower-case text gives OrderFulfilled.
    player().setVariable("resourceUpdateReason", "orderfulfilled");
    player().setVariable("storage.wheat", 7);
    player().setVariable("pearl", 3);
    EXPECT_EQ(player().resourceUpdateReason, Player::Reason::OrderFulfilled);
    EXPECT_THROW(player().setVariable("storage.gem", 1), std::exception);

    // The 3 pearls set above and the 2 added here make 5; the 7 is the wheat stored through
    // setVariable, read back under product number 1.
    EXPECT_EQ(Js("_player.AddPearl(2, 'Gift'), [_player.pearl, _player.storage.Count(1)].join()").AsString(), "5,7");
    EXPECT_EQ(Js("_game.getProductType(2).requirements.map(r => r.product.name + r.count).join()").AsString(),
              "wheat2");
    EXPECT_EQ(Js("_game.getBuildingType(102).availableProducts[0]").AsString(), "flour");
    EXPECT_EQ(Js("_game.getBuildingsOfType(1)[0].level").AsInt(), 1);
}

TEST_F(ModelTest, ProductsComeFromTheRules) {
    const Product loaf(bread);
    EXPECT_EQ(loaf.factory(), MapElementType::bakery);
    // The total follows the chain of ingredients: bread needs flour and flour needs wheat, so
    // three production times add up.
    EXPECT_EQ(loaf.totalProductionTime(),
              loaf.productionTime() + Product(flour).productionTime() + Product(wheat).productionTime());
    EXPECT_EQ(Product(egg).requirements()->front().type(), money);
    EXPECT_TRUE(Product(wheat).requirements()->empty());

    EXPECT_TRUE((Requirements{{sickle, 9}, {money, 0}}).free());
    EXPECT_EQ((Requirements{{gem, 2}}).price(), -2) << "prices wrap";
    EXPECT_FALSE(Product(hammer).isProduct());
    EXPECT_TRUE(Product(408).isProduct());
}

TEST_F(ModelTest, AFailedReadOfAProductIsNotRemembered) {
    const auto rules = ScriptEngine::instance()->Script();
    // One product object serves through both changes of the rules, since a new one could not show
    // whether the failed read was remembered.
    const Product product(egg);
    ScriptEngine::instance()->SetScript(ScriptCompiler::Compile("instance egg { set cost = 3; }"));
    EXPECT_THROW(product.requirements(), ScriptError);
    EXPECT_THAT([&] { product.price(); },
                testing::ThrowsMessage<ScriptError>(testing::HasSubstr("Cannot resolve variable price for egg")));

    ScriptEngine::instance()->SetScript(
        ScriptCompiler::Compile(R"(instance egg { set cost = 3; set requirements = [[name: "corn", value: 1]]; })"));
    // Two entries: the cost of 3 and the one corn.
    EXPECT_EQ(product.requirements()->size(), 2);
    // The engine outlives this test's rules, so the script that was kept at the start goes back
    // in.
    ScriptEngine::instance()->SetScript(rules);
}

TEST_F(ModelTest, AnOrderEndsItsOwnWaitOnce) {
    Order order(OrderDueIn(3));
    EXPECT_TRUE(order.Equals(OrderDueIn(3))) << "a record without rewards";
    EXPECT_FALSE(order.Equals(OrderData(0, 30, 4, {{1, 3}})));
    EXPECT_EQ(order.orderDeliveryState(), OrderDeliveryState::waiting);
    // Twice the wait, so a second ending would show up in the count of sent events below.
    Play(6s);
    EXPECT_EQ(order.orderDeliveryState(), OrderDeliveryState::ready);
    ASSERT_EQ(Sent("OnSkipOrderDelay").size(), 1);
    // A wait that ran out by itself is reported through the same event as a skipped one, at a
    // price of 0 gems.
    EXPECT_EQ(Sent("OnSkipOrderDelay")[0].at("gems"), "0");
}

TEST_F(ModelTest, AHostsOrderAddsNothingToTheVisitorsEvents) {
    // The own city's shop reports the special offer that it advertises once its catalog is built.
    WaitUntil("the shop's catalog", [] { return !PurchaseManager::instance()->specialOffers().empty(); });
    Play(1s);
    // Set before the order is created, so that the order spends its whole wait in a visited city.
    AppController::MAP_VISIT() = true;
    Order order(OrderDueIn(2));
    int changes = 0;
    int events = 0;
    order.StateChange.Add(&listener, [&] { ++changes; });
    NetworkManager::instance()->EventAdded.Add(&listener, [&] { ++events; });
    Play(4s);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(events, 0);
}

TEST_F(ModelTest, AProducerMayBeDroppedByItsOwnHandler) {
    QueueData slot(1, static_cast<int>(FactoryProductState::busy));
    slot.product = static_cast<int>(wheat);
    slot.finishTime = TimeManagerCore::UtcNowTimestamp() + 3;
    auto producer = std::make_shared<Producer>(slot);
    std::vector<int> remaining;
    producer->TimeChange.Add(&listener, [&] {
        remaining.push_back(producer->remainingTime());
        // The handler lets go of the producer while the producer is still announcing, so the
        // announcing code has to survive that. The handler reads producer on entry, so no
        // announcement may follow the one with 0.
        if (remaining.back() == 0)
            producer.reset();
    });
    Play(5s);
    EXPECT_EQ(producer, nullptr);
    // Only the last two values are compared, which leaves open how many announcements came before
    // them.
    EXPECT_THAT(std::vector(remaining.end() - 2, remaining.end()), ElementsAre(1, 0));
}

TEST_F(ModelTest, OffersOutlastTheirBackup) {
    StorePacks packs(Js(R"([{key: "Sara", type: "exchange", purchaseType: "none", icon: "",
                             cost: {type: 202, value: 1500000}, outcome: [{type: 1, value: 4}]}])"));
    EXPECT_EQ(packs[0]->displayCost, "1,500,000");
    packs.deadline = 99;
    packs.BackupOfferData();

    const StorePacks restored = StorePacks::RestoreOfferData();
    // The restored list is built from the stored text alone and has to bring back the deadline
    // along with the packs.
    ASSERT_EQ(restored.size(), 1);
    EXPECT_EQ(restored.deadline, 99);
    EXPECT_EQ(restored[0]->cost.type(), money);
    EXPECT_EQ(restored[0]->outcomes.sum(), 4);
    EXPECT_FALSE(restored.allSold());

    // Stored text that breaks off gives an empty list, whereas the bad record passed in from a
    // script below throws.
    UserPrefs::SetString(UserPrefs::prefKey::system_offers, "{\"818\":");
    EXPECT_TRUE(StorePacks::RestoreOfferData().empty());
    EXPECT_THROW(StorePacks(Js(R"([{key: "a", type: "gift"}])")), std::invalid_argument);
}

TEST_F(ModelTest, AThingIsReportedOnlyOnce) {
    const auto mayReport = [&](const char* type) {
        // The answer comes as a task, so frames have to run until it is done.
        const Task<bool> answer = player().CanPlayerReportFraud(type, "7");
        WaitUntil("the answer", [&] { return answer.done(); });
        return answer.result();
    };
    EXPECT_TRUE(mayReport("player"));
    player().SaveReportData("player", "7");
    EXPECT_FALSE(mayReport("player"));
    // The type belongs to what is remembered: id 7 reported as a player can still be reported as a
    // tribe.
    EXPECT_TRUE(mayReport("tribe"));
}

} // namespace
} // namespace marnavo
