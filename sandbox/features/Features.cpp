#include "sandbox/features/Features.h"

#include "net/thrift/EventRecords.h"

namespace marnavo::sandbox {
namespace {

// The most that the game sends, with room to spare. A form or a small record: the longest is a report of fraud, whose
// record and description the handler takes up to 4 KiB each, and which the form escapes at up to three bytes for one.
constexpr std::size_t largestForm = 64 << 10;
// The longest event, the loads of a tribe's cooperative ship sent together, holds a few lines of JSON for each of the
// ten loads at most and stays under 2 KiB.
constexpr std::size_t largestEvent = 4 << 10;
constexpr std::size_t largestBatch = NetworkEventBatch::mostEvents * largestEvent;
// A bundle of the logs, which the game packs from its last two days.
constexpr std::size_t largestLogs = 4 << 20;

// Every body that the server takes is held whole while it is answered, and many may arrive at once: each route takes
// no more than the game sends it.
void LimitBodies(Handlers& handlers) {
    handlers.largestBodies["*"] = largestForm;
    handlers.largestBodies["event/fire"] = largestBatch;
    // With the batch of the device's own city, which has yet to reach the server.
    handlers.largestBodies["player/load"] = largestBatch + largestForm;
    handlers.largestBodies["v1/upload"] = largestLogs;
}

} // namespace

Handlers AllFeatures() {
    Handlers handlers;
    AddSession(handlers);
    AddAccount(handlers);
    AddServices(handlers);
    AddBuildings(handlers);
    AddProduction(handlers);
    AddOrders(handlers);
    AddTrade(handlers);
    AddProgress(handlers);
    AddChat(handlers);
    AddTribes(handlers);
    AddDonations(handlers);
    AddTribesmen(handlers);
    AddNeighbours(handlers);
    AddFriends(handlers);
    AddCaravans(handlers);
    AddHarbor(handlers);
    AddAds(handlers);
    AddDailyRewards(handlers);
    AddShop(handlers);
    AddInbox(handlers);
    AddQuests(handlers);
    AddRankings(handlers);
    AddSeasonPass(handlers);
    AddCoop(handlers);
    LimitBodies(handlers);
    return handlers;
}

} // namespace marnavo::sandbox
