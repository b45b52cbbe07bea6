/*
 * Three exchanges of a store pack run through PurchaseManager against a stubbed bundle function,
 * and the test compares what the network events report with what the stub did to the gems. The
 * stub replaces the bundle's own function after Start(), the listener gathers events by type, and
 * a lambda runs one exchange to its end. The order matters, since events are matched by index.
 */
#include "jshost/JsScriptEngine.h"
#include "model/StorePack.h"
#include "net/NetworkManager.h"
#include "net/ObservableNetworkEvent.h"
#include "shop/PurchaseManager.h"
#include "support/PlaytestFixture.h"

namespace marnavo {
namespace {

using testing::Pair;

class ExchangeTest : public PlaytestFixture, public Object {};

TEST_F(ExchangeTest, ReportsTheGemsAsTheBundleLeftThem) {
    Start();
    // The key picks the outcome: "broken" throws, "coins" takes ten gems, and another key such as
    // "barter" succeeds without touching them.
    JsScriptEngine::ExecuteRawJsSync(R"(Shop.ShopController.consumeExchangePack = (key) => {
        if (key === "broken") throw new Error("sold out");
        if (key === "coins") _player.AddPearl(-10, 9, key);
    };)");
    // The listener writes to this local by reference, so it must outlive each event that reaches
    // the listener.
    std::vector<StringMap> events;
    NetworkManager::instance()->EventAdded.Add(this, [&](const NetEvent::NetworkEventAddedArgs& args) {
        if (args.nevent->type == "OnExchange")
            events.push_back(args.nevent->parameters);
    });
    const auto exchange = [&](const std::string& key, ResourceType cost) {
        const Task<> task = PurchaseManager::instance()->Exchange(std::make_shared<StorePack>(
            key, StorePack::Type::exchange, "", Requirement(cost, 10), Outcomes{{ResourceType::money, 100}}));
        WaitUntil("the exchange", [&] { return task.done(); });
        return task.succeeded();
    };

    AllowError("sold out");
    EXPECT_FALSE(exchange("broken", ResourceType::gem));
    EXPECT_TRUE(exchange("coins", ResourceType::gem));
    EXPECT_TRUE(exchange("barter", ResourceType::wheat));
    // Three exchanges give two events, since the one that threw reports none. The assertion also
    // guards the indexing below.
    ASSERT_EQ(events.size(), 2);
    EXPECT_THAT(events[0], testing::IsSupersetOf({Pair("key", "coins"), Pair("gems", "10"), Pair("cgem", "390")}));
    EXPECT_FALSE(events[1].contains("gems"));
    Kill();
}

} // namespace
} // namespace marnavo
