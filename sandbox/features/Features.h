#pragma once

#include "net/thrift/RecordsFwd.h"
#include "sandbox/Sandbox.h"

#include <random>

namespace marnavo::sandbox {

Handlers AllFeatures();

void AddSession(Handlers& handlers);
void AddAccount(Handlers& handlers);
void AddServices(Handlers& handlers);
void AddBuildings(Handlers& handlers);
void AddProduction(Handlers& handlers);
void AddOrders(Handlers& handlers);
void AddTrade(Handlers& handlers);
void AddProgress(Handlers& handlers);
void AddChat(Handlers& handlers);
void AddTribes(Handlers& handlers);
void AddDonations(Handlers& handlers);
void AddTribesmen(Handlers& handlers);
void AddCaravans(Handlers& handlers);
void AddAds(Handlers& handlers);
void AddDailyRewards(Handlers& handlers);
void AddShop(Handlers& handlers);
void AddSeasonPass(Handlers& handlers);

// What the features need of each other.

// Whether the load request names its city by a password or a code, and not by the device's credential.
bool IsSignIn(const LoginRequestData& login);
// The city that it names, if it proves its right to it.
std::optional<std::int64_t> SignIn(Sandbox& sandbox, const LoginRequestData& login);
bool LikesCity(const City& liker, std::int64_t hostId);
// Stores that the liker likes the host's city, or no longer does, and counts it in the host's likes.
void SetLike(Sandbox& sandbox, City& liker, std::int64_t hostId, bool likes);

// What the player's client speaks, if it is one of the game's languages: "fa_IR", "en_US", ...
void SetLanguage(City& city, const std::string& language);
// The language in which the simulated players write to the player; Persian before the client has said.
std::string LanguageOf(const City& city);

// Other players see it, so it may hold no invisible character, no change of direction and no line break.
bool IsShowableName(const std::string& name);

// Tribes

enum TribeRole : int { noRole = 0, member = 1, elder = 2, creator = 3 };

struct Membership {
    std::int64_t tribe = 0;
    TribeRole role = noRole;
};

std::optional<Membership> MembershipOf(Sandbox& sandbox, std::int64_t playerId);
// Refused with 409 when the player is in no tribe.
Membership RequireMembership(Sandbox& sandbox, std::int64_t playerId);
// With its members, each with role and donation count; null when there is no such tribe.
std::shared_ptr<TribeData> FindTribe(Sandbox& sandbox, std::int64_t tribeId);
// As the tribe's chat shows a player: id, name, level, and in a tribe role and donation count.
std::shared_ptr<PlayerRecord> MemberRecord(Sandbox& sandbox, std::int64_t playerId);
// Whether the tribe has as many members as its level allows, or is gone.
bool IsFull(Sandbox& sandbox, std::int64_t tribeId);
// The member leaves, and the tribe is told.
void LeaveTribe(Sandbox& sandbox, std::int64_t playerId);
// Tells the tribe of a new member, but for its creator, and sets the tribe's life going.
void AddMember(Sandbox& sandbox, std::int64_t tribeId, std::int64_t playerId, TribeRole role);
std::string TribeTopic(std::int64_t tribeId);
// In the form of the ids that the clients give their messages, and never the same twice.
std::string NewMessageId(Sandbox& sandbox);
// A chat record from the server, with an id of its own.
ChatMessageData ServerMessage(Sandbox& sandbox, std::shared_ptr<PlayerRecord> sender, std::string text);
// Counts a unit that the player donated, in the member's and the tribe's numbers.
void CountDonation(Sandbox& sandbox, std::int64_t playerId, std::int64_t tribeId);
// Seconds from one donation request of a member to the next.
int RequestDelay(Sandbox& sandbox);
// Asks the member's tribe for as many of the product as its production level gives, and tells the tribe. False when
// the member's last request is too recent.
bool PostRequest(Sandbox& sandbox, std::int64_t ownerId, ResourceType product, int now);

// The simulated tribesmen

// The least and the most of a row of features/tribes.table.
std::pair<int, int> TribeLife(Sandbox& sandbox, std::string_view row);
// Whether the player has made a request or written a line within the rules' active window.
bool IsActive(Sandbox& sandbox, std::int64_t playerId);
// A few simulated players join the player's new tribe in its first minute.
void PlanFirstMembers(Sandbox& sandbox, std::int64_t tribeId, int now);
// A simulated member of the open tribe takes the player in a few seconds; a tribe without one does at once.
void PlanJoinAnswer(Sandbox& sandbox, std::int64_t tribeId, std::int64_t playerId, int now);
// The simulated members' lines and requests, for as long as a player who is no simulated one belongs to the tribe.
void PlanTribeLife(Sandbox& sandbox, std::int64_t tribeId, int now);
// The simulated members' donations to the player's request, one at a time until it is full.
void PlanDonations(Sandbox& sandbox, std::int64_t requestId, int now);

// The building that the event's "buildingId" names.
BuildingData& BuildingOf(City& city, const GameEvent& event);

// Takes the event's "gems", which may not be fewer than `price`.
void PayAtLeast(City& city, const GameEvent& event, int price);
// Pays for ending a wait of `total` seconds early, which would have ended at `until`.
void PayToSkip(City& city, const GameEvent& event, int total, int until, bool construction = false);
// Supplies what the city lacks of `bill`, for its price in gems or for a video that is worth it.
void BuyShortfall(City& city, const GameEvent& event, const Goods& bill);
// Rewarded videos: so many a day.
int VideosLeft(City& city, int time);
// `time` itself, or the start of the next day when this one has no video left.
int NextVideoTime(City& city, int time);
// Refused when the day has no video left.
void CountVideo(City& city, int time);

// The season pass

// A season of the season pass, in Unix seconds.
struct Season {
    int number = 0;
    int start = 0;
    // The end of its quests.
    int questEnd = 0;
    int end = 0;
};

// None between two seasons.
std::optional<Season> RunningSeason(City& city, int now);
std::string PassCurrencyKey(int season);
int PassCurrency(City& city, int season);
void AddPassCurrency(City& city, int season, int amount);
// In the season that runs now.
bool IsSeasonPassBought(City& city, int now);
// Refused unless a season runs that the player takes part in, and has not bought its pass.
void RequireSeasonPassBuyable(City& city, int now);
void GrantSeasonPass(City& city, int now);
// What the bought pass adds to the warehouse.
int SeasonStorageBonus(City& city, int now);

// Chance that follows from its seed alone, so that applying the same events again draws the same.
class Dice {
public:
    explicit Dice(std::int64_t seed);

    int Below(int limit);
    // Takes one of the names out of the list.
    std::string Draw(std::vector<std::string>& names);

private:
    std::mt19937_64 generator;
};

// Whether the city has what it takes to make the good, and all that goes into it.
bool CanMake(City& city, const std::string& good);
// What customers and caravans may ask for: the first good, and whatever else the city can make.
std::vector<std::string> GoodsToAskFor(City& city);

void FillOrderBoard(City& city);
// Gives an open caravansary its open lines that it lacks.
void FillCaravanLines(City& city);
// Finishes what the factory would have finished by `time`, and starts what waits.
void AdvanceProduction(City& city, FactoryData& factory, int time);
// Brings the city up to `time`, and replaces the client's temporary ids with real ones.
void PrepareForLoad(City& city, int time);

} // namespace marnavo::sandbox
