// Tribes: founding, finding, joining, the members' ranks and leaving. Whatever changes who is in a tribe, or in which
// rank, is told on the tribe's chat topic with the marker that the clients know, and so is kept in its history.

#include "base/Format.h"
#include "base/Strings.h"
#include "net/thrift/ChatRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "sandbox/features/Features.h"

#include <utf8proc.h>

namespace marnavo::sandbox {
namespace {

// Counted in UTF-16 units after trimming, and inclusive: 20 units pass and 21 are refused. A
// character outside the basic plane, such as most emoji, takes two of them.
constexpr int longestTribeName = 20;
constexpr int longestDescription = 200;
// Bounds both kinds of search: as the LIMIT of the recent list, and as the count at which the
// search by text stops.
constexpr int listedTribes = 20;
// Search compares the query with this exactly, before any trimming or folding, so "RecentTribes"
// would be looked up as an ordinary name.
constexpr std::string_view recentTribes = "recenttribes";

// Create accepts any number from open to closed, so the values must stay without gaps, with open
// the least and closed the greatest. AskToJoin tests for open alone and treats the other two
// alike.
enum TribeStatus : int { open = 0, inviteOnly = 1, closed = 2 };

// Stands for several changes: an upgrade, a new member and a member sent away. In the last case
// the record that goes with it carries noRole.
constexpr char changeMarker[] = "[TRIBE_CHANGE_NOTIFICATION]";
constexpr char leftMarker[] = "[TRIBE_MEMBER_LEFT]";
constexpr char promoteMarker[] = "[TRIBE_MEMBER_PROMOTE]";
constexpr char demoteMarker[] = "[TRIBE_MEMBER_DEMOTE]";

// The tribe's own variables, as the rules read them with the tribe as the target.
class TribeVariables : public IContext {
public:
    explicit TribeVariables(int level) : level(level) {}

    // Any name but "level" reads as an empty Variant rather than as an error.
    Variant getVariable(std::string_view name) override { return name == "level" ? Variant(level) : Variant(); }
    // Writes are dropped, so a rule run against the tribe can't raise its level. Upgrade stores
    // the new level in the database itself.
    void setVariable(std::string_view, const Variant&) override {}

private:
    int level;
};

// A description may run over lines, but holds nothing else that can't be shown.
bool IsShowableDescription(const std::string& text) {
    // The check runs on a copy in which each line break is a space, so the caller's text keeps its
    // breaks. Only '\n' is replaced; a carriage return reaches IsShowableName as it is.
    std::string flat = text;
    std::ranges::replace(flat, '\n', ' ');
    return IsShowableName(flat);
}

// Trimming comes first, so a name made of spaces counts as empty. The trimmed text is returned,
// and that is what Create compares with the other names and stores.
std::string TribeName(const Parameters& form) {
    const std::string name = Trim(form.Text("name"));
    if (name.empty() || Utf16Length(name) > longestTribeName)
        throw Refusal(400, "the tribe's name is empty or too long");
    if (!IsShowableName(name))
        throw Refusal(400, "the tribe's name holds a character that can't be shown");
    return name;
}

// Unlike TribeName, this has no test of its own for an empty text. The length is measured after
// trimming, and line breaks inside the text count towards the 200.
std::string Description(const Parameters& form) {
    const std::string description = Trim(form.Text("description"));
    if (Utf16Length(description) > longestDescription)
        throw Refusal(400, "the description is too long");
    if (!IsShowableDescription(description))
        throw Refusal(400, "the description holds a character that can't be shown");
    return description;
}

// Both sides are folded, so "Foxes" is taken once "FOXES" exists. The folding is done here and not
// in SQL, which is why every tribe's name is read.
bool NameIsTaken(Sandbox& sandbox, const std::string& name) {
    const std::string wanted = Folded(name);
    for (const auto& row : sandbox.database().Run("SELECT name FROM tribes"))
        if (Folded(row[0].As<std::string>()) == wanted)
            return true;
    return false;
}

// The level goes in as the argument tribeLevel, not through TribeVariables, so a caller needs just
// the number and not a tribe.
int MemberLimit(Sandbox& sandbox, int level) {
    return sandbox.Rule("tribe", "maxMembersLimitByLevel", {{"tribeLevel", level}}).AsInt();
}

int UnlockLevel(Sandbox& sandbox) {
    return sandbox.Rule("tribe", "unlockLevel").AsInt();
}

// Turns FindTribe's null into a 404, so callers may use the result without a test. It reads the
// whole tribe with all its members; IsFull does without that because it is asked often.
std::shared_ptr<TribeData> RequireTribe(Sandbox& sandbox, std::int64_t tribeId) {
    auto tribe = FindTribe(sandbox, tribeId);
    if (!tribe)
        throw Refusal(404, "no such tribe");
    return tribe;
}

// changedAt is what the list of recent tribes is sorted by, so each call moves the tribe to the
// front of that list.
void Touch(Sandbox& sandbox, std::int64_t tribeId) {
    sandbox.database().Run("UPDATE tribes SET changedAt = ? WHERE id = ?", {Now(), tribeId});
}

// The record shows the member's row as it is at the time of the call, unless a role is given. So a
// new rank must be stored before announcing it, while a departure is announced before the row is
// deleted, with noRole in place of the rank still stored. Afterwards the donation count would be
// gone, and perhaps the tribe too.
void Announce(Sandbox& sandbox, std::int64_t tribeId, std::int64_t playerId, const char* marker,
              std::optional<TribeRole> role = {}) {
    auto record = MemberRecord(sandbox, playerId);
    if (role)
        record->tribeRole = *role;
    sandbox.Publish(TribeTopic(tribeId), ServerMessage(sandbox, record, marker));
}

// The one who has been longest in the tribe among the elders, or else among the members.
std::optional<std::int64_t> Successor(Sandbox& sandbox, std::int64_t tribeId) {
    // Ranks rise from member through elder to creator, so the descending order puts elders first:
    // an elder who joined at 500 comes before a member who joined at 100. Equal times fall to the
    // lower player id. The leaving creator's row must be gone by now, or the creator would be
    // found as their own successor.
    return sandbox.database()
        .Value("SELECT player FROM members WHERE tribe = ? ORDER BY role DESC, joinedAt, player LIMIT 1", {tribeId})
        .Get<std::int64_t>();
}

// Leaving or being sent away: the member's open requests go with it, and a tribe without its creator gets another
// one, or ends with its last member.
void RemoveMember(Sandbox& sandbox, std::int64_t playerId, const Membership& was) {
    Database& database = sandbox.database();
    database.Run("DELETE FROM members WHERE player = ?", {playerId});
    // Donations that have been collected stay; the condition on collectedAt spares them.
    database.Run("DELETE FROM donations WHERE owner = ? AND collectedAt IS NULL", {playerId});
    Touch(sandbox, was.tribe);
    // Nothing more is needed for other ranks: as long as the creator stays, the tribe has at least
    // one member and someone at its head.
    if (was.role != creator)
        return;
    const auto successor = Successor(sandbox, was.tribe);
    // No successor means that the last member has gone. The tribe is deleted along with the
    // requests to join it and all its donations, including the collected ones that were spared
    // above.
    if (!successor) {
        database.Run("DELETE FROM tribes WHERE id = ?", {was.tribe});
        database.Run("DELETE FROM joins WHERE tribe = ?", {was.tribe});
        database.Run("DELETE FROM donations WHERE tribe = ?", {was.tribe});
        return;
    }
    // The creator is recorded twice, as the role in members and as the id in tribes, and both must
    // change together. The announcement follows them so that the record it reads already shows the
    // new rank.
    database.Run("UPDATE members SET role = ? WHERE player = ?", {creator, *successor});
    database.Run("UPDATE tribes SET creator = ? WHERE id = ?", {*successor, was.tribe});
    Announce(sandbox, was.tribe, *successor, promoteMarker);
}

void SetRole(Sandbox& sandbox, std::int64_t playerId, TribeRole role) {
    sandbox.database().Run("UPDATE members SET role = ? WHERE player = ?", {role, playerId});
}

// The target of a kick, a promotion or a demotion: a member of the caller's own tribe.
Membership Target(Call& call, std::int64_t targetId, const Membership& mine) {
    // Being in no tribe and being in another tribe get the same refusal. The membership is
    // returned because Kick and ChangeRank go on to judge the target's rank.
    const auto theirs = MembershipOf(call.sandbox, targetId);
    if (!theirs || theirs->tribe != mine.tribe)
        throw Refusal(404, "the player is not in this tribe");
    return *theirs;
}

Response Answer(const std::shared_ptr<TribeData>& tribe) {
    return {tribe->Write()};
}

// The player's own tribe, with where it stands in the ship event, which the client's event follows.
Response AnswerOwn(Sandbox& sandbox, std::int64_t tribeId) {
    // The tribe is read afresh from the database, so a handler must have made all its changes
    // before it answers with this.
    const auto tribe = RequireTribe(sandbox, tribeId);
    FillCoopOfTribe(sandbox, *tribe);
    return Answer(tribe);
}

// A client that plays its built-in city, and so has never signed in, asks too.
Response GetMyTribe(Call& call) {
    // The session is asked for first, so playerId() isn't called without one. Both cases then end
    // in the same 404.
    const auto mine = call.hasSession() ? MembershipOf(call.sandbox, call.playerId()) : std::nullopt;
    if (!mine)
        throw Refusal(404, "the player is in no tribe");
    return AnswerOwn(call.sandbox, mine->tribe);
}

Response Search(Call& call) {
    // The result is not used; the call stands here for what it demands of the caller, as in
    // Profile and ProfileById.
    call.playerId();
    const std::string query = call.form().Text("query");
    Database& database = call.sandbox.database();
    std::vector<std::int64_t> found;
    if (query == recentTribes) {
        for (const auto& row : database.Run("SELECT id FROM tribes ORDER BY changedAt DESC, id DESC LIMIT ?",
                                            {std::int64_t{listedTribes}}))
            found.push_back(row[0].As<std::int64_t>());
    } else {
        // The text may stand anywhere in the name, and case doesn't matter because both sides are
        // folded. Matches come in the order of the tribes' ids, not by how well they fit.
        const std::string wanted = Folded(Trim(query));
        for (const auto& row : database.Run("SELECT id, name FROM tribes ORDER BY id")) {
            // Tested before the next name is compared, so the list never grows past 20 and the
            // remaining names are not folded for nothing.
            if (CountOf(found) == listedTribes)
                break;
            if (Contains(Folded(row[1].As<std::string>()), wanted))
                found.push_back(row[0].As<std::int64_t>());
        }
    }
    TribeList reply;
    reply.tribes = {};
    // Only ids were gathered above; the costly full reading, which runs a query for each member,
    // is thus done for at most 20 tribes.
    for (const std::int64_t id : found)
        reply.tribes.push_back(FindTribe(call.sandbox, id));
    return {reply.Write()};
}

Response Create(Call& call) {
    const Parameters form = call.form();
    const std::int64_t playerId = call.playerId();
    // All checks of the request come before the payment, so a taken name or an unknown status is
    // refused while the player still has the full amount.
    if (MembershipOf(call.sandbox, playerId))
        throw Refusal(409, "the player is in a tribe already");
    City& city = call.city();
    if (city.data().level < UnlockLevel(call.sandbox))
        throw Refusal(403, "tribes are not open at the player's level");
    const std::string name = TribeName(form);
    const std::string description = Description(form);
    const int status = form.Int("status");
    if (status < open || status > closed)
        throw Refusal(400, "no such status");
    if (NameIsTaken(call.sandbox, name))
        throw Refusal(409, "another tribe has this name");

    // Gems pay for what the player lacks of the cost, and the rules then take the cost.
    BuyShortfall(city, GameEvent{form, Now()}, ToGoods(city.Attribute("tribe", "creationCost")));
    city.Perform("tribe", "OnCreate");

    const int now = Now();
    // The tribe's row must be there before AddMember runs, because AddMember updates it through
    // Touch. Donations are not among the columns given, so they start at the column's default.
    const std::int64_t tribeId = NewTribeId(call.sandbox);
    call.sandbox.database().Run(
        "INSERT INTO tribes (id, name, description, level, score, status, creator, createdAt, changedAt, language) "
        "VALUES (?, ?, ?, 1, 0, ?, ?, ?, ?, ?)",
        {tribeId, name, description, status, playerId, now, now, LanguageOf(city)});
    AddMember(call.sandbox, tribeId, playerId, creator);
    PlanFirstMembers(call.sandbox, tribeId, now);
    call.sandbox.Log(Format("Player {0} founded the tribe {1}", playerId, tribeId));
    return AnswerOwn(call.sandbox, tribeId);
}

// The name is compared by the database as it was sent, without folding or trimming, so this is
// stricter than Search.
Response Profile(Call& call) {
    call.playerId();
    const auto id = call.sandbox.database()
                        .Value("SELECT id FROM tribes WHERE name = ?", {call.form().Text("name")})
                        .Get<std::int64_t>();
    if (!id)
        throw Refusal(404, "no tribe has this name");
    return Answer(RequireTribe(call.sandbox, *id));
}

Response ProfileById(Call& call) {
    call.playerId();
    return Answer(RequireTribe(call.sandbox, call.form().Int64("tribeId")));
}

Response EditDescription(Call& call) {
    const Membership mine = RequireMembership(call.sandbox, call.playerId());
    if (mine.role != creator)
        throw Refusal(403, "only the creator may describe the tribe");
    const std::string description = Description(call.form());
    call.sandbox.database().Run("UPDATE tribes SET description = ? WHERE id = ?", {description, mine.tribe});
    // The tribe moves up among the recent ones, but nothing is announced in its chat.
    Touch(call.sandbox, mine.tribe);
    return {};
}

// The client sends twice the gems of the upgrade; the cost is taken once, by the rules.
Response Upgrade(Call& call) {
    const Parameters form = call.form();
    const std::int64_t playerId = call.playerId();
    const Membership mine = RequireMembership(call.sandbox, playerId);
    if (mine.role < elder)
        throw Refusal(403, "only the creator and the elders may upgrade the tribe");
    const int level = RequireTribe(call.sandbox, mine.tribe)->level;
    // The client names the level it wants to upgrade from, which stops one step from being paid
    // for twice. If two elders both send 3, the first raises the tribe to 4 and the second is told
    // that it is at level 4 already.
    if (form.Int("level") != level)
        throw Refusal(409, Format("the tribe is at level {0} already", level));
    if (level >= call.sandbox.Rule("tribe", "maxLevel").AsInt())
        throw Refusal(409, "the tribe is at its highest level");

    // The rules see the level before the upgrade, both when the price is worked out and when
    // OnUpgrade runs.
    TribeVariables tribe(level);
    City& city = call.city();
    const int gems = ToGoods(call.sandbox.Rule("tribe", "upgradeRequirements", {}, &tribe)).GetOr(ResourceType::gem);
    // At least, not exactly, because of the doubled figure: for an upgrade of 50 gems the client
    // sends 100, and that passes. The number sent serves for this check alone.
    Require(form.Amount("gems") >= gems, Format("the upgrade costs {0} gems", gems));
    // The cost is taken before the level is raised, and it comes from the city of the player who
    // asks, not from anything that the tribe owns.
    city.Perform("tribe", tribe, "OnUpgrade");

    call.sandbox.database().Run("UPDATE tribes SET level = ? WHERE id = ?", {level + 1, mine.tribe});
    Touch(call.sandbox, mine.tribe);
    Announce(call.sandbox, mine.tribe, playerId, changeMarker);
    return AnswerOwn(call.sandbox, mine.tribe);
}

// Sending oneself away is leaving. The creator may send anyone away, an elder only a plain member.
Response Kick(Call& call) {
    const std::int64_t playerId = call.playerId();
    const std::int64_t targetId = call.form().Int64("targetPlayerId");
    const Membership mine = RequireMembership(call.sandbox, playerId);
    // Stands before the checks of rank, so that a plain member can leave, and the creator too.
    // LeaveTribe announces it with a marker of its own.
    if (targetId == playerId) {
        LeaveTribe(call.sandbox, playerId);
        return {};
    }
    const Membership theirs = Target(call, targetId, mine);
    // An elder can thus send away neither another elder nor the creator.
    if (!(mine.role == creator || (mine.role == elder && theirs.role == member)))
        throw Refusal(403, "the player may not send this member away");
    // Must come before RemoveMember, which deletes the row that the announcement reads.
    Announce(call.sandbox, mine.tribe, targetId, changeMarker, noRole);
    RemoveMember(call.sandbox, targetId, theirs);
    return {};
}

// A promotion or a demotion: the least rank that may give it, the rank that it takes and the one that it gives.
struct RankChange {
    // A minimum: any higher rank may give it too.
    TribeRole giver;
    // An exact match, unlike giver: the target must hold this very rank.
    TribeRole from;
    TribeRole to;
    const char* marker;
};

// The creator and the elders may promote. The highest rank given is elder, so creator passes on
// only through RemoveMember.
constexpr RankChange promotion{elder, member, elder, promoteMarker};
// Elders can't demote each other, as the giver must be the creator.
constexpr RankChange demotion{creator, elder, member, demoteMarker};

Response ChangeRank(Call& call, const RankChange& change) {
    const Membership mine = RequireMembership(call.sandbox, call.playerId());
    const std::int64_t targetId = call.form().Int64("targetPlayerId");
    const Membership theirs = Target(call, targetId, mine);
    if (mine.role < change.giver)
        throw Refusal(403, "the player's rank may not change this member's");
    // A repeated request fails here, since after a promotion the target is an elder and no longer
    // a member. It also shields the creator, whose rank is the starting point of neither change.
    Require(theirs.role == change.from, "the member does not have the rank that this changes");
    SetRole(call.sandbox, targetId, change.to);
    Touch(call.sandbox, mine.tribe);
    // Follows SetRole, so the record that is sent holds the new rank without having to be given
    // it.
    Announce(call.sandbox, mine.tribe, targetId, change.marker);
    return {};
}

// An open tribe takes the player a few seconds later; the others keep the request.
Response RequestToJoin(Call& call) {
    const std::int64_t playerId = call.playerId();
    const auto tribe = RequireTribe(call.sandbox, call.form().Int64("tribeId"));
    if (MembershipOf(call.sandbox, playerId))
        throw Refusal(409, "the player is in a tribe already");
    if (call.city().data().level < UnlockLevel(call.sandbox))
        throw Refusal(403, "tribes are not open at the player's level");
    // Room now does not promise room later: DecideJoin asks again before it lets the applicant in.
    if (tribe->memberCount >= MemberLimit(call.sandbox, tribe->level))
        throw Refusal(409, "the tribe is full");
    AskToJoin(call.sandbox, playerId, tribe->id);
    return {};
}

// The tribe that an answer to a message of the inbox names, which the message itself must name too.
std::int64_t TribeOfMessage(Call& call, const Parameters& form, InboxKind kind) {
    const std::int64_t tribeId = form.Int64("tribeId");
    if (!FindInbox(call.sandbox, call.playerId(), form.Int64("inboxMessageId"), kind, Format("tribeId={0}", tribeId)))
        throw Refusal(404, "the player has no such message");
    return tribeId;
}

// Whether the player's inbox holds an invitation of the tribe that is still to be answered.
bool HasOpenInvitation(Sandbox& sandbox, std::int64_t playerId, std::int64_t tribeId) {
    // The text must end the url, which tells tribe 7 from tribe 71: "tribeId=71" contains
    // "tribeId=7" but does not end with it. This relies on InviteToTribe putting nothing after the
    // tribe's id.
    const std::string ofTribe = Format("tribeId={0}", tribeId);
    for (const auto& row :
         sandbox.database().Run("SELECT url FROM inbox WHERE player = ? AND kind = ? AND expiresAt > ?",
                                {playerId, static_cast<std::int64_t>(InboxKind::inviteToTribe), Now()}))
        if (row[0].As<std::string>().ends_with(ofTribe))
            return true;
    return false;
}

// An elder's or the creator's invitation reaches the player's inbox, unless the player is in a tribe already or has
// one of the tribe to answer.
Response Invite(Call& call) {
    const std::int64_t targetId = call.form().Int64("targetPlayerId");
    const Membership mine = RequireMembership(call.sandbox, call.playerId());
    if (mine.role < elder)
        throw Refusal(403, "only the creator and the elders may invite");
    // Asked first, because a player who doesn't exist has no membership either and would pass the
    // next check.
    if (!call.sandbox.players().Exists(targetId))
        throw Refusal(404, "no such player");
    if (MembershipOf(call.sandbox, targetId))
        throw Refusal(409, "the player is in a tribe already");
    if (HasOpenInvitation(call.sandbox, targetId, mine.tribe))
        throw Refusal(409, "the player has an invitation of the tribe to answer");
    InviteToTribe(call.sandbox, call.playerId(), targetId);
    return {};
}

// Accepted, the invitation makes the player a member, and the one who invited is told.
Response DecideInvite(Call& call) {
    const Parameters form = call.form();
    const std::int64_t playerId = call.playerId();
    const std::int64_t tribeId = TribeOfMessage(call, form, InboxKind::inviteToTribe);
    // The message is used up by either answer, so it is deleted before the decision is read.
    DeleteInbox(call.sandbox, form.Int64("inboxMessageId"));
    // Anything but exactly "accept" counts as a refusal of the invitation.
    if (form.Text("decision") != "accept")
        return {};
    if (MembershipOf(call.sandbox, playerId))
        throw Refusal(409, "the player is in a tribe already");
    // IsFull also says yes for a tribe that no longer exists, so an invitation that outlived its
    // tribe stops here and never reaches AddMember.
    if (IsFull(call.sandbox, tribeId))
        throw Refusal(409, "the tribe is full");
    AddMember(call.sandbox, tribeId, playerId, member);
    const auto tribe = RequireTribe(call.sandbox, tribeId);
    // Read before the player's invitations are deleted below, since that table tells who invited.
    const auto inviter = call.sandbox.database().Value("SELECT inviter FROM invitations WHERE player = ? AND tribe = ?",
                                                       {playerId, tribeId});
    // Without a stored inviter there is nobody to tell, and the player still joins.
    if (const auto inviterId = inviter.Get<std::int64_t>())
        PostToInbox(call.sandbox, *inviterId,
                    {.sender = playerId,
                     .senderName = *call.city().data().name,
                     .kind = InboxKind::inviteResult,
                     .body = *tribe->name});
    // Takes the invitations of all tribes, not just this one, as a player can be in one tribe at a
    // time.
    call.sandbox.database().Run("DELETE FROM invitations WHERE player = ?", {playerId});
    return AnswerOwn(call.sandbox, tribeId);
}

// The creator or an elder lets an applicant in, or not; the applicant is told either way.
Response DecideJoin(Call& call) {
    const Parameters form = call.form();
    const Membership mine = RequireMembership(call.sandbox, call.playerId());
    if (mine.role < elder)
        throw Refusal(403, "only the creator and the elders decide");
    const std::int64_t tribeId = TribeOfMessage(call, form, InboxKind::joinRequest);
    // The message names a tribe, but the elder may have changed tribes since it arrived; the right
    // to decide comes from the present membership.
    if (tribeId != mine.tribe)
        throw Refusal(403, "the request is for another tribe");
    const std::int64_t applicantId = form.Int64("applicantId");
    Database& database = call.sandbox.database();
    // The row in joins is what makes a request open. It is gone once someone has decided, or once
    // the applicant has joined any tribe, because AddMember deletes all of a player's requests.
    if (database.Value("SELECT 1 FROM joins WHERE player = ? AND tribe = ?", {applicantId, tribeId}).isNull())
        throw Refusal(404, "the player has not asked to join");
    // The request is answered for every elder at once.
    database.Run("DELETE FROM inbox WHERE kind = ? AND sender = ? AND url = ?",
                 {static_cast<std::int64_t>(InboxKind::joinRequest), applicantId, Format("?tribeId={0}", tribeId)});
    const bool accepted = form.Text("decision") == "accept";
    // Much may have happened since the request was made, so both conditions are tested again. They
    // matter for letting someone in; a rejection goes through even when the tribe is full.
    if (accepted && (MembershipOf(call.sandbox, applicantId) || IsFull(call.sandbox, tribeId)))
        throw Refusal(409, "the applicant is in a tribe already, or the tribe is full");
    // AddMember would clear this row as well, but a rejection doesn't get there.
    database.Run("DELETE FROM joins WHERE player = ? AND tribe = ?", {applicantId, tribeId});
    if (accepted)
        AddMember(call.sandbox, tribeId, applicantId, member);
    AnswerApplicant(call.sandbox, call.playerId(), applicantId, tribeId, accepted);
    return Answer(RequireTribe(call.sandbox, tribeId));
}

Response ReportFraud(Call& call) {
    // In bytes, not characters, and inclusive. It holds for the data and for the description
    // separately.
    constexpr std::size_t longestData = 4096;
    const Parameters form = call.form();
    const std::int64_t playerId = call.playerId();
    const std::string& kind = form.Text("reportType");
    if (kind != "tribe" && kind != "player" && kind != "chatMessage")
        throw Refusal(400, "no such kind of report");
    const std::string& data = form.Text("data");
    const std::string description = form.TextOr("description");
    if (data.size() > longestData || description.size() > longestData)
        throw Refusal(413, "the report is too long");
    // Asked after the form has been checked, so a malformed report is refused before it comes to
    // the player's limit.
    if (!call.sandbox.limits().Allow(Limits::Kind::report, ToString(playerId)))
        return {.code = 429};
    call.sandbox.database().Run("INSERT INTO reports (reporter, kind, data, description, time) VALUES (?, ?, ?, ?, ?)",
                                {playerId, kind, data, description, Now()});
    call.sandbox.Log(Format("Player {0} reported a {1}: {2}", playerId, kind, data));
    return {};
}

} // namespace

// Gives the form in which names are compared, not shown. Case folding turns "Straße" into
// "strasse", composing makes an accented letter equal to the letter followed by its combining
// accent, and ignorable characters such as the soft hyphen drop out. Two names that look alike but
// differ in these ways thus count as the same.
std::string Folded(const std::string& text) {
    utf8proc_uint8_t* folded = nullptr;
    // The length is passed and the null-terminated option is not set, so the text's own size
    // decides where it ends. utf8proc allocates the result with malloc, hence the std::free below.
    const auto length = utf8proc_map(
        reinterpret_cast<const utf8proc_uint8_t*>(text.data()), static_cast<utf8proc_ssize_t>(text.size()), &folded,
        static_cast<utf8proc_option_t>(UTF8PROC_CASEFOLD | UTF8PROC_COMPOSE | UTF8PROC_STABLE | UTF8PROC_IGNORE));
    // A negative length is an error code, for instance for invalid UTF-8. The text is then
    // compared as it stands.
    if (length < 0)
        return text;
    std::string result(reinterpret_cast<const char*>(folded), static_cast<std::size_t>(length));
    std::free(folded);
    return result;
}

// Looks up by player alone and takes the first row, which rests on the rule that a player has at
// most one membership. Callers use the empty result to mean that the player is free to join.
std::optional<Membership> MembershipOf(Sandbox& sandbox, std::int64_t playerId) {
    const auto rows = sandbox.database().Run("SELECT tribe, role FROM members WHERE player = ?", {playerId});
    if (rows.empty())
        return std::nullopt;
    return Membership{rows[0][0].As<std::int64_t>(), static_cast<TribeRole>(rows[0][1].As<std::int64_t>())};
}

Membership RequireMembership(Sandbox& sandbox, std::int64_t playerId) {
    const auto found = MembershipOf(sandbox, playerId);
    if (!found)
        throw Refusal(409, "the player is in no tribe");
    return *found;
}

// Works for a player without a tribe too: the rank and the donation count then keep the record's
// defaults. Level and name come from the player's data, the rest from the members table.
std::shared_ptr<PlayerRecord> MemberRecord(Sandbox& sandbox, std::int64_t playerId) {
    const Players::Brief brief = sandbox.players().BriefOf(playerId);
    auto record = std::make_shared<PlayerRecord>(static_cast<std::int32_t>(playerId), brief.name);
    record->level = brief.level;
    const auto rows = sandbox.database().Run("SELECT role, donations FROM members WHERE player = ?", {playerId});
    if (!rows.empty()) {
        record->tribeRole = static_cast<std::int32_t>(rows[0][0].As<std::int64_t>());
        record->donationCount = static_cast<std::int32_t>(rows[0][1].As<std::int64_t>());
    }
    return record;
}

std::shared_ptr<TribeData> FindTribe(Sandbox& sandbox, std::int64_t tribeId) {
    Database& database = sandbox.database();
    const auto rows = database.Run(
        "SELECT name, description, level, score, status, creator, createdAt, changedAt, donations FROM tribes "
        "WHERE id = ?",
        {tribeId});
    if (rows.empty())
        return nullptr;
    const auto& row = rows[0];
    // Columns are picked by their position in the SELECT above, so a column added anywhere but at
    // its end shifts the numbers used below.
    const auto number = [&](std::size_t column) { return static_cast<std::int32_t>(row[column].As<std::int64_t>()); };
    auto tribe = std::make_shared<TribeData>();
    tribe->id = tribeId;
    tribe->name = row[0].As<std::string>();
    tribe->description = row[1].As<std::string>();
    tribe->level = number(2);
    tribe->score = row[3].As<std::int64_t>();
    tribe->status = number(4);
    tribe->creatorPlayerId = number(5);
    tribe->createdAt = number(6);
    tribe->lastChangedAt = number(7);
    tribe->donatesNumber = number(8);
    tribe->gold = 0;
    // One more than the number of tribes with a higher score, so equals share a rank: scores of
    // 30, 20, 20 and 10 give ranks 1, 2, 2 and 4.
    tribe->rank = static_cast<std::int32_t>(
        database.Value("SELECT count(*) + 1 FROM tribes WHERE score > ?", {tribe->score}).As<std::int64_t>());
    tribe->members = {};
    int levels = 0;
    // The same order as in Successor: the creator, then the elders, then the members, each group
    // by time of joining. The first after the creator is therefore the next to take over.
    for (const auto& member :
         database.Run("SELECT player FROM members WHERE tribe = ? ORDER BY role DESC, joinedAt, player", {tribeId})) {
        auto record = MemberRecord(sandbox, member[0].As<std::int64_t>());
        levels += record->level;
        tribe->members.push_back(std::move(record));
    }
    // Counted from the rows just read and not stored anywhere, so it can't drift from the list of
    // members.
    tribe->memberCount = CountOf(tribe->members);
    tribe->sumMembersLevel = levels;
    return tribe;
}

// NewTribeId takes these topics apart by position: it expects 19 characters before the number,
// which is the length of "unity/marnavo/tribe". A change here must be made there too.
std::string TribeTopic(std::int64_t tribeId) {
    return Format("unity/marnavo/tribe{0}", tribeId);
}

// Builds the message without sending it; Announce hands the result to Publish. Each call uses up a
// message number.
ChatMessageData ServerMessage(Sandbox& sandbox, std::shared_ptr<PlayerRecord> sender, std::string text) {
    ChatMessageData message(std::move(sender), std::move(text), Now());
    message.id = NewMessageId(sandbox);
    return message;
}

std::string NewMessageId(Sandbox& sandbox) {
    Database& database = sandbox.database();
    // The first message ever creates the counter at 1, and each later one raises it by one.
    database.Run("INSERT INTO serials VALUES ('message', 1) ON CONFLICT (name) DO UPDATE SET last = last + 1");
    const auto number = database.Value("SELECT last FROM serials WHERE name = 'message'").As<std::int64_t>();
    // In the form of the ids that the clients make, and told apart from theirs by the zeros.
    return Format("00000000-0000-4000-8000-{0:x12}", number);
}

// Numbers come from a counter and not from the highest id in tribes, because a tribe's row is
// deleted with its last member while its chat may remain. A reused number would give a new tribe
// the old one's topic and history.
std::int64_t NewTribeId(Sandbox& sandbox) {
    Database& database = sandbox.database();
    if (database.Value("SELECT last FROM serials WHERE name = 'tribe'").isNull()) {
        // Data folders from before the serial: past every tribe that still has members or a history.
        const std::int64_t highest =
            database
                .Value("SELECT MAX(COALESCE((SELECT MAX(id) FROM tribes), 0), COALESCE((SELECT "
                       "MAX(CAST(substr(topic, 20) AS INTEGER)) FROM chat WHERE substr(topic, 1, 19) = "
                       "'unity/marnavo/tribe'), 0))")
                .As<std::int64_t>();
        // Stores the highest number in use, not the next one, as the update below adds the one.
        // With tribes up to 7 and a chat of tribe 9, 9 is stored and the new tribe gets 10; with
        // neither, 0 is stored and it gets 1.
        database.Run("INSERT INTO serials VALUES ('tribe', ?)", {highest});
    }
    database.Run("UPDATE serials SET last = last + 1 WHERE name = 'tribe'");
    return database.Value("SELECT last FROM serials WHERE name = 'tribe'").As<std::int64_t>();
}

void LeaveTribe(Sandbox& sandbox, std::int64_t playerId) {
    // Read before anything is deleted, since RemoveMember needs the tribe and the rank that the
    // player had.
    const Membership was = RequireMembership(sandbox, playerId);
    Announce(sandbox, was.tribe, playerId, leftMarker, noRole);
    RemoveMember(sandbox, playerId, was);
}

// Checks nothing itself: callers must have made sure that the player is in no tribe and that there
// is room.
void AddMember(Sandbox& sandbox, std::int64_t tribeId, std::int64_t playerId, TribeRole role) {
    Database& database = sandbox.database();
    database.Run("INSERT INTO members (player, tribe, role, joinedAt) VALUES (?, ?, ?, ?)",
                 {playerId, tribeId, role, Now()});
    // Withdraws the player's requests to every tribe, so none of the others can still let them in.
    database.Run("DELETE FROM joins WHERE player = ?", {playerId});
    Touch(sandbox, tribeId);
    // A creator is added while the tribe is being founded, when there is nobody else to tell.
    if (role != creator)
        Announce(sandbox, tribeId, playerId, changeMarker);
    PlanTribeLife(sandbox, tribeId, Now());
    JoinRunningCoop(sandbox, tribeId, playerId, Now());
}

bool IsFull(Sandbox& sandbox, std::int64_t tribeId) {
    // The simulated players ask this at each turn, so it counts the members rather than reading the whole tribe.
    Database& database = sandbox.database();
    const Any level = database.Value("SELECT level FROM tribes WHERE id = ?", {tribeId});
    // A tribe that doesn't exist counts as full, so a caller that asks first won't add a member to
    // it.
    if (level.isNull())
        return true;
    const auto members = database.Value("SELECT count(*) FROM members WHERE tribe = ?", {tribeId}).As<std::int64_t>();
    return members >= MemberLimit(sandbox, static_cast<int>(level.As<std::int64_t>()));
}

// Each donation is worth one point of score, which is what decides the tribe's rank. The member's
// own count goes with the row when they leave, while the tribe keeps its total and score.
void CountDonation(Sandbox& sandbox, std::int64_t playerId, std::int64_t tribeId) {
    sandbox.database().Run("UPDATE members SET donations = donations + 1 WHERE player = ?", {playerId});
    sandbox.database().Run("UPDATE tribes SET donations = donations + 1, score = score + 1 WHERE id = ?", {tribeId});
}

// The tribe must exist; the callers see to that.
void AskToJoin(Sandbox& sandbox, std::int64_t playerId, std::int64_t tribeId) {
    Database& database = sandbox.database();
    const auto tribe = FindTribe(sandbox, tribeId);
    // Must be read before the insert, after which there is always a row. It keeps a repeated
    // request from filling the elders' inboxes again.
    const bool asked =
        !database.Value("SELECT 1 FROM joins WHERE player = ? AND tribe = ?", {playerId, tribeId}).isNull();
    // A second request leaves the first row as it is, with its original time.
    database.Run("INSERT OR IGNORE INTO joins VALUES (?, ?, ?)", {playerId, tribeId, Now()});
    if (tribe->status == open) {
        PlanJoinAnswer(sandbox, tribeId, playerId, Now());
        return;
    }
    if (asked)
        return;
    const std::string name = sandbox.players().BriefOf(playerId).name;
    // The comparison takes in the creator as well as the elders. Each gets a message of their own,
    // and DecideJoin deletes them all together.
    for (const auto& row : database.Run("SELECT player FROM members WHERE tribe = ? AND role >= ?", {tribeId, elder}))
        PostToInbox(sandbox, row[0].As<std::int64_t>(),
                    {.sender = playerId,
                     .senderName = name,
                     .kind = InboxKind::joinRequest,
                     .query = {{"tribeId", ToString(tribeId)}},
                     .icon = "tribe-button-icon"});
}

// The decision travels in the query and the tribe's name in the body. The tribe must still exist,
// or RequireTribe throws.
void AnswerApplicant(Sandbox& sandbox, std::int64_t deciderId, std::int64_t applicantId, std::int64_t tribeId,
                     bool accepted) {
    PostToInbox(sandbox, applicantId,
                {.sender = deciderId,
                 .senderName = sandbox.players().BriefOf(deciderId).name,
                 .kind = InboxKind::joinResult,
                 .query = {{"decision", accepted ? "accept" : "reject"}},
                 .body = *RequireTribe(sandbox, tribeId)->name});
}

// The tribe is always the inviter's present one, so it is not a parameter. The inviter's rank is
// not checked here; Invite does that for requests from clients.
void InviteToTribe(Sandbox& sandbox, std::int64_t inviterId, std::int64_t playerId) {
    const Membership theirs = RequireMembership(sandbox, inviterId);
    const auto tribe = FindTribe(sandbox, theirs.tribe);
    // Replaces an earlier row with the same key, so the latest inviter is the one DecideInvite
    // finds and tells.
    sandbox.database().Run("INSERT OR REPLACE INTO invitations VALUES (?, ?, ?, ?)",
                           {playerId, theirs.tribe, inviterId, Now()});
    PostToInbox(sandbox, playerId,
                {.sender = inviterId,
                 .senderName = sandbox.players().BriefOf(inviterId).name,
                 .kind = InboxKind::inviteToTribe,
                 .query = {{"tribeId", ToString(theirs.tribe)}},
                 .icon = "tribe-button-icon",
                 .body = *tribe->name});
}

void AddTribes(Handlers& handlers) {
    handlers.requests["tribe/getmytribe"] = GetMyTribe;
    handlers.requests["tribe/search"] = Search;
    handlers.requests["tribe/create"] = Create;
    handlers.requests["tribe/profile"] = Profile;
    handlers.requests["tribe/profileById"] = ProfileById;
    handlers.requests["tribe/editdescription"] = EditDescription;
    handlers.requests["tribe/upgrade"] = Upgrade;
    handlers.requests["tribe/kick"] = Kick;
    // Promotion and demotion share ChangeRank and differ only in the table entry passed to it, so
    // a check added there holds for both.
    handlers.requests["tribe/promote"] = [](Call& call) { return ChangeRank(call, promotion); };
    handlers.requests["tribe/demote"] = [](Call& call) { return ChangeRank(call, demotion); };
    handlers.requests["tribe/joinrequest"] = RequestToJoin;
    handlers.requests["tribe/invite"] = Invite;
    handlers.requests["tribe/decideinvite"] = DecideInvite;
    handlers.requests["tribe/decidejoin"] = DecideJoin;
    handlers.requests["player/reportFraud"] = ReportFraud;
}

} // namespace marnavo::sandbox
