// The neighbours: a dozen simulated players whom the player finds in the club, befriends, gifts and meets on the
// boards. Each keeps a grown or a full city with a level, experience, league points and likes of its own, so that a
// search, a board or a visit has someone to show. Their names test what a name may be: Persian and Latin letters, a
// generated one below the level at which it is shown, one that is also a text key of the catalog, and one with the
// characters that a form or a link must escape. They take the player's friend requests, ask for the player's
// friendship once the club stands, gift their friends daily and answer a gift the next day; and one newcomer signs up
// with the player's code and climbs through its phases.

#include "sandbox/features/Features.h"

namespace marnavo::sandbox {
namespace {

constexpr std::int64_t firstNeighbour = 300;
// The newcomers who sign up with a player's code.
constexpr std::int64_t firstNewcomer = 400;
constexpr std::int64_t lastNewcomer = 499;
// Each with the language that it writes in.
constexpr std::pair<const char*, const char*> newcomers[] = {{"دریا", "fa_IR"}, {"Leyla", "tr_TR"}, {"امید", "fa_IR"},
                                                             {"Tom", "en_US"},  {"ترانه", "fa_IR"}, {"Nora", "en_US"}};

struct NeighbourCast {
    const char* name;
    const char* city;
    int level;
    // How far into the level, of 100.
    int progress;
    int leaguePoints;
    int likes;
    // Delivered so far, as the friends' list and the profile show them.
    int orders;
    int caravans;
    // What it writes in: a name in Latin letters may still be a Persian player's.
    const char* language = "fa_IR";
};

constexpr NeighbourCast neighbourCast[] = {
    {"مهرداد", "full", 38, 40, 2150, 57, 1240, 96},
    {"Sophia", "grown", 21, 75, 1320, 23, 415, 22, "en_US"},
    {"نگار", "grown", 17, 10, 640, 9, 188, 8},
    {"Kian", "full", 33, 55, 1780, 31, 960, 71},
    {"player-58213", "grown", 14, 30, 120, 0, 64, 3},
    {"sunflower", "grown", 19, 90, 910, 14, 302, 15},
    {"Sara&Ali=Farm", "grown", 23, 20, 1050, 18, 530, 31},
    {"شهرزاد", "full", 40, 5, 2600, 88, 1575, 120},
    {"Lucas", "grown", 16, 65, 480, 4, 143, 6, "en_US"},
    {"آناهیتا", "grown", 25, 45, 1460, 27, 688, 40},
    {"Mina Rose", "full", 31, 85, 1590, 35, 870, 58, "en_US"},
    {"زال", "grown", 20, 50, 760, 11, 256, 12},
};

// The experience at which the city's level ends.
int LevelEnd(City& city, int level) {
    city.data().level = level;
    return city.Attribute("player", "maxXp").AsInt();
}

void Settle(Sandbox& sandbox, std::int64_t id, const NeighbourCast& cast) {
    City city = sandbox.OpenCity(id);
    const int start = cast.level > 1 ? LevelEnd(city, cast.level - 1) : 0;
    const int end = LevelEnd(city, cast.level);
    city.data().xp = start + static_cast<int>(static_cast<std::int64_t>(end - start) * cast.progress / 100);
    city.data().leaguePoints = cast.leaguePoints;
    city.data().likesReceivedTotal = cast.likes;
    city.Tally("totalDelivered.orders", cast.orders);
    city.Tally("totalDelivered.caravans", cast.caravans);
    sandbox.players().Save(city.data());
}

void PopulateNeighbours(Sandbox& sandbox, int now) {
    for (std::int64_t id = firstNeighbour; id < firstNeighbour + CountOf(neighbourCast); ++id) {
        if (sandbox.players().Exists(id))
            continue;
        const NeighbourCast& cast = neighbourCast[id - firstNeighbour];
        sandbox.AddPlayer(cast.city, cast.name, id);
        Settle(sandbox, id, cast);
        sandbox.otherPlayers().Enlist(id, cast.name, now, cast.language);
    }
}

// A neighbour takes the friend request of the deed's subject.
void AcceptFriend(Deed& deed) {
    const std::int64_t asker = deed.subject;
    if (!HasAsked(deed.city(), asker) || AreFriends(deed.city(), asker))
        return;
    City askerCity = deed.sandbox.OpenCity(asker);
    MakeFriends(deed.sandbox, askerCity, deed.city(), deed.time);
    deed.sandbox.players().Save(askerCity.data());
}

void AskForFriendship(Deed& deed) {
    if (!AreFriends(deed.city(), deed.subject))
        AskFriendship(deed.sandbox, deed.city(), deed.subject, deed.time);
}

void Gift(Deed& deed, std::int64_t to) {
    if (!MayGift(deed.sandbox, deed.city(), to, deed.time))
        return;
    City receiver = deed.sandbox.OpenCity(to);
    SendGift(deed.sandbox, deed.city(), receiver, deed.time);
    deed.sandbox.players().Save(receiver.data());
}

// The day's gift to a friend, and the plan of the next one, for as long as they are friends.
void DailyGift(Deed& deed) {
    if (!AreFriends(deed.city(), deed.subject))
        return;
    Gift(deed, deed.subject);
    const auto [least, most] = FriendLife(deed.sandbox, "friendGift");
    deed.sandbox.otherPlayers().Plan(deed.actor, "friendGift", deed.time + least + deed.Pick(most - least + 1),
                                     deed.subject);
}

void AnswerGift(Deed& deed) {
    Gift(deed, deed.subject);
}

// A newcomer signs up with the code of the deed's subject.
void SignUpWithCode(Deed& deed) {
    Sandbox& sandbox = deed.sandbox;
    std::int64_t id = firstNewcomer;
    while (id <= lastNewcomer && sandbox.players().Exists(id))
        ++id;
    if (id > lastNewcomer)
        return;
    const auto [name, language] = newcomers[(id - firstNewcomer) % CountOf(newcomers)];
    sandbox.AddPlayer("new", name, id);
    sandbox.otherPlayers().Enlist(id, name, deed.time, language);
    City newcomer = sandbox.OpenCity(id);
    City inviter = sandbox.OpenCity(deed.subject);
    Invite(inviter, newcomer);
    sandbox.players().Save(inviter.data());
    sandbox.players().Save(newcomer.data());
    const auto [least, most] = FriendLife(sandbox, "inviteePhase");
    sandbox.otherPlayers().Plan(id, "inviteePhase", deed.time + least + deed.Pick(most - least + 1), deed.subject);
}

// The newcomer plays on to the level of the invitation's next phase.
void ReachNextPhase(Deed& deed) {
    constexpr int phases = 3;
    City& city = deed.city();
    const int phase = InvitationPhase(deed.sandbox, city);
    if (phase >= phases)
        return;
    const int level = deed.sandbox.Rule("player", "invitationRedeemLevel", {{"phase", phase + 1}}).AsInt();
    city.data().xp = LevelEnd(city, level - 1);
    city.data().level = level;
    if (phase + 1 < phases) {
        const auto [least, most] = FriendLife(deed.sandbox, "inviteePhase");
        deed.sandbox.otherPlayers().Plan(deed.actor, "inviteePhase", deed.time + least + deed.Pick(most - least + 1),
                                         deed.subject);
    }
}

} // namespace

std::vector<std::int64_t> Neighbours(Sandbox& sandbox) {
    std::vector<std::int64_t> found;
    for (std::int64_t id = firstNeighbour; id < firstNeighbour + CountOf(neighbourCast); ++id)
        if (sandbox.players().Exists(id))
            found.push_back(id);
    return found;
}

void AddNeighbours(Handlers& handlers) {
    handlers.populations.push_back(PopulateNeighbours);
    handlers.reactions["friendAccept"] = AcceptFriend;
    handlers.reactions["friendAsk"] = AskForFriendship;
    handlers.reactions["friendGift"] = DailyGift;
    handlers.reactions["friendGiftAnswer"] = AnswerGift;
    handlers.reactions["inviteeSignUp"] = SignUpWithCode;
    handlers.reactions["inviteePhase"] = ReachNextPhase;
}

} // namespace marnavo::sandbox
