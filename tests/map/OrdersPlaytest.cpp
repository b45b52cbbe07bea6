/*
 * Plays the orders of the city's customers from balloon to payment: filling, buying missing goods,
 * refusing, advertisements, and how customers and walkers stand on the map. Tests pick a customer
 * by whether the stock covers the order, open the screen by tapping the balloon, and compare
 * money, gems and sent events before and after. The helpers look customers up in the scene on each
 * call, so their counts follow arrivals and departures.
 */
#include "engine/render/WorldSprite.h"
#include "map/CityFixture.h"
#include "map/MapLayers.h"
#include "map/balloons/OrderBalloon.h"
#include "map/decorators/FixedSkeletonAnimation.h"
#include "map/walkers/Character.h"
#include "model/Order.h"
#include "net/NetworkManager.h"
#include "net/thrift/CityRecords.h"
#include "net/thrift/EconomyRecords.h"
#include "net/thrift/EventRecords.h"
#include "shop/ads/BannerAdController.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

using testing::SizeIs;

struct OrdersPlaytest : CityFixture {
    template <class T>
    static std::vector<Ref<T>> Under(const std::string& node) {
        // The named node has to exist, as the result of the search is used unchecked.
        return World::current().FindByName(node)->GetAllInChildren<T>();
    }
    static std::vector<Ref<CustomerCharacter>> customers() { return Under<CustomerCharacter>("Customers"); }

    // Finds the first waiting customer whose order can, or cannot, be met from stock. It returns
    // null if there is none, and the tests use the result unchecked, so the opening city must
    // offer both kinds.
    static Ref<CustomerCharacter> CustomerWho(bool canBeServed) {
        for (const auto& customer : customers())
            if (customer->isWaitingToBeServed() && customer->order->feasible() == canBeServed)
                return customer;
        return nullptr;
    }

    static std::string BalloonOf(const MapElement& customer) {
        const WorldSprite& background = *customer.node().GetInChildren<OrderBalloon>()->background;
        // A balloon whose background is not running counts as none, whatever sprite it still
        // holds.
        return background.running() ? background.sprite->name : "none";
    }

    // The balloon floats above its customer, where a panel of the HUD may cover it.
    void TapBalloon(const MapElement& customer) {
        Tap(PointOnGround(customer.node().GetInChildren<OrderBalloon>()->node().position()));
    }
};

struct OrdersInEachDirection : InEachLanguage<OrdersPlaytest> {};
INSTANTIATE_TEST_SUITE_P(Playtest, OrdersInEachDirection, Languages());

TEST_P(OrdersInEachDirection, AnOrderIsFilledOnceAndAnotherCustomerComes) {
    Start();
    Play(1s);
    const auto customer = CustomerWho(true);
    // Kept apart from the customer, who is gone by the time the order is compared with its
    // successor.
    const auto order = customer->order;
    const int money = Player::instance()->money();
    EXPECT_EQ(BalloonOf(*customer), "order-balloon-green");

    TapBalloon(*customer);
    // The position is taken once, before the first tap, so the second lands on the same pixel even
    // if the button has gone. Money and events must still show a single completion.
    const Vec2 fill = PointOf("order_Screen/fill");
    Shot("order");
    Tap(fill);
    Tap(fill);
    EXPECT_EQ(Player::instance()->money(), money + order->money);
    ASSERT_THAT(Sent("OnCompleteOrder"), SizeIs(1));
    WaitUntil("the balloon to go", [&] { return BalloonOf(*customer) == "none"; });

    Skip(60s);
    WaitUntil("the customer has left", [&] { return !customer; }, 60s);
    // The slot of the filled order must hold a new one, and the count below shows that each
    // current order has exactly one customer.
    EXPECT_NE(Player::instance()->currentOrders[order->index], order);
    EXPECT_THAT(customers(), SizeIs(Player::instance()->currentOrders.size()));
    ExpectSameAfterRestart();
}

TEST_F(OrdersPlaytest, MissingGoodsAreBoughtWithGems) {
    Start();
    const auto customer = CustomerWho(false);
    const int gems = Player::instance()->pearl();
    TapBalloon(*customer);
    EXPECT_EQ(BalloonOf(*customer), "order-balloon-red");
    Tap("order_Screen/fill");
    Tap("buyRequirements_Popup/accept");
    WaitUntilGone("order_Screen");

    const int spent = gems - Player::instance()->pearl();
    EXPECT_GT(spent, 0);
    // The price is not fixed here: whatever left the purse must be the amount reported to the
    // server.
    EXPECT_EQ(Sent("OnCompleteOrder").at(0).at("gems"), std::to_string(spent));
    ExpectSameAfterRestart();
}

TEST_F(OrdersPlaytest, ARefusalMovesOnAndTheCustomerThinksOfSomethingElse) {
    Start();
    const auto customer = CustomerWho(false);
    TapBalloon(*customer);
    Tap("order_Screen/refuse");
    // The screen stays open after a refusal but now belongs to another customer.
    EXPECT_NE(Navigator::instance()->Peek()->owner, customer);
    EXPECT_THAT(Sent("OnDeleteOrder"), SizeIs(1));
    Tap("order_Screen/close");
    WaitUntilGone("order_Screen");

    TapBalloon(*customer);
    Play(1s);
    Shot("refused");
    EXPECT_FALSE(Shows("order_Screen"));
    EXPECT_EQ(BalloonOf(*customer), "order-balloon-violet");
    // Two seconds beyond the waiting time, so the new order is due and not just about to be.
    Skip(Seconds(Order::GetOrderTime() + 2));
    EXPECT_TRUE(customer->isWaitingToBeServed());
    ExpectSameAfterRestart();
}

TEST_F(OrdersPlaytest, AnOrderWithANegativeIndexIsSkipped) {
    Start();
    AllowError("has the index -1");
    const std::size_t before = customers().size();
    auto reply = std::make_shared<NetworkResultData>();
    // The order is added first and then changed in place through the returned reference.
    reply->orders.emplace_back(std::make_shared<OrderData>())->index = -1;
    NetworkManager::instance()->EventsReceived.Raise(nullptr, {reply});
    EXPECT_THAT(customers(), SizeIs(before));
}

TEST_F(OrdersPlaytest, AnAdvertisementPaysOnceAfterItsWait) {
    Start();
    BannerAdController& ads = *BannerAdController::Instance();
    // Set before the customer is asked for, so the offer uses these values: 70 coins after a wait
    // of 3 seconds.
    ads.startLevelShow = 1;
    ads.reward = 70;
    ads.delayButton = 3;
    BannerAdController::GenerateNewCustomer.Raise();
    const int money = Player::instance()->money();
    // The server is asked first whether it still pays for one today.
    WaitUntil("the ad customer", [] { return customers().back()->isAdsOrder; });

    Tap(*customers().back());
    Play(1s);
    Shot("advertisement");
    EXPECT_FALSE(Shows("adsOrder_Screen/banner"));
    // Leaving during the wait only brings up a message; the button to collect appears once the
    // wait is over.
    Back();
    WaitForText("One moment");
    WaitForText("Collect");
    const Vec2 reward = PointOf("adsOrder_Screen/reward");
    Tap(reward);
    Tap(reward);
    EXPECT_EQ(Player::instance()->money(), money + 70);
}

TEST_F(OrdersPlaytest, WalkersKeepToTheRoadsInTheLayerOfTheirPlace) {
    Start();
    const auto walkers = Under<Character>("Walkers");
    ASSERT_THAT(walkers, SizeIs(5));
    std::set<const TileData*> trodden;
    // 150 steps of 0.2 seconds make 30 seconds of walking, checked at every step.
    for (int step = 0; step < 150; ++step) {
        Step(0.2s);
        for (const auto& walker : walkers) {
            const TileData* tile = TileManager2::instance()->GetTile(walker->position());
            ASSERT_TRUE(MapElement::IsRoadBlock(tile)) << tile->coordinates().ToString();
            ASSERT_EQ(walker->node().GetInChildren<FixedSkeletonAnimation>()->sortingLayer(),
                      MapLayers::At(walker->position()));
            trodden.insert(tile);
        }
    }
    // Five walkers standing still would pass the checks above on five tiles, so this proves that
    // they got about.
    EXPECT_GT(trodden.size(), 30u);
}

TEST_F(OrdersPlaytest, NobodyIsSeenInATownWithoutRoads) {
    Start();
    AllowError("not found any tile");
    EditLoads([](LoadData& data) {
        // Integer division drops every record with a code from 500 to 599, which covers all the
        // road types. The edit applies to loads, so the restart below is what brings it into the
        // city.
        std::erase_if(data.decorations, [](const auto& record) { return record->type / 100 == 5; });
    });
    Restart();
    Play(7s);
    EXPECT_THAT(customers(), SizeIs(0));
    // The walkers' figures still exist without a road to stand on, so they must at least not be
    // drawn.
    for (const auto& figure : Under<FixedSkeletonAnimation>("Walkers"))
        EXPECT_FALSE(figure->running());
}

} // namespace
} // namespace marnavo
