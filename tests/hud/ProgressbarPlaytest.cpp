/*
 * Pays gems to end a wait early, through the bar of a growing field and the bar of a customer's
 * next order. Sow starts a crop directly on the farm, and the test then taps the farm to bring up
 * its bar. The finish button takes two taps, of which the first only asks. Results are read from
 * the model, from the bar's texts and from the events sent to the server, whose gems must agree
 * with the price.
 */
#include "core/time/TimeManager.h"
#include "engine/scene/World.h"
#include "hud/HudFixture.h"
#include "map/buildings/Factory2.h"
#include "map/camera/CameraPan.h"
#include "map/walkers/Character.h"
#include "model/Order.h"
#include "model/Producer.h"
#include "net/thrift/CityRecords.h"
#include "sandbox/City.h"

namespace marnavo {
namespace {

using testing::SizeIs;

class ProgressbarPlaytest : public HudFixture {
protected:
    // The number picks one of the elements called "farm". Production starts without the seed
    // panel, so no tap or selection has happened when a test goes on.
    static Factory2& Sow(int number, ResourceType crop) {
        auto& farm = Element<Factory2>("farm", number);
        EXPECT_TRUE(farm.Produce(std::make_shared<Product>(crop)));
        return farm;
    }
};

TEST_F(ProgressbarPlaytest, FinishingAFieldMovesOnToTheNextWithTheSameCrop) {
    Start();
    Factory2& first = Sow(8, ResourceType::potato);
    // The sesame field is there to be passed over: the selection must go to the other potato
    // field.
    Factory2& otherCrop = Sow(5, ResourceType::sesame);
    Factory2& sameCrop = Sow(0, ResourceType::potato);
    const int gems = player().pearl();

    Tap(first);
    Tap("SingleFactoryProgressbar/finish");
    Shot("field-bar");
    Tap("SingleFactoryProgressbar/finish");
    EXPECT_LT(player().pearl(), gems);
    EXPECT_EQ(first.workingState(), FactoryProductState::ready);
    EXPECT_TRUE(sameCrop.selected());
    EXPECT_FALSE(otherCrop.selected());
    EXPECT_FALSE(Shows("SingleFactoryProgressbar/hint")) << "the next field asks for two taps again";
    WaitFor("SingleFactoryProgressbar");

    WaitUntil("the opening zoom to end", [&] { return !first._cameraPan()->isZooming(); });
    Drag({900, 500}, {600, 500});
    EXPECT_FALSE(Shows("SingleFactoryProgressbar"));
    // Moving on only selects the next field; a second event here would mean that it was finished
    // and paid for too.
    EXPECT_THAT(Sent("OnCreateProductFinished"), SizeIs(1));
}

// The server starts a product at its event, as it does a construction.
TEST_F(ProgressbarPlaytest, ACropSownWhileTheClockIsCheckedRipensForTheServerWhenItDoesForThePlayer) {
    Start();
    PauseAndResumeWithASlowClockCheck();
    Factory2& farm = Sow(8, ResourceType::potato);
    ASSERT_NE(farm.producer(), nullptr);
    // Taken while the clock check still runs, so it is the time given at the sowing. The server
    // must hold the same one after the check has ended.
    const int finish = farm.producer()->finishTime;
    EndClockCheck();
    const sandbox::City city = server().OpenCity(player().id());
    // Points into the local city, which must outlive it. It stays null if the sowing did not reach
    // the server.
    const QueueData* onServer = nullptr;
    for (const auto& factory : city.data().factories)
        for (const auto& slot : factory->productLine)
            if (slot->id == farm.producer()->id)
                onServer = slot.get();
    ASSERT_NE(onServer, nullptr);
    EXPECT_EQ(onServer->status, sandbox::busy);
    EXPECT_EQ(*onServer->finishTime, finish);

    const int total = farm.producer()->productionTime();
    const auto price = [&](int remaining) { return TimeManager::CalculateTimeToGem(total, remaining, false); };
    // Looks for the longest remaining time at which the price has just changed, so that a clock
    // one second off would show in the gems. If the price were 5 at 100 seconds and 4 at 99, step
    // would be 99, and with 300 seconds left the test would skip 201.
    int step = farm.producer()->remainingTime() - 1;
    while (step > 0 && price(step) == price(step + 1))
        --step;
    // Reaching 0 would mean that no change of price was found while the crop still grows.
    ASSERT_GT(step, 0);
    Skip(Seconds(farm.producer()->remainingTime() - step));
    Tap(farm);
    Tap("SingleFactoryProgressbar/finish");
    Tap("SingleFactoryProgressbar/finish");
    EXPECT_EQ(farm.workingState(), FactoryProductState::ready);
    const auto finished = Sent("OnCreateProductFinished");
    ASSERT_THAT(finished, SizeIs(1));
    EXPECT_EQ(finished.front().at("gems"), ToString(price(step)));
}

TEST_F(ProgressbarPlaytest, TooFewGemsFinishNothing) {
    Start();
    AllowError("purchase_Screen");
    Factory2& farm = Sow(8, ResourceType::potato);
    // Adding the negative of the balance leaves exactly 0, so any price is too high.
    player().AddPearl(-player().pearl(), Player::Reason::Unknown);
    Tap(farm);
    Tap("SingleFactoryProgressbar/finish");
    Tap("SingleFactoryProgressbar/finish");
    EXPECT_EQ(farm.workingState(), FactoryProductState::busy);
    EXPECT_EQ(player().pearl(), 0);
}

TEST_F(ProgressbarPlaytest, GemsEndTheWaitForACustomersNextOrder) {
    Start();
    Ref<CustomerCharacter> customer;
    WaitUntil("a customer", [&] {
        for (CustomerCharacter* each : World::current().FindAll<CustomerCharacter>())
            if (each->isWaitingToBeServed())
                customer = each;
        return customer != nullptr;
    });
    // Removing the order is what starts the customer's wait for the next one, and the bar can be
    // tested only once that state is reached.
    customer->order->Delete();
    SendEvents();
    WaitUntil("the wait", [&] { return customer->order->orderDeliveryState() == OrderDeliveryState::waiting; });
    const int gems = player().pearl();

    Tap(*customer);
    EXPECT_EQ(TextOf("OrderProgressBar/caption"), "Next order");
    const int price = std::stoi(TextOf("OrderProgressBar/price"));
    Tap("OrderProgressBar/finish");
    Shot("order-bar");
    // The first tap must cost nothing. The second takes exactly the price read from the bar, and
    // the event reports the same number.
    EXPECT_EQ(player().pearl(), gems);
    Tap("OrderProgressBar/finish");
    EXPECT_FALSE(Shows("OrderProgressBar"));
    EXPECT_EQ(player().pearl(), gems - price);
    EXPECT_EQ(Sent("OnSkipOrderDelay").at(0).at("gems"), std::to_string(price));
}

} // namespace

} // namespace marnavo
