#include "sandbox/features/Features.h"

namespace marnavo::sandbox {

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
    return handlers;
}

} // namespace marnavo::sandbox
