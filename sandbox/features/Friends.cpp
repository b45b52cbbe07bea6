// Friends and invitations. A friendship is asked for through the other's inbox and stands both ways once it is
// accepted; a friend may be sent a gift once in the rules' interval, and a player sends so many a day; a newcomer who
// signs up with a player's invitation code earns that player a reward at each phase that the newcomer reaches.
// Everything is kept in the stored cities, under keys that the clients cannot write.

#include "base/Format.h"
#include "base/Strings.h"
#include "net/thrift/EventRecords.h"
#include "net/thrift/FriendRecords.h"
#include "sandbox/features/Features.h"

namespace marnavo::sandbox {
namespace {

// Serves the relation requests and two batch events by reading and writing keyed entries in the
// profiles of both cities concerned. Request handlers refuse with a status, event handlers stop at
// a failed Require, and both check before they change anything. The acting player's city comes
// from the caller, while the other player's is opened here and has to be saved here. The methods
// after the unnamed namespace hold the shared steps, which take cities already opened, except that
// AskFriendship opens and saves the target itself. Simulated players answer through reactions
// planned for a later time, drawn from seeded dice.
constexpr std::string_view friendPrefix = "sandbox.friend.";
constexpr std::string_view requestPrefix = "sandbox.friendRequest.";
constexpr std::string_view giftToPrefix = "sandbox.giftTo.";
constexpr std::string_view giftFromPrefix = "sandbox.giftFrom.";
constexpr std::string_view inviteePrefix = "sandbox.invitee.";
constexpr std::string_view invitedByKey = "sandbox.invitedBy";
// This starts with "sandbox.friend" but not with "sandbox.friend.", so a scan for friends passes
// it over. The closing dot of friendPrefix keeps it apart from the request keys in the same way.
constexpr std::string_view welcomedKey = "sandbox.friends.welcomed";
// The day's gifts, which the daily reward sets back to 0.
constexpr std::string_view giftsSentKey = "social.totalGiftsSent";
constexpr char recentPlayersQuery[] = "recentplayers";
// Caps a search reply, neighbours and exact matches included.
constexpr int mostFound = 20;
constexpr int phases = 3;

// Prefix "sandbox.giftTo." and id 42 give "sandbox.giftTo.42"; IdsUnder reads the id back by
// cutting the prefix off, so nothing may be put after the id.
std::string Key(std::string_view prefix, std::int64_t id) {
    return Format("{0}{1}", prefix, id);
}

// A missing or unreadable number counts as 0, which the callers rely on: no gift time reads as a
// gift at time 0, long past.
int Stored(const City& city, std::string_view key) {
    return ParseInt(city.profile().GetOr(std::string(key))).value_or(0);
}

// The ids that the keys of one prefix name, in the order in which they were stored.
std::vector<std::int64_t> IdsUnder(const City& city, std::string_view prefix) {
    std::vector<std::int64_t> ids;
    // An entry with an empty value is left out, as is a key whose rest is no number. That is why
    // every key under these prefixes is stored with a time or a count, even if the count is "0".
    for (const auto& [key, value] : city.profile())
        if (key.starts_with(prefix) && !value.empty())
            if (const auto id = ParseInt64(std::string_view(key).substr(prefix.size())))
                ids.push_back(*id);
    return ids;
}

void Forget(City& city, const std::string& key) {
    city.profile().erase(key);
}

// The score sent is the player's xp, the same number as in the xp field. The gift times are not
// filled in, because they depend on who is looking; GetAllFriends adds them.
std::shared_ptr<PlayerRecord> RecordOf(const City& city) {
    const LoadData& data = city.data();
    auto record = std::make_shared<PlayerRecord>(static_cast<std::int32_t>(data.id), *data.name);
    record->level = data.level;
    record->score = data.xp;
    record->xp = data.xp;
    record->leaguePoints = data.leaguePoints;
    record->likesReceivedCount = *data.likesReceivedTotal;
    record->orderCount = city.Tallied("totalDelivered.orders");
    return record;
}

// Two cities feed this record: the phase reached is worked out from the invitee's level, while the
// phase already collected is read from the inviter's own key for that invitee.
std::shared_ptr<InvitedPlayerRecord> InviteeRecord(Sandbox& sandbox, const City& inviter, std::int64_t inviteeId) {
    const City invitee = sandbox.OpenCity(inviteeId);
    auto record = std::make_shared<InvitedPlayerRecord>();
    record->id = static_cast<std::int32_t>(inviteeId);
    record->playerId = static_cast<std::int32_t>(inviteeId);
    record->name = *invitee.data().name;
    record->level = invitee.data().level;
    record->invitedPlayerPhase = InvitationPhase(sandbox, invitee);
    record->invitationRewardCollectPhase = Stored(inviter, Key(inviteePrefix, inviteeId));
    record->invitationRewardGems = sandbox.Rule("player", "invitationGemsForInviter", {{"phase", 1}}).AsInt();
    return record;
}

// Hands the id back so that a handler can check and read a form field in one expression.
std::int64_t RequirePlayer(Sandbox& sandbox, std::int64_t id) {
    if (!sandbox.players().Exists(id))
        throw Refusal(404, "there is no such player");
    return id;
}

// Once the player's club stands, a few neighbours ask for the player's friendship, and a newcomer signs up with the
// player's code.
void WelcomeToClub(Sandbox& sandbox, City& city, int now) {
    const BuildingData* club = city.FindBuilding(MapElementType::club);
    if (!club || club->level <= 0 || city.profile().contains(std::string(welcomedKey)))
        return;
    // Marked before anything is planned, so the welcome happens once per city however often the
    // friends are listed.
    city.profile().Set(std::string(welcomedKey), ToString(now));
    // Seeded from the sandbox's seed and the player's id, so the same pair draws the same
    // neighbours and delays again.
    Dice dice(static_cast<std::int64_t>(sandbox.options().seed) ^ city.data().id);
    std::vector<std::int64_t> neighbours = Neighbours(sandbox);
    const auto between = [&](std::string_view row) {
        const auto [least, most] = FriendLife(sandbox, row);
        // Both ends can be drawn: a row of 2 to 5 gives 2 plus a draw below 4. The max keeps the
        // draw's bound at 1 or more if the row's most is under its least.
        return least + dice.Below(std::max(most - least, 0) + 1);
    };
    for (int asks = between("friendAsks"); asks > 0 && !neighbours.empty(); --asks) {
        const auto pick = neighbours.begin() + dice.Below(CountOf(neighbours));
        // A neighbour who is a friend already still uses up one of the asks, so fewer requests may
        // be planned than were drawn.
        if (!AreFriends(city, *pick))
            sandbox.otherPlayers().Plan(*pick, "friendAsk", now + between("friendAsk"), city.data().id);
        // Taken out of the list so that no neighbour asks twice. The list may be empty by the end,
        // hence the fresh call to Neighbours below for the one who signs up.
        neighbours.erase(pick);
    }
    if (!Neighbours(sandbox).empty())
        sandbox.otherPlayers().Plan(Neighbours(sandbox).front(), "inviteeSignUp", now + between("inviteeSignUp"),
                                    city.data().id);
}

Response GetAllFriends(Call& call) {
    Sandbox& sandbox = call.sandbox;
    City& city = call.city();
    WelcomeToClub(sandbox, city, Now());
    FriendListData reply;
    reply.invitedPlayers = {};
    for (const std::int64_t id : IdsUnder(city, inviteePrefix))
        if (sandbox.players().Exists(id))
            reply.invitedPlayers.push_back(InviteeRecord(sandbox, city, id));
    // The player stands among the friends, for the sorting to show where.
    reply.friendPlayers = {RecordOf(city)};
    // A friend who no longer exists is passed over, but the key stays in the city and still counts
    // towards the limit in AddFriend.
    for (const std::int64_t id : IdsUnder(city, friendPrefix)) {
        if (!sandbox.players().Exists(id))
            continue;
        auto record = RecordOf(sandbox.OpenCity(id));
        // Both times come from the asking player's city, not from the friend's, and are 0 if no
        // gift has passed that way.
        record->lastGiftSentAt = Stored(city, Key(giftToPrefix, id));
        record->lastGiftReceivedAt = Stored(city, Key(giftFromPrefix, id));
        reply.friendPlayers.push_back(std::move(record));
    }
    return {reply.Write()};
}

// Names that hold the query, or the players seen last: the neighbours, then those who played lately.
Response Search(Call& call) {
    Sandbox& sandbox = call.sandbox;
    const std::string query = Trim(call.form().Text("query"));
    std::vector<std::int64_t> found;
    if (query == recentPlayersQuery) {
        // Neighbours lead and real players follow, the last seen first. The cap is applied only
        // when the reply is built, so many neighbours leave less room for the others.
        found = Neighbours(sandbox);
        std::vector<std::int64_t> seen;
        for (const std::int64_t id : sandbox.players().Ids())
            if (!OtherPlayers::IsOne(id) && sandbox.LastSeen(id) > 0)
                seen.push_back(id);
        // The sort is stable, so players seen at the same moment stay in the order in which Ids
        // gave them.
        std::ranges::stable_sort(seen, std::ranges::greater{}, [&](std::int64_t id) { return sandbox.LastSeen(id); });
        found.insert(found.end(), seen.begin(), seen.end());
    } else if (!query.empty()) {
        // The player of that very name first, then the others by their ids.
        const std::string wanted = Folded(query);
        // Each name is compared here and not in the query, because the match uses Folded on both
        // sides. An exact match is tested unfolded, so a name that differs from the query only by
        // folding stays among the others. A blank query never gets here and yields an empty list.
        for (const auto& row : sandbox.database().Run("SELECT id, CAST(name AS TEXT) FROM players ORDER BY id")) {
            const std::string name = row[1].As<std::string>();
            if (name == query)
                found.insert(found.begin(), row[0].As<std::int64_t>());
            else if (Contains(Folded(name), wanted))
                found.push_back(row[0].As<std::int64_t>());
        }
    }
    PlayerRecordList reply;
    reply.players = {};
    for (const std::int64_t id : found)
        if (CountOf(reply.players) < mostFound)
            reply.players.push_back(RecordOf(sandbox.OpenCity(id)));
    return {reply.Write()};
}

Response AddFriend(Call& call) {
    Sandbox& sandbox = call.sandbox;
    const auto target = sandbox.players().FindByName(call.form().Text("friendPlayerName"));
    if (!target)
        throw Refusal(404, "there is no player of that name");
    City& city = call.city();
    if (*target == city.data().id)
        throw Refusal(409, "a player is no friend of its own");
    if (AreFriends(city, *target))
        throw Refusal(409, "they are friends already");
    // Only accepted friendships of the asker count towards the limit; requests still waiting do
    // not.
    const int most = sandbox.Rule("player", "maxFriendsLimit").AsInt();
    if (CountOf(IdsUnder(city, friendPrefix)) >= most)
        throw Refusal(409, "the player has as many friends as may be");
    // Asking again while a request is pending changes nothing and is still answered as a success,
    // because AskFriendship returns early.
    AskFriendship(sandbox, city, *target, Now());
    return {};
}

Response RemoveFriend(Call& call) {
    Sandbox& sandbox = call.sandbox;
    const std::int64_t other = RequirePlayer(sandbox, call.form().Int64("friendPlayerId"));
    City& city = call.city();
    if (!AreFriends(city, other))
        throw Refusal(404, "they are no friends");
    City friendCity = sandbox.OpenCity(other);
    // The friendship is stored once in each city, so both keys must go. The gift times stay, so a
    // pair that become friends again are still held to the interval since their last gift.
    Forget(city, Key(friendPrefix, other));
    Forget(friendCity, Key(friendPrefix, city.data().id));
    sandbox.players().Save(friendCity.data());
    return {};
}

Response DecideFriendship(Call& call) {
    Sandbox& sandbox = call.sandbox;
    const Parameters form = call.form();
    const std::int64_t asker = RequirePlayer(sandbox, form.Int64("friendPlayerId"));
    const std::string& decision = form.Text("decision");
    if (decision != "accept" && decision != "reject")
        throw Refusal(400, "the decision is accept or reject");
    City& city = call.city();
    if (!HasAsked(city, asker))
        throw Refusal(404, "that player has asked for nothing");
    // The request goes whichever way the decision falls, so it cannot be decided twice.
    DropFriendRequest(sandbox, city, asker);
    if (decision == "accept") {
        // Opened only on acceptance, since a rejection leaves the asker's city untouched.
        // MakeFriends changes both cities but saves neither, so the asker's is saved here.
        City askerCity = sandbox.OpenCity(asker);
        MakeFriends(sandbox, askerCity, city, Now());
        sandbox.players().Save(askerCity.data());
    }
    return {};
}

// Id 5 gives 5 * 7919 = 39595, which is the code 9AAB. Parsing must use up the whole text and the
// value must divide by 7919 with nothing left over. The final comparison with the player's stored
// code also turns away other spellings of the same number, such as one with leading zeros.
std::optional<std::int64_t> InviterOf(Sandbox& sandbox, const std::string& code) {
    // The code is the id times 7919, in capital hexadecimal.
    std::int64_t value = 0;
    const char* end = code.data() + code.size();
    const auto parsed = std::from_chars(code.data(), end, value, 16);
    if (code.empty() || parsed.ec != std::errc() || parsed.ptr != end || value % 7919 != 0)
        return std::nullopt;
    const std::int64_t id = value / 7919;
    if (!sandbox.players().Exists(id) || *sandbox.players().Load(id)->invitationCode != code)
        return std::nullopt;
    return id;
}

// The code as the game shows it in Persian and Arabic has those digits, and a player may type it so.
std::string LatinDigits(const std::string& text) {
    std::u32string letters = ToUtf32(text);
    for (char32_t& letter : letters)
        if (letter >= U'\u06F0' && letter <= U'\u06F9')
            letter = U'0' + (letter - U'\u06F0');
        else if (letter >= U'\u0660' && letter <= U'\u0669')
            letter = U'0' + (letter - U'\u0660');
    return ToUtf8(letters);
}

Response InvitedByFriend(Call& call) {
    Sandbox& sandbox = call.sandbox;
    // Upper case is needed because InviterOf compares the text with the stored code exactly,
    // although its number parsing would take small letters too.
    const std::string code = ToUpper(Trim(LatinDigits(call.form().Text("code"))));
    const auto inviter = InviterOf(sandbox, code);
    if (!inviter)
        throw Refusal(404, "no player has that code");
    City& city = call.city();
    if (city.data().usedInvitationCode)
        throw Refusal(409, "the player has used a code already");
    if (*inviter == city.data().id)
        throw Refusal(409, "that is the player's own code");
    // The limit itself is already too high: with a limit of 10, level 9 may use a code and level
    // 10 may not.
    if (city.data().level >= sandbox.Rule("player", "maxLevelForUsingInvitationCode").AsInt())
        throw Refusal(409, "the player is past the level of newcomers");
    City inviterCity = sandbox.OpenCity(*inviter);
    Invite(inviterCity, city);
    sandbox.players().Save(inviterCity.data());
    // The newcomer's gems are the row's least and are not drawn at random. The inviter gets
    // nothing here, but collects by phases through CollectInviteReward.
    const int gems = FriendLife(sandbox, "invitationReward").first;
    city.data().pearl = city.data().pearl + gems;
    NetworkResultData reply;
    reply.reward = {{static_cast<std::int32_t>(ResourceType::gem), gems}};
    return {reply.Write()};
}

// The day's limit is checked here, friendship and the interval in SendGift. The tally grows only
// after SendGift has gone through, so a refused gift does not use up one of the day's.
void SendGiftByEvent(City& city, const GameEvent& event) {
    Require(event.sandbox != nullptr, "a gift is sent only from a batch");
    Sandbox& sandbox = *event.sandbox;
    const std::int64_t to = event.Int64("toPlayerId");
    Require(sandbox.players().Exists(to), "there is no such player");
    const int sent = city.Tallied(giftsSentKey);
    Require(sent < sandbox.Rule("player", "maxGiftsLimit").AsInt(), "the day's gifts have all been sent");
    City friendCity = sandbox.OpenCity(to);
    SendGift(sandbox, city, friendCity, event.time);
    sandbox.players().Save(friendCity.data());
    city.Tally(giftsSentKey, 1);
    // Only a simulated player needs an answer planned; a real one sends gifts by its own events.
    if (OtherPlayers::IsOne(to))
        PlanGiftAnswer(sandbox, to, city.data().id, event.time);
}

// The reward of the next phase that the invitee has reached.
void CollectInviteReward(City& city, const GameEvent& event) {
    Require(event.sandbox != nullptr, "an invitation's reward is collected only from a batch");
    Sandbox& sandbox = *event.sandbox;
    const std::int64_t invitee = event.Int64("relationId");
    const std::string key = Key(inviteePrefix, invitee);
    Require(city.profile().contains(key) && sandbox.players().Exists(invitee), "nobody came by that invitation");
    const int collected = Stored(city, key);
    Require(collected < InvitationPhase(sandbox, sandbox.OpenCity(invitee)),
            "the invitee has reached no further phase");
    city.data().pearl =
        city.data().pearl + sandbox.Rule("player", "invitationGemsForInviter", {{"phase", collected + 1}}).AsInt();
    city.profile().Set(key, ToString(collected + 1));
}

} // namespace

// Gives the least first and the most second; callers draw with most - least + 1 so that the most
// can come up too.
std::pair<int, int> FriendLife(Sandbox& sandbox, std::string_view row) {
    return {sandbox.Rule(row, "least").AsInt(), sandbox.Rule(row, "most").AsInt()};
}

// Looks at one side only, which is enough as long as MakeFriends and RemoveFriend change both
// cities together.
bool AreFriends(const City& city, std::int64_t otherId) {
    return city.profile().contains(Key(friendPrefix, otherId));
}

bool HasAsked(const City& target, std::int64_t askerId) {
    return target.profile().contains(Key(requestPrefix, askerId));
}

// The key is what HasAsked goes by and the inbox row is what the player sees, so they are removed
// together. The row is deleted at once, but the key is gone for good only when the caller's city
// is saved.
void DropFriendRequest(Sandbox& sandbox, City& target, std::int64_t askerId) {
    Forget(target, Key(requestPrefix, askerId));
    sandbox.database().Run("DELETE FROM inbox WHERE player = ? AND sender = ? AND kind = ?",
                           {target.data().id, askerId, static_cast<std::int64_t>(InboxKind::friendRequest)});
}

// Gives 0 to 3. Counting stops at the first phase whose level is not reached, so with levels 5, 10
// and 15 an invitee at level 12 is in phase 2.
int InvitationPhase(Sandbox& sandbox, const City& invitee) {
    int reached = 0;
    while (reached < phases &&
           invitee.data().level >= sandbox.Rule("player", "invitationRedeemLevel", {{"phase", reached + 1}}).AsInt())
        ++reached;
    return reached;
}

void AskFriendship(Sandbox& sandbox, const City& asker, std::int64_t target, int now) {
    City targetCity = sandbox.OpenCity(target);
    const std::int64_t askerId = asker.data().id;
    // One pending request per asker: a second would post another inbox message and plan another
    // answer.
    if (HasAsked(targetCity, askerId))
        return;
    targetCity.profile().Set(Key(requestPrefix, askerId), ToString(now));
    sandbox.players().Save(targetCity.data());
    PostToInbox(sandbox, target,
                {.sender = askerId,
                 .senderName = *asker.data().name,
                 .kind = InboxKind::friendRequest,
                 .icon = "friends-icon",
                 .body = *asker.data().name});
    if (OtherPlayers::IsOne(target)) {
        // Mixing both ids into the seed gives each pair its own delay: asker 7 and target 3 add
        // 7003. A simulated target always has an acceptance planned, never a rejection.
        Dice dice(static_cast<std::int64_t>(sandbox.options().seed) ^ (askerId * 1000 + target));
        const auto [least, most] = FriendLife(sandbox, "friendAnswer");
        sandbox.otherPlayers().Plan(target, "friendAccept", now + least + dice.Below(most - least + 1), askerId);
    }
}

// Changes both cities in memory and saves neither; the caller must see that both are stored, or
// the friendship would stand on one side only.
void MakeFriends(Sandbox& sandbox, City& asker, City& accepter, int now) {
    const std::int64_t askerId = asker.data().id;
    const std::int64_t accepterId = accepter.data().id;
    asker.profile().Set(Key(friendPrefix, accepterId), ToString(now));
    accepter.profile().Set(Key(friendPrefix, askerId), ToString(now));
    // Clears a request still open when the friendship is made by some path other than
    // DecideFriendship, which has dropped it already; a second removal does no harm.
    DropFriendRequest(sandbox, accepter, askerId);
    PostToInbox(sandbox, askerId,
                {.sender = accepterId,
                 .senderName = *accepter.data().name,
                 .kind = InboxKind::friendAccepted,
                 .icon = "friends-icon",
                 .body = *accepter.data().name});
    // A neighbour sends its new friend a gift a day.
    for (const City* city : {&asker, &accepter})
        if (const std::int64_t other = city == &asker ? accepterId : askerId;
            OtherPlayers::IsOne(city->data().id) && !OtherPlayers::IsOne(other)) {
            const auto [least, most] = FriendLife(sandbox, "friendGift");
            Dice dice(static_cast<std::int64_t>(sandbox.options().seed) ^ other);
            sandbox.otherPlayers().Plan(city->data().id, "friendGift", now + least + dice.Below(most - least + 1),
                                        other);
        }
}

// The interval must be passed, not just met: with an interval of 100 and a gift at 1000, 1100 is
// too early and 1101 will do. A friend who never had a gift has a stored time of 0 and so passes.
bool MayGift(Sandbox& sandbox, const City& giver, std::int64_t to, int now) {
    const int interval = sandbox.Rule("gift", "minimumTimeLimitBetweenGifts").AsInt();
    return AreFriends(giver, to) && now - Stored(giver, Key(giftToPrefix, to)) > interval;
}

// Both Requires come before the first write, so a refusal leaves both cities and the inbox as they
// were. MayGift tests friendship as well, but the separate check gives that case its own message.
// The caller saves the cities.
void SendGift(Sandbox& sandbox, City& giver, City& receiver, int now) {
    const std::int64_t to = receiver.data().id;
    Require(AreFriends(giver, to), "gifts go to friends only");
    Require(MayGift(sandbox, giver, to, now), "that friend had a gift too lately");
    giver.profile().Set(Key(giftToPrefix, to), ToString(now));
    receiver.profile().Set(Key(giftFromPrefix, giver.data().id), ToString(now));
    PostToInbox(sandbox, to,
                {.sender = giver.data().id,
                 .senderName = *giver.data().name,
                 .kind = InboxKind::gift,
                 .icon = "gift",
                 .body = *giver.data().name});
}

// One answer at a time is pending for a player, whichever neighbour it comes from: a gift to a
// second neighbour meanwhile plans no answer of its own.
void PlanGiftAnswer(Sandbox& sandbox, std::int64_t neighbour, std::int64_t playerId, int now) {
    if (sandbox.otherPlayers().IsPlanned("friendGiftAnswer", playerId))
        return;
    const auto [least, most] = FriendLife(sandbox, "friendGiftAnswer");
    Dice dice(static_cast<std::int64_t>(sandbox.options().seed) ^ (playerId * 1000 + neighbour));
    sandbox.otherPlayers().Plan(neighbour, "friendGiftAnswer", now + least + dice.Below(most - least + 1), playerId);
}

// Ties the two cities together without saving either or checking whether a code was used before;
// InvitedByFriend does both checks and the inviter's saving around it.
void Invite(City& inviter, City& invitee) {
    invitee.data().usedInvitationCode = true;
    invitee.profile().Set(std::string(invitedByKey), ToString(inviter.data().id));
    // The value is the count of phases collected so far. It has to be "0" and not empty, since
    // IdsUnder leaves out empty values and the invitee would not be listed.
    inviter.profile().Set(Key(inviteePrefix, invitee.data().id), "0");
}

// The strings are the names by which requests and events are looked up, so they must stay as the
// clients send them even if a method is renamed.
void AddFriends(Handlers& handlers) {
    handlers.requests["relation/getAllFriends"] = GetAllFriends;
    handlers.requests["relation/search"] = Search;
    handlers.requests["relation/addFriend"] = AddFriend;
    handlers.requests["relation/removeFriend"] = RemoveFriend;
    handlers.requests["relation/decideFriendship"] = DecideFriendship;
    handlers.requests["relation/invitedByFriend"] = InvitedByFriend;
    handlers.events["OnGiftSend"] = SendGiftByEvent;
    handlers.events["OnInviteRewardCollect"] = CollectInviteReward;
}

} // namespace marnavo::sandbox
