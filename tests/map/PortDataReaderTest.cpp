#include "map/harbor/PortDataReader.h"
#include "net/thrift/HarborRecords.h"

#include <gmock/gmock.h>

namespace marnavo {
namespace {

constexpr std::int64_t harborId = 77;

// A port record of the harbor whose ship has one line with so many free slots of five.
std::shared_ptr<PortData> Port(std::int64_t shipId, int freeSlots, std::int64_t portId = harborId) {
    auto port = std::make_shared<PortData>();
    port->baseData = std::make_shared<BuildingData>();
    port->baseData->id2 = portId;
    auto ship = std::make_shared<HarborShipData>();
    ship->id = shipId;
    auto line = std::make_shared<ShipOrderLine>();
    line->id = 5;
    line->productType = "wheat";
    line->totalSlots = 5;
    line->availableSlots = freeSlots;
    ship->shipOrderLines = {line};
    port->harborData = ship;
    return port;
}

int FreeSlots(const PortDataReader& reader) {
    return reader.data()->harborData->shipOrderLines.front()->availableSlots;
}

class PortDataReaderTest : public testing::Test {
protected:
    // The player loads a slot of the line as the current record gives it.
    void Load() {
        const ShipOrderLine line = *reader.data()->harborData->shipOrderLines.front();
        reader.ShipLineLoad(&line);
    }

    HarborShipPortDataReader reader{Port(1, 3), harborId};
};

TEST_F(PortDataReaderTest, ALoadTakesASlotOfTheCurrentRecordsLineEvenWhenGivenACopy) {
    Load();
    EXPECT_EQ(FreeSlots(reader), 2);
    reader.ShipLineLoad(nullptr);
    EXPECT_EQ(FreeSlots(reader), 2);
}

// The server's record may not have counted a load that it has yet to answer; once answered, the server's count holds,
// so a refused load is given back.
TEST_F(PortDataReaderTest, TheSmallerCountWinsOnlyWhileAnOwnLoadIsUnanswered) {
    struct Case {
        const char* what;
        bool answered;
        int serverCount;
        int expected;
    };
    const Case cases[] = {
        {"a record from before the load", false, 3, 2},
        {"a record that counts the load", false, 2, 2},
        {"a record that counts others' loads too", false, 1, 1},
        {"a refused load, answered", true, 3, 3},
        {"a forged record of no free slot, with nothing pending", true, 0, 0},
    };
    for (const Case& each : cases) {
        HarborShipPortDataReader fresh(Port(1, 3), harborId);
        const ShipOrderLine line = *fresh.data()->harborData->shipOrderLines.front();
        fresh.ShipLineLoad(&line);
        if (each.answered)
            fresh.LoadAnswered(line.id);
        fresh.PortsUpdate(Port(1, each.serverCount));
        EXPECT_EQ(FreeSlots(fresh), each.expected) << each.what;
    }
}

TEST_F(PortDataReaderTest, WithNothingPendingTheNewerRecordHoldsEvenWhenItHasMoreFreeSlots) {
    reader.PortsUpdate(Port(1, 4));
    EXPECT_EQ(FreeSlots(reader), 4);
}

TEST_F(PortDataReaderTest, AnotherShipIsTakenWithItsOwnCountsAndAnotherHarborIsIgnored) {
    Load();
    reader.PortsUpdate(Port(2, 5));
    EXPECT_EQ(FreeSlots(reader), 5);
    EXPECT_EQ(reader.data()->harborData->id, 2);

    int updates = 0;
    Object listener;
    reader.Update.Add(&listener, [&] { ++updates; });
    reader.PortsUpdate(Port(3, 1, harborId + 1));
    reader.PortsUpdate(nullptr);
    EXPECT_EQ(reader.data()->harborData->id, 2);
    EXPECT_EQ(updates, 0);
}

} // namespace
} // namespace marnavo
