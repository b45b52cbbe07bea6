#pragma once

#include "net/thrift/RecordsFwd.h"
#include "sandbox/Dice.h"
#include "sandbox/Sandbox.h"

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
void AddNeighbours(Handlers& handlers);
void AddFriends(Handlers& handlers);
void AddCaravans(Handlers& handlers);
void AddHarbor(Handlers& handlers);
void AddAds(Handlers& handlers);
void AddDailyRewards(Handlers& handlers);
void AddShop(Handlers& handlers);
void AddInbox(Handlers& handlers);
void AddQuests(Handlers& handlers);
void AddRankings(Handlers& handlers);
void AddSeasonPass(Handlers& handlers);
void AddCoop(Handlers& handlers);

// What the features need of each other.

// Case and the form of composed letters do not tell two names apart: a search compares names in this form.
std::string Folded(const std::string& text);
// Whether the load request names its city by a password or a code, and not by the device's credential.
bool IsSignIn(const LoginRequestData& login);
// The city that it names, if it proves its right to it.
std::optional<std::int64_t> SignIn(Sandbox& sandbox, const LoginRequestData& login);
bool LikesCity(const City& liker, std::int64_t hostId);
// Stores that the liker likes the host's city, or no longer does, and counts it in the host's likes.
void SetLike(Sandbox& sandbox, City& liker, std::int64_t hostId, bool likes);

// The league that so many league points reach, by the rules' "leagueList"; 0 for none.
int LeagueOf(Sandbox& sandbox, int leaguePoints);
// The player's place in the league, or among everyone by experience outside a league; 0 when the player has none.
int RankOf(Sandbox& sandbox, std::int64_t playerId);
// Keeps when the liker liked the host's city, and tells the host at once.
void TellLike(Sandbox& sandbox, City& liker, std::int64_t hostId);

// What the player's client speaks, or what a simulated player writes in, if it is one of the game's languages:
// "fa_IR", "en_US", ...
void SetLanguage(City& city, const std::string& language);
// That language; Persian before it was told.
std::string LanguageOf(const City& city);
// The same as a number: fa_IR 0, en_US 1, ar_SA 2, tr_TR 3, ru_RU 4, the order of the texts that they write.
int LanguageOfPlayer(Sandbox& sandbox, std::int64_t playerId);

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
// An open tribe takes the player a few seconds later; the others keep the request, and its creator and elders find
// it in their inboxes.
void AskToJoin(Sandbox& sandbox, std::int64_t playerId, std::int64_t tribeId);
// The applicant finds the decider's answer in the inbox, which has the client ask for its tribe again.
void AnswerApplicant(Sandbox& sandbox, std::int64_t deciderId, std::int64_t applicantId, std::int64_t tribeId,
                     bool accepted);
// A member of a tribe, as its elder or creator, invites the player, who finds it in the inbox.
void InviteToTribe(Sandbox& sandbox, std::int64_t inviterId, std::int64_t playerId);
// The member leaves, and the tribe is told.
void LeaveTribe(Sandbox& sandbox, std::int64_t playerId);
// Tells the tribe of a new member, but for its creator, and sets the tribe's life going.
void AddMember(Sandbox& sandbox, std::int64_t tribeId, std::int64_t playerId, TribeRole role);
std::string TribeTopic(std::int64_t tribeId);
// Never the id of a tribe that has ended, whose topic and history would otherwise pass to the new one.
std::int64_t NewTribeId(Sandbox& sandbox);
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

// The inbox

// The kinds of message, as the client knows them.
enum class InboxKind : std::int16_t {
    announcement = 1,
    inviteToTribe = 8,
    joinRequest = 9,
    gift = 10,
    friendRequest = 11,
    friendAccepted = 12,
    broadcastGift = 13,
    joinResult = 14,
    inviteResult = 15,
    mapVisit = 16,
};

// One message for a player's inbox.
struct Letter {
    // 1 is the game's team.
    std::int64_t sender = 1;
    std::string senderName;
    InboxKind kind = InboxKind::announcement;
    // The message's url is the link with the query after it, each name and value escaped.
    std::string link;
    StringMap query;
    // A sprite of the client's; one that it lacks shows the mentor.
    std::string icon = "mentor-icon";
    // A text key or a text, and for most kinds a name that the client's own text takes in.
    std::string body;
    // 0 is a month after it is posted.
    int expiresAt = 0;
};

// The player's own topic, on which the server alone publishes.
std::string UserTopic(std::int64_t playerId);
// Puts the message into the player's inbox and tells the player on its own topic. Returns the message's id.
std::int64_t PostToInbox(Sandbox& sandbox, std::int64_t playerId, const Letter& letter);
// The player's own message of that kind whose url ends in `urlEnd`; false when there is none.
bool FindInbox(Sandbox& sandbox, std::int64_t playerId, std::int64_t messageId, InboxKind kind,
               std::string_view urlEnd = {});
void DeleteInbox(Sandbox& sandbox, std::int64_t messageId);
// What a new player finds in the inbox.
void WelcomeToInbox(Sandbox& sandbox, std::int64_t playerId);

// The neighbours

// The simulated players whom the player may befriend, and who stand on the boards beside the player: a dozen, in
// the order of their ids.
std::vector<std::int64_t> Neighbours(Sandbox& sandbox);

// Friends

// The least and the most of a row of features/friends.table.
std::pair<int, int> FriendLife(Sandbox& sandbox, std::string_view row);
bool AreFriends(const City& city, std::int64_t otherId);
// Whether the asker waits for the target's answer.
bool HasAsked(const City& target, std::int64_t askerId);
// Puts the request into the target's inbox, once; a neighbour takes it a few seconds later.
void AskFriendship(Sandbox& sandbox, const City& asker, std::int64_t target, int now);
// The target no longer waits to answer, and the request leaves its inbox.
void DropFriendRequest(Sandbox& sandbox, City& target, std::int64_t askerId);
// Both ways, and the asker is told in the inbox. A neighbour sends its new friend a gift a day from now on.
void MakeFriends(Sandbox& sandbox, City& asker, City& accepter, int now);
// Whether the giver may send the friend a gift at `now`: the rules' interval since the last one has passed.
bool MayGift(Sandbox& sandbox, const City& giver, std::int64_t to, int now);
// Refused unless MayGift. The gift waits in the receiver's inbox.
void SendGift(Sandbox& sandbox, City& giver, City& receiver, int now);
// The neighbour answers the player's gift with one of its own the next day.
void PlanGiftAnswer(Sandbox& sandbox, std::int64_t neighbour, std::int64_t playerId, int now);
// The invitee came by the inviter's code.
void Invite(City& inviter, City& invitee);
// How many of the invitation's phases the invitee has reached: one for each redeem level of the rules passed.
int InvitationPhase(Sandbox& sandbox, const City& invitee);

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

// The piggy bank

// Puts what an event paid in gems into the bank, at the event's time.
void FillPiggyBank(City& city, int gemsSpent, int time);
// Whether the bank can be bought: once it is purchasable, and while it is full.
bool PiggyBankForSale(City& city, int now);
// Gives the player the gems of the bought bank, which starts again empty. Refused while it is still filling.
void BreakPiggyBank(City& city, int now);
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
// The one that runs and that the player takes part in.
std::optional<Season> JoinedSeason(City& city, int now);
std::string PassCurrencyKey(int season);
int PassCurrency(City& city, int season);
// The season that the player takes part in, or 0.
int RegisteredSeason(City& city);
// To the player's season-pass currency of that season, in the stored profile.
void AddPassCurrency(City& city, int amount);
// In the season that runs now.
bool IsSeasonPassBought(City& city, int now);
// Refused unless a season runs that the player takes part in, and has not bought its pass.
void RequireSeasonPassBuyable(City& city, int now);
void GrantSeasonPass(City& city, int now);
// What the bought pass adds to the warehouse.
int SeasonStorageBonus(City& city, int now);

// Whether the city has what it takes to make the good, and all that goes into it.
bool CanMake(City& city, const std::string& good);
// What customers and caravans may ask for: the first good, and whatever else the city can make.
std::vector<std::string> GoodsToAskFor(City& city);

void FillOrderBoard(City& city);
// Gives an open caravansary its open lines that it lacks.
void FillCaravanLines(City& city);
// Starts the wait for the next enrolment at an open harbor without a ship or a time, and cancels a ship that nobody
// else has joined once it arrives.
void FillHarbor(Sandbox& sandbox, City& city, int now);
// The cooperative ship events

// Whether the tribe has enrolled, and when its next event starts or, while one runs, the next enrolment opens.
void FillCoopOfTribe(Sandbox& sandbox, TribeData& tribe);
// The player's tribe's coop ship at the player's harbor, or none.
void FillCoopShip(Sandbox& sandbox, City& city, PortData& harbor);
// Moves the tribe's cycle on to its next phase now: the start, the closing marker, the reward, the end.
void AdvanceCoop(Sandbox& sandbox, std::int64_t tribeId);
// A simulated player who joins a tribe while its event runs plays it as its other members do.
void JoinRunningCoop(Sandbox& sandbox, std::int64_t tribeId, std::int64_t playerId, int now);

// Finishes what the factory would have finished by `time`, and starts what waits.
void AdvanceProduction(City& city, FactoryData& factory, int time);
// Brings the city up to `time`, and replaces the client's temporary ids with real ones.
void PrepareForLoad(City& city, int time);

} // namespace marnavo::sandbox
