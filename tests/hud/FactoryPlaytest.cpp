/*
 * Plays the production chain as a player does: products are dragged from a panel onto fields or
 * into a queue, time is skipped, and the goods are tapped or swept into the warehouse. The
 * fixture's helpers make up these gestures, and the tests compare the stock, the gems and the
 * events sent. Begin or Start must come before a helper that looks up a building or the player.
 * Changes made through EditCity take effect at the next start, so those tests start, edit and then
 * call Begin.
 */
#include "HudFixture.h"
#include "base/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/widgets/Text.h"
#include "map/buildings/Factory2.h"
#include "map/camera/CameraPan.h"
#include "map/walkers/Character.h"
#include "model/Producer.h"
#include "model/ProfileKeyValueManager.h"
#include "net/thrift/EconomyRecords.h"
#include "ui/GUIUtils.h"

namespace marnavo {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using State = FactoryProductState;
using enum ResourceType;

class FactoryPlaytest : public HudFixture {
protected:
    // Looked up on each call and not stored, so the name still finds the right building after a
    // Quit and a new Begin.
    static Factory2& mill() { return Element<Factory2>("mill"); }
    static Factory2& bakery() { return Element<Factory2>("bakery"); }
    // The order counts: tests open the first field and wait on the last, which a sweep reaches
    // after the others.
    static std::vector<Factory2*> fields() {
        return {&Element<Factory2>("farm", 0), &Element<Factory2>("farm", 1), &Element<Factory2>("farm", 2)};
    }
    static int Stock(ResourceType type) { return player().storage.Count(type); }
    // Without moving the camera, as PointOf would for a building under a screen's overlay.
    static Vec2 PixelOf(const Factory2& factory) { return Camera::main()->WorldToScreen(factory.position()).xy(); }

    // As a player who has seen the lessons on factories, in a town whose customers take no taps.
    void Begin() {
        // Start comes first because the Customers node belongs to the world it sets up. A test
        // that quits has to call Begin again, as the node is then a new one.
        Start();
        World::current().FindByName("Customers")->SetActive(false);
        for (const std::string lesson : {ProfileKeyValueManager::SETTINGS_PUSH_FACTORY_PRODUCTION_TRAINING,
                                         ProfileKeyValueManager::SETTINGS_PUSH_FACTORY_COLLECT_TRAINING})
            ProfileKeyValueManager::instance()->setVariable(lesson, 1);
    }

    void Open(Factory2& factory) {
        Tap(factory);
        // Gives the panel time to settle, since the callers go on to read the points of its cells
        // and drag from them.
        Play(1.5s);
    }

    void Close() {
        Back();
        Play(0.5s);
    }

    void Sweep(const std::string& cell, const std::vector<Factory2*>& over) {
        // One unbroken drag: the finger goes down on the cell, passes over the factories in the
        // order given and lifts after the last.
        Press(PointOf(cell));
        for (const Factory2* factory : over)
            MoveTo(PixelOf(*factory));
        Release();
    }

    void Queue(const std::string& product, int times = 1) {
        // The product's point is read again for each drag. The drop at height 400 is well clear of
        // the tray; a test below drops at 180 and expects nothing to start. Drags that the game
        // refuses are not reported here, so callers check the events or the stock.
        while (times-- > 0)
            Drag(PointOf("products/" + product), {640, 400});
    }

    // A waiting product counts from when the client sees its turn come, so long frames would lose time.
    void PlayUntil(State state, const Factory2& factory) {
        // Gives up after 200 skipped seconds. The ASSERT then records a failure but leaves just
        // this helper, so the calling test still runs on. If the state holds already, no second is
        // skipped.
        for (int second = 0; second < 200 && factory.workingState() != state; ++second)
            Skip(1s);
        Play(1.1s);
        ASSERT_EQ(factory.workingState(), state);
    }

    void SweepStorage(int slots) {
        // Goes from the first slot to the last in one drag: with 2 slots, from item_0 to item_1.
        Drag(PointOf("storage/item_0"), PointOf("storage/item_" + std::to_string(slots - 1)));
    }
};

class BreadPlaytest : public InEachLanguage<FactoryPlaytest> {
protected:
    // Written into the order and later expected as the player's gain, so the two cannot drift
    // apart.
    static constexpr int breadOrderPay = 300;

    // Makes that the first order on the server's board, from the next start on.
    void OrderMoreBreadThanThereIs() {
        EditCity([&](sandbox::City& city) {
            OrderData& order = *city.data().orders.front();
            // One loaf more than the stock, which is read while the game runs. With 2 loaves the
            // order asks for 3, so it can be filled after baking one, and filling it leaves none.
            order.requirements = {{static_cast<int>(bread), Stock(bread) + 1}};
            order.money = breadOrderPay;
        });
    }
};

TEST_P(BreadPlaytest, WheatBecomesFlourThenBreadThenAFilledOrder) {
    Start();
    OrderMoreBreadThanThereIs();
    Begin();
    // Counted after Begin, so that the figures are those of the city as it was loaded with the
    // edited order.
    const int hadWheat = Stock(wheat), hadFlour = Stock(flour), hadBread = Stock(bread), hadXp = player().xp();

    Open(*fields()[0]);
    Shot("field");
    Sweep("products/wheat", fields());
    EXPECT_EQ(shownScreen(), ScreenType::none);
    // The last field swept was sown last, so once it is ready the other two are as well.
    PlayUntil(State::ready, *fields()[2]);
    Open(*fields()[0]);
    Shot("harvest");
    Sweep("products/item_0", fields());
    EXPECT_EQ(Stock(wheat), hadWheat + 3);

    Open(mill());
    Queue("flour", 2);
    Shot("mill");
    PlayUntil(State::ready, mill());
    SweepStorage(2);
    EXPECT_EQ(Stock(flour), hadFlour + 2);
    Close();

    Open(bakery());
    Queue("bread");
    PlayUntil(State::ready, bakery());
    Shot("bakery");
    Tap("storage/item_0");

    // Three wheat were harvested and two flour took 2 each: 3 - 4 = -1. The one loaf used both
    // flours, which brings the flour back to where it began.
    EXPECT_EQ(Stock(wheat), hadWheat - 1);
    EXPECT_EQ(Stock(flour), hadFlour);
    EXPECT_EQ(Stock(bread), hadBread + 1);
    // 3 for the three wheat, 2 for each of the two flours and 3 for the loaf: 10 in all.
    EXPECT_EQ(player().xp(), hadXp + 3 + 2 * 2 + 3);
    // Three wheat, two flours and one loaf make six collections, with an event for each even when
    // a sweep gathers several.
    EXPECT_THAT(Sent("OnCollect"), SizeIs(6));
    // Nothing was hurried with gems, and products that end in their own time send no such event.
    EXPECT_THAT(Sent("OnCreateProductFinished"), IsEmpty());
    Close();

    Node& customers = *World::current().root().FindDescendant("Customers");
    // Begin had switched the customers off; the order is reached by tapping one of them.
    customers.SetActive(true);
    const int hadMoney = player().money();
    Tap(*customers.GetInChildren<CustomerCharacter>());
    Tap("order_Screen/fill");
    // The order asked for the first stock plus one, which is exactly what was there after the
    // baking.
    EXPECT_EQ(Stock(bread), 0);
    EXPECT_EQ(player().money(), hadMoney + breadOrderPay);
    EXPECT_THAT(Sent("OnCompleteOrder").at(0), Contains(Pair("requirement", "bread")));
    ExpectSameAfterRestart();
}

INSTANTIATE_TEST_SUITE_P(Locales, BreadPlaytest, Languages());

TEST_F(FactoryPlaytest, ASweepCountsFromItsOwnFieldAndMissesNoneHoweverFast) {
    Begin();
    Open(*fields()[0]);
    EXPECT_EQ(TextOf("factorysingle_Screen/hint"), "Drag it over the fields");
    // The sweep passes over the third field without touching the first, whose panel is open. It
    // must start nothing and leave the panel up.
    Sweep("products/wheat", {fields()[2]});
    EXPECT_EQ(shownScreen(), ScreenType::factorysingle);
    EXPECT_THAT(Sent("OnCreateProductStarted"), IsEmpty());

    Press(PointOf("products/wheat"));
    MoveTo(PixelOf(*fields()[0]));
    // Posts a single move that jumps from the first field to the third within one step. The second
    // field gets no pointer event of its own, so it can be sown only if the path between the two
    // points is taken into account.
    Input::instance().Post(MouseMoved{PixelOf(*fields()[2])});
    Step();
    // Going back over a field already sown must not count it twice: three events are expected, not
    // four.
    MoveTo(PixelOf(*fields()[0]));
    Release();
    EXPECT_THAT(Sent("OnCreateProductStarted"), SizeIs(3));
    // The camera is locked during a product drag and has to be free again after the release, or
    // the map could no longer be moved.
    EXPECT_FALSE(mill()._cameraPan()->lockForProductDrag);
}

TEST_F(FactoryPlaytest, APenGivesItsProductOnATapAndAsksForMoreFeed) {
    Begin();
    const int hadEggs = Stock(egg);
    Open(Element<Factory2>("hen", 1));
    // The panel opens on the second pen and the arrow leads to the first. The sweep starts from
    // that one, as it has to pass over the panel's own building.
    Tap("factorysingle_Screen/next");
    Play(1.5s);
    Factory2& pen = Element<Factory2>("hen", 0);
    Sweep("products/egg", {&pen});
    PlayUntil(State::ready, pen);

    Open(pen);
    // The tap that opens a ready pen also collects, with no sweep, and the panel then offers the
    // product again.
    EXPECT_EQ(Stock(egg), hadEggs + 1);
    EXPECT_TRUE(Shows("products/egg"));
    EXPECT_EQ(TextOf("factorysingle_Screen/hint"), "Drag it over the building");
    ExpectSameAfterRestart();
}

TEST_F(FactoryPlaytest, OnlyAnUnlockedProductDraggedOutOfTheTrayIntoAFreeQueueIsPaidFor) {
    Begin();
    const int hadWheat = Stock(wheat);
    Open(mill());
    const Vec2 cell = PointOf("products/flour");
    Tap(cell);
    // A tap, a short drag aside and a drop at a quarter of the window's height (720 / 4 = 180) all
    // fall short of leaving the tray. The last available product is then dragged properly but is
    // still locked, so the mill goes on waiting.
    Drag(cell, cell + Vec2{200, 30});
    Drag(PointOf("products/flour"), {cell.x, 720 / 4});
    Queue(mill().availableProducts().back()->name);
    EXPECT_EQ(mill().workingState(), State::wait);

    Queue("flour", 4);
    WaitForText("The queue is full");
    // Four drags meet a queue of three. Three flours at 2 wheat each make 6, so the refused fourth
    // is not charged.
    EXPECT_EQ(Stock(wheat), hadWheat - 6);
    EXPECT_THAT(Sent("OnCreateProductStarted"), SizeIs(3));
}

TEST_F(FactoryPlaytest, WhatEndsWhileTheGameIsClosedIsReadyAtTheNextStart) {
    Begin();
    Open(mill());
    Queue("flour");
    // The server has to know of the flour before the game closes, since the next start loads the
    // city from there.
    SendEvents();
    Quit();
    clock().Advance(60s);
    Begin();

    // Read after the restart and before the tap, so a flour put into the warehouse by the start
    // itself would show.
    const int hadFlour = Stock(flour);
    Open(mill());
    Tap("storage/item_0");
    EXPECT_EQ(Stock(flour), hadFlour + 1);
    ExpectSameAfterRestart();
}

TEST_F(FactoryPlaytest, FullShelvesHoldTheLineAndAFullWarehouseLosesNothing) {
    Begin();
    Open(mill());
    Queue("flour", 3);
    PlayUntil(State::ready, mill());
    // Five flours are ordered in all, more than the shelves hold, so the line stops with work
    // still in it.
    Queue("flour", 2);
    PlayUntil(State::ready, mill());
    WaitForText("no room left");
    Shot("millStuck");

    // Fills the warehouse exactly: with 50 places and 20 taken, 30 eggs go in. The same number is
    // taken out below, or the comparison after the restart would find eggs that no event accounts
    // for.
    const int room = player().storageMaxCapacity() - player().storageCurrentCapacity();
    player().storage.Increase(egg, room);
    Tap("storage/item_0");
    EXPECT_THAT(Sent("OnCollect"), IsEmpty());
    EXPECT_EQ(mill().workingState(), State::ready);

    player().storage.Reduce(egg, room);
    Tap("storage/item_0");
    EXPECT_THAT(Sent("OnCollect"), SizeIs(1));
    // One collected flour frees a shelf, and the mill goes back to work on what was held up.
    EXPECT_EQ(mill().workingState(), State::busy);
    ExpectSameAfterRestart();
}

TEST_F(FactoryPlaytest, GemsFinishAProductOnTheSecondTapAndOnlyOnce) {
    Begin();
    Open(mill());
    Queue("flour", 2);
    const int gems = player().pearl();
    // The point is taken once, so that three quick taps fall on the same spot whatever the button
    // does in between.
    const Vec2 finish = PointOf("producer/finish");

    Tap(finish);
    EXPECT_EQ(player().pearl(), gems);
    Shot("millArmed");
    Tap(finish);
    Tap(finish);
    // The second flour is still in the line, so a third tap that paid as well would show up as
    // another gem gone.
    EXPECT_EQ(player().pearl(), gems - 1);
    EXPECT_THAT(Sent("OnCreateProductFinished"), testing::ElementsAre(Contains(Pair("gems", "1"))));
    ExpectSameAfterRestart();
}

TEST_F(FactoryPlaytest, WithoutGemsNeitherTheFinishNorASlotIsTakenAndTheShopSaysWhy) {
    Start();
    EditCity([](sandbox::City& city) { city.data().pearl = 0; });
    Begin();
    Open(mill());
    Queue("flour");

    const Vec2 finish = PointOf("producer/finish");
    // The first tap arms the button and the second tries to pay. With no gems that opens the shop,
    // and the flour stays in work.
    Tap(finish);
    Tap(finish);
    WaitFor("new_purchase_Screen/packs");
    Tap("new_purchase_Screen/close");
    WaitUntilGone("new_purchase_Screen");
    EXPECT_EQ(mill().workingState(), State::busy);

    Open(mill());
    Tap("queue/locked");
    Tap("consumeGem_Popup/accept");
    WaitFor("new_purchase_Screen/packs");
    Tap("new_purchase_Screen/close");
    WaitUntilGone("new_purchase_Screen");
    EXPECT_FALSE(Shows("consumeGem_Popup"));
    EXPECT_EQ(player().pearl(), 0);
    EXPECT_THAT(Sent("OnCreateProductFinished"), IsEmpty());
    EXPECT_THAT(Sent("OnIncreaseQueue"), IsEmpty());
    ExpectSameAfterRestart();
}

TEST_F(FactoryPlaytest, SlotsAreBoughtUpToTheLimitAndWorkAtOnce) {
    Begin();
    const int gems = player().pearl();
    Open(mill());
    const auto buy = [this](const std::string& list) {
        Tap(list + "/locked");
        const Vec2 accept = PointOf("consumeGem_Popup/accept");
        Tap(accept);
        // One tap is enough to buy, as the test above shows when a single one leads to the shop.
        // The second must therefore not buy another slot, which the sum of gems below would
        // reveal.
        Tap(accept);
        WaitUntilGone("consumeGem_Popup");
    };
    for (int slot = 0; slot < 4; ++slot)
        buy("queue");
    buy("storage");
    EXPECT_FALSE(Shows("queue/locked"));
    // The four queue slots cost 6, 9, 12 and 15, and the storage slot 6: 48 gems in all.
    EXPECT_EQ(player().pearl(), gems - (6 + 9 + 12 + 15) - 6);
    EXPECT_THAT(Sent("OnIncreaseStorage"), testing::ElementsAre(Contains(Pair("tempId", "-101"))));

    Queue("flour", 7);
    Shot("millLarge");
    // The three slots at the start and the four bought take seven flours, without a restart in
    // between.
    EXPECT_THAT(Sent("OnCreateProductStarted"), SizeIs(7));
    ExpectSameAfterRestart();
}

TEST_F(FactoryPlaytest, MissingGoodsAreOfferedForGems) {
    Begin();
    const int gems = player().pearl();
    Open(bakery());
    Queue("bread", 3);
    PlayUntil(State::ready, bakery());
    Queue("bread");
    // The fourth loaf lacks its goods, so it is not started and the offer to buy them opens
    // instead.
    EXPECT_THAT(Sent("OnCreateProductStarted"), SizeIs(3));
    // The node is read again after the popup has been closed and opened a second time, so the test
    // relies on the popup keeping it.
    const Node& price = WaitFor("buyRequirements_Popup/accept/label");
    EXPECT_EQ(price.Get<Text>()->color(), GUIUtils::GetColor(GUIUtils::Colors::availabledWhite));
    Play(0.5s);
    Shot("gem-price-affordable");

    // The same offer, to a player who has too few gems, is priced in red.
    const int price_ = std::stoi(Replace(Split(TextOf("buyRequirements_Popup/accept"), " ").back(), ",", ""));
    // Leaves the player one gem short: with 100 gems and a price of 30 it adds -71, which makes
    // 29.
    player().AddPearl(price_ - 1 - gems, Player::Reason::Unknown);
    Back();
    Queue("bread");
    WaitFor("buyRequirements_Popup/accept");
    EXPECT_EQ(price.Get<Text>()->color(), GUIUtils::GetColor(GUIUtils::Colors::unavailbledRed));
    Play(0.5s);
    Shot("gem-price-short");
    // Adds back the exact difference, so that the purchase below is measured from the first
    // amount.
    player().AddPearl(gems - player().pearl(), Player::Reason::Unknown);
    Back();
    Queue("bread");

    Tap("buyRequirements_Popup/accept");
    // The gems may go some frames after the tap, and the event has to name the amount that really
    // left.
    WaitUntil("the gems to go", [&] { return player().pearl() < gems; });
    EXPECT_THAT(Sent("OnCreateProductStarted").back(), Contains(Pair("gems", std::to_string(gems - player().pearl()))));
    ExpectSameAfterRestart();
}

TEST_F(FactoryPlaytest, AVideoHalvesTheRemainingTime) {
    // The service is added before the game starts, while its video is loaded afterwards.
    RecordingAds& ads = platform().AddAdsService("TapsellMidationService");
    Begin();
    ads.LoadVideo();
    Open(bakery());
    Queue("bread");
    // The point itself is not needed; the call makes sure the button can be found before the
    // picture is taken.
    PointOf("producer/video");
    Shot("bakeryVideo");
    Tap("producer/video");
    Tap("timeSkipAdsConfirm_Popup/accept");
    WaitUntil("the video plays", [&] { return ads.playing(); });

    const int remaining = bakery().producer()->remainingTime();
    ads.FinishVideo(true);
    WaitFor("timeSkipAdsWatched_Popup");
    // Halving is in whole seconds, so 301 becomes 150, and the margin of 1 allows for a second
    // passing while the popup opens.
    EXPECT_NEAR(bakery().producer()->remainingTime(), remaining / 2, 1);
    EXPECT_THAT(Sent("OnFactoryRewardedAdsViewed"), testing::ElementsAre(Contains(Pair("isVideoAdCompleted", "true"))));
    ExpectSameAfterRestart();
}

} // namespace
} // namespace marnavo
