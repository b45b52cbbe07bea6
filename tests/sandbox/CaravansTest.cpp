/*
 * Plays the caravan lines of a city through events and checks departure, return, rewards and
 * refusals. Helpers change the stored city directly and then reload the client, because
 * player.city shows what the last load read. Events gather in the player's batch, which is emptied
 * after it is fired so that the next one starts clean. A line leaves once all its orders are
 * loaded, is away until its arrivalTime, and gives way to a new line at the same position when its
 * rewards have been collected.
 */
#include "net/thrift/EventRecords.h"
#include "net/thrift/HarborRecords.h"
#include "sandbox/features/Features.h"
#include "tests/sandbox/SandboxFixture.h"

namespace marnavo::sandbox {
namespace {

using testing::Each;
using testing::Gt;
using testing::SizeIs;

class CaravansTest : public SandboxTest {
protected:
    // The reference points into the city last loaded. Tests copy out the ids and times they need
    // and call this or Line again after player.Load().
    const PortData& Caravansary() const {
        for (const auto& port : player.city->ports)
            if (port->baseData->type == static_cast<int>(MapElementType::caravansary))
                return *port;
        throw std::runtime_error("no caravansary");
    }

    const PortLineData& Line(int position) const {
        for (const auto& line : Caravansary().lines)
            if (line->position == position)
                return *line;
        throw std::runtime_error("no such line");
    }

    // Puts what the line asks for into the warehouse.
    void StockUpFor(int position) {
        // Adds to what is already stored, so that stock the city has for other uses is kept.
        City city = server.OpenCity(player.city->id);
        for (const auto& order : Line(position).orders)
            for (const auto& [item, count] : order->requirements)
                city.data().storage.Set(item, city.data().storage.GetOr(item) + count);
        server.players().Save(city.data());
        player.Load();
    }

    void FillWarehouse() {
        City city = server.OpenCity(player.city->id);
        const int wheat = static_cast<int>(ResourceType::wheat);
        // Adds exactly the free space in wheat: with a capacity of 100 and 70 in stock, 30 are
        // added, and not one more item fits.
        city.data().storage.Set(wheat, city.data().storage.GetOr(wheat) + city.stockCapacity() - city.stockSize());
        server.players().Save(city.data());
        player.Load();
    }

    // Wagon 0 means the line as a whole and leaves wagonIndex out. The offer is 0 gems unless the
    // caller overwrites it.
    StringMap At(int position, int wagon = 0) const {
        StringMap parameters{
            {"buildingId", ToString(*Caravansary().baseData->id2)}, {"lineIndex", ToString(position)}, {"gems", "0"}};
        if (wagon > 0)
            parameters.Set("wagonIndex", ToString(wagon));
        return parameters;
    }

    // The reply's ports, which must hold the caravansary's whole record.
    std::shared_ptr<NetworkResultData> FireAndRead() {
        // Sent to the server directly because the test needs the reply's body and not just its
        // code.
        const Response reply = server.Handle({"event/fire", player.batch->Write(), player.cookie});
        EXPECT_EQ(reply.code, 200);
        player.batch->events.clear();
        return Decode<NetworkResultData>(reply.body);
    }

    // Loads the wagons with one event each, all at the same time, so the departure can be reckoned
    // from that time.
    void LoadLine(int position, int time) {
        for (const auto& order : Line(position).orders)
            player.Add("OnLoadCargo", At(position, order->index), time);
    }
};

TEST_F(CaravansTest, TheGrownCityHasItsOpenLinesWithWagonsAndTheSameNumberInBothIds) {
    const PortData& caravansary = Caravansary();
    EXPECT_EQ(caravansary.baseData->id, *caravansary.baseData->id2);
    // Level 20: the lines from 11 and 14 are open, the one from 24 is not sent.
    ASSERT_THAT(*caravansary.lines, SizeIs(3));
    // The wagons of each line at that level, as its table gives them.
    const int wagons[] = {4, 5, 4};
    for (int position = 1; position <= 3; ++position) {
        const PortLineData& line = Line(position);
        EXPECT_THAT(*line.orders, SizeIs(wagons[position - 1]));
        for (const auto& order : line.orders) {
            EXPECT_THAT(*order->requirements, SizeIs(1));
            EXPECT_GT(order->money, 0);
            EXPECT_FALSE(*order->accomplished);
        }
    }
}

TEST_F(CaravansTest, ACaravanLeavesWithItsLastLoadAndComesBackWithRewardsUnderANewId) {
    StockUpFor(1);
    const std::int64_t firstId = Line(1).id;
    const int moneyBefore = player.city->money;
    const int start = Now();
    LoadLine(1, start);
    const auto reply = FireAndRead();

    // Both ports come with every reply, each with one number in both ids.
    ASSERT_THAT(*reply->ports, SizeIs(2));
    for (const auto& port : reply->ports)
        EXPECT_EQ(port->baseData->id, *port->baseData->id2);
    player.Load();
    const std::int64_t awayId = Line(1).id;
    EXPECT_NE(awayId, firstId);
    EXPECT_EQ(Line(1).arrivalTime, start + 1800);
    for (const auto& order : Line(1).orders)
        EXPECT_THAT(*order->reward, SizeIs(1));
    EXPECT_GT(player.city->money, moneyBefore);

    // Not before it is back, unless it is paid for.
    player.Add("OnCargoRewardCollect", At(1, 1), start + 60);
    EXPECT_EQ(player.Fire(), 409);
    // The refused event must leave the batch, or it would be sent again with the next ones.
    player.batch->events.clear();
    player.Load();

    clock.Advance(std::chrono::seconds(1800));
    const int back = Now();
    // Which of the three items a wagon brings is left open, so their sum is compared: four wagons
    // with one item each make 4.
    const int boxesBefore =
        player.Stock(ResourceType::box) + player.Stock(ResourceType::rope) + player.Stock(ResourceType::pin);
    for (int wagon = 1; wagon <= 4; ++wagon)
        player.Add("OnCargoRewardCollect", At(1, wagon), back);
    FireAndRead();
    player.Load();
    const int boxesAfter =
        player.Stock(ResourceType::box) + player.Stock(ResourceType::rope) + player.Stock(ResourceType::pin);
    EXPECT_EQ(boxesAfter - boxesBefore, 4);

    const PortLineData& next = Line(1);
    EXPECT_NE(next.id, awayId);
    EXPECT_EQ(next.arrivalTime, 0);
    for (const auto& order : next.orders)
        EXPECT_TRUE(!order->reward.IsSet() || order->reward.empty());
}

TEST_F(CaravansTest, AForcedArrivalPaysItsPriceAndAFullWarehouseRefusesTheReward) {
    StockUpFor(1);
    const int start = Now();
    LoadLine(1, start);
    FireAndRead();
    player.Load();

    clock.Advance(std::chrono::seconds(10));
    // At offers 0 gems, and with the caravan just 10 seconds into its 1800 an early return is not
    // free.
    player.Add("OnCargoForcedArrival", At(1));
    EXPECT_EQ(player.Fire(), 409);
    player.batch->events.clear();
    player.Load();

    const int gems = player.city->pearl;
    StringMap paid = At(1);
    paid.Set("gems", "40");
    player.Add("OnCargoForcedArrival", paid);
    FireAndRead();
    player.Load();
    EXPECT_EQ(player.city->pearl, gems - 40);
    // Paying moves the arrival to the present at the latest, so the rewards can be collected
    // without a wait.
    EXPECT_LE(Line(1).arrivalTime, start + 10);

    // Filled after the caravan is back, so that space is the one thing lacking. The log is checked
    // as well because 409 alone does not tell why the event was refused.
    FillWarehouse();
    player.Add("OnCargoRewardCollect", At(1, 1));
    EXPECT_EQ(player.Fire(), 409);
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("the warehouse is full")));
}

} // namespace
} // namespace marnavo::sandbox
