// The cooperative ship events of the tribes. Each tribe of a player has its own cycle: enrolment stays open until
// the next start, an enrolled tribe then plays an event with a few simulated rival tribes, the closing marker comes
// at its end, the reward a few seconds later, and the end after that. While it runs, an elder takes a ship of the
// event's proposals for the tribe, its members load it together, and a ship that sails full adds its finish score to
// the tribe's points. The tribe's simulated members load the ship now and then, and when the player is a plain
// member one of them enrols and chooses as an elder would. The numbers are in features/coop.table.

#include "base/Arithmetic.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "net/thrift/ChatRecords.h"
#include "net/thrift/CityRecords.h"
#include "net/thrift/CoopRecords.h"
#include "net/thrift/HarborRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "sandbox/features/Features.h"

#include <nlohmann/json.hpp>

namespace marnavo::sandbox {
namespace {

constexpr char enrolledMarker[] = "[ADMIN_ENROLLED_IN_COOP]";
constexpr char chosenMarker[] = "[ADMIN_CHOSE_NEW_COOP_SHIP]";
constexpr char startedMarker[] = "[COOP_EVENT_STARTED]";
constexpr char shipEndedMarker[] = "[COOP_CHOSEN_SHIP_ENDED]";
constexpr char closingMarker[] = "[COOP_EVENT_IS_CLOSING]";
constexpr char endedMarker[] = "[COOP_EVENT_ENDED]";
constexpr char shoutedMarker[] = "[COOP_SHOUTED]";

// How many batches of coop loads the player's city has had applied.
constexpr std::string_view batchesKey = "sandbox.coopBatches";

// The kind of a coop ship and of its lines, as the clients know it.
constexpr int coopShipType = 3;

// Where a tribe stands in its cycle.
enum Phase : int { enrolment = 0, running = 1, closing = 2, rewarded = 3 };

// The stored cycle of one tribe. The record is the event as the server holds it, with every proposal and tribe.
struct Cycle {
    std::int64_t tribe = 0;
    bool enrolled = false;
    // The next start while enrolling; the closing marker while running.
    int startAt = 0;
    int closeAt = 0;
    Phase phase = enrolment;
    std::shared_ptr<CoopData> record;
};

int Number(Sandbox& sandbox, std::string_view name) {
    return sandbox.Rule(Format("{0}Coop", EnumName(sandbox.options().socialPace)), name).AsInt();
}

int Pause(Sandbox& sandbox, Dice& dice, std::string_view kind) {
    return dice.Between(Number(sandbox, Format("shortest{0}Pause", kind)),
                        Number(sandbox, Format("longest{0}Pause", kind)));
}

std::string CoopTopic(std::int64_t coopId) {
    return Format("unity/marnavo/coop{0}", coopId);
}

std::string ShipTopic(std::int64_t shipId) {
    return Format("unity/marnavo/ship{0}", shipId);
}

std::shared_ptr<CoopData> EmptyRecord() {
    auto record = std::make_shared<CoopData>();
    record->id = 0;
    record->startTime = 0;
    record->endTime = 0;
    return record;
}

// The record's end is the closing, to which the clients count down; the ended marker comes so long after it.
int EndOf(Sandbox& sandbox, int closeAt) {
    return closeAt + Number(sandbox, "closingWait") + Number(sandbox, "endWait");
}

void Store(Sandbox& sandbox, const Cycle& cycle) {
    sandbox.database().Run("INSERT OR REPLACE INTO coops VALUES (?, ?, ?, ?, ?, ?)",
                           {cycle.tribe, cycle.enrolled ? 1 : 0, cycle.startAt, cycle.closeAt,
                            static_cast<int>(cycle.phase), cycle.record->Write()});
}

// Any simulated player acts for the timeline: a member of the tribe if it has one.
std::int64_t Actor(Sandbox& sandbox, std::int64_t tribe) {
    for (const auto& row : sandbox.database().Run("SELECT player FROM members WHERE tribe = ?", {tribe}))
        if (OtherPlayers::IsOne(row[0].As<std::int64_t>()))
            return row[0].As<std::int64_t>();
    return sandbox.otherPlayers().ids().front();
}

void PlanPhase(Sandbox& sandbox, std::int64_t tribe, int time) {
    sandbox.otherPlayers().Plan(Actor(sandbox, tribe), "coopPhase", time, tribe);
}

// The tribe's members, by whether they are simulated.
std::vector<std::int64_t> Members(Sandbox& sandbox, std::int64_t tribe, bool simulated, TribeRole least = noRole) {
    std::vector<std::int64_t> members;
    for (const auto& row :
         sandbox.database().Run("SELECT player FROM members WHERE tribe = ? AND role >= ? ORDER BY player",
                                {tribe, static_cast<int>(least)}))
        if (OtherPlayers::IsOne(row[0].As<std::int64_t>()) == simulated)
            members.push_back(row[0].As<std::int64_t>());
    return members;
}

// A simulated elder plays where no player may enrol or choose.
bool NeedsSimulatedElder(Sandbox& sandbox, std::int64_t tribe) {
    return Members(sandbox, tribe, false, elder).empty() && !Members(sandbox, tribe, true).empty();
}

void PlanElder(Sandbox& sandbox, std::int64_t tribe, int now) {
    if (!NeedsSimulatedElder(sandbox, tribe) || sandbox.otherPlayers().IsPlanned("coopElder", tribe))
        return;
    Dice dice(tribe * 7919 + now);
    sandbox.otherPlayers().Plan(Members(sandbox, tribe, true).front(), "coopElder", now + 5 + dice.Below(10), tribe);
}

// The tribe's simulated members load its ship by turns, one plan at a time.
void PlanTeammates(Sandbox& sandbox, std::int64_t tribe, int now) {
    const std::vector<std::int64_t> teammates = Members(sandbox, tribe, true);
    if (teammates.empty() || sandbox.otherPlayers().IsPlanned("coopLoad", tribe))
        return;
    Dice dice(tribe * 104729 + now);
    sandbox.otherPlayers().Plan(teammates[dice.Below(CountOf(teammates))], "coopLoad",
                                now + Pause(sandbox, dice, "Teammate"), tribe);
}

// The tribe's cycle, started with the enrolment for the next event when it has none.
Cycle CycleOf(Sandbox& sandbox, std::int64_t tribe, int now) {
    const auto rows =
        sandbox.database().Run("SELECT enrolled, startAt, closeAt, phase, record FROM coops WHERE tribe = ?", {tribe});
    if (rows.empty()) {
        Cycle cycle{.tribe = tribe, .startAt = now + Number(sandbox, "enrollWindow"), .record = EmptyRecord()};
        Store(sandbox, cycle);
        PlanPhase(sandbox, tribe, cycle.startAt);
        PlanElder(sandbox, tribe, now);
        return cycle;
    }
    const auto& row = rows[0];
    return {.tribe = tribe,
            .enrolled = row[0].As<std::int64_t>() != 0,
            .startAt = static_cast<int>(row[1].As<std::int64_t>()),
            .closeAt = static_cast<int>(row[2].As<std::int64_t>()),
            .phase = static_cast<Phase>(row[3].As<std::int64_t>()),
            .record = Decode<CoopData>(row[4].As<std::string>())};
}

std::shared_ptr<HarborShipData> ShipOf(Sandbox& sandbox, std::int64_t tribe) {
    const auto rows = sandbox.database().Run("SELECT record FROM coopShips WHERE tribe = ?", {tribe});
    return rows.empty() ? nullptr : Decode<HarborShipData>(rows[0][0].As<std::string>());
}

void StoreShip(Sandbox& sandbox, std::int64_t tribe, const HarborShipData& ship) {
    sandbox.database().Run("INSERT OR REPLACE INTO coopShips VALUES (?, ?)", {tribe, ship.Write()});
}

void DropShip(Sandbox& sandbox, std::int64_t tribe) {
    sandbox.database().Run("DELETE FROM coopShips WHERE tribe = ?", {tribe});
}

// The ship's record on its topic, as a harbor's port record; the clients read only its coop ship.
void PublishShip(Sandbox& sandbox, const std::shared_ptr<HarborShipData>& ship) {
    PortData port;
    port.baseData = std::make_shared<BuildingData>(0, static_cast<std::int32_t>(MapElementType::harbor), normal, 0, 0);
    port.coopShipData = ship;
    sandbox.Publish(ShipTopic(ship->id), port);
}

void Announce(Sandbox& sandbox, std::int64_t tribe, std::int64_t playerId, const char* marker) {
    sandbox.Publish(TribeTopic(tribe), ServerMessage(sandbox, MemberRecord(sandbox, playerId), marker));
}

// The server speaks for the event as a whole.
void AnnounceToAll(Sandbox& sandbox, const CoopData& record, const char* marker) {
    for (const auto& tribe : record.tribesInvolved) {
        auto server = std::make_shared<PlayerRecord>(0, "");
        sandbox.Publish(TribeTopic(tribe->id), ServerMessage(sandbox, server, marker));
    }
}

CoopShipProposal* ProposalOf(CoopData& record, std::int64_t proposalId) {
    for (const auto& proposal : record.shipProposals)
        if (proposal->id == proposalId)
            return proposal.get();
    return nullptr;
}

LightTribeRecord* TribeIn(CoopData& record, std::int64_t tribe) {
    for (const auto& each : record.tribesInvolved)
        if (each->id == tribe)
            return each.get();
    return nullptr;
}

// A proposal's good in as many slots as it takes of up to four, each of up to three.
std::pair<int, int> SlotsOf(int count) {
    for (const int perSlot : {1, 2, 3})
        if (count % perSlot == 0 && count / perSlot <= 4)
            return {perSlot, count / perSlot};
    return {1, count};
}

std::vector<std::shared_ptr<CoopShipProposal>> Proposals(Sandbox& sandbox, City& city, std::int64_t coopId) {
    Dice dice(coopId);
    const std::vector<std::string> goods = GoodsToAskFor(city);
    std::vector<std::shared_ptr<CoopShipProposal>> proposals;
    for (int index = 0; index < Number(sandbox, "proposals"); ++index) {
        auto proposal = std::make_shared<CoopShipProposal>();
        proposal->id = coopId * 100 + index + 1;
        proposal->products = {};
        std::vector<std::string> left = goods;
        int slots = 0;
        const int lines = 2 + dice.Below(2);
        for (int line = 0; line < lines && !left.empty(); ++line) {
            const int perSlot = 1 + dice.Below(3);
            const int count = 2 + dice.Below(3);
            proposal->products.Set(static_cast<std::int32_t>(ItemNamed(dice.Draw(left))), perSlot * count);
            slots += count;
        }
        proposal->finishScore = 10 * slots;
        proposal->assignedToTribeId = 0;
        proposal->gainedScore = 0;
        proposals.push_back(std::move(proposal));
    }
    return proposals;
}

std::shared_ptr<HarborShipData> ShipFor(Sandbox& sandbox, const CoopShipProposal& proposal, const Cycle& cycle) {
    auto ship = std::make_shared<HarborShipData>();
    ship->id = proposal.id;
    ship->members = CountOf(Members(sandbox, cycle.tribe, false)) + CountOf(Members(sandbox, cycle.tribe, true));
    ship->leaderBoard = std::make_shared<RankingData>();
    ship->leaderBoard->topPlayers = {};
    ship->leaderBoard->nearPlayers = {};
    ship->arrivalTime = Now();
    ship->deadline = cycle.record->endTime;
    ship->localRank = 0;
    ship->isCancelled = false;
    ship->shipType = coopShipType;
    ship->shipOrderLines = {};
    int index = 0;
    for (const auto& [type, count] : proposal.products) {
        const auto [perSlot, slots] = SlotsOf(count);
        auto line = std::make_shared<ShipOrderLine>();
        line->id = proposal.id * 10 + ++index;
        line->productType = EnumName(static_cast<ResourceType>(type));
        line->productCount = perSlot;
        line->totalSlots = slots;
        line->availableSlots = slots;
        line->shipType = coopShipType;
        ship->shipOrderLines.push_back(std::move(line));
    }
    return ship;
}

void Notify(Sandbox& sandbox, const CoopData& record, CoopMQTTNotification notification) {
    sandbox.Publish(CoopTopic(record.id), notification);
}

std::shared_ptr<CoopShipProposal> Copy(const CoopShipProposal& proposal) {
    return std::make_shared<CoopShipProposal>(proposal);
}

// The tribe takes the proposal; its own members get the ship.
void Choose(Sandbox& sandbox, Cycle& cycle, CoopShipProposal& proposal, std::int64_t tribe, std::int64_t chooser) {
    proposal.assignedToTribeId = static_cast<std::int32_t>(tribe);
    CoopMQTTNotification notice;
    notice.newChosenShipProposal = Copy(proposal);
    if (tribe == cycle.tribe) {
        auto ship = ShipFor(sandbox, proposal, cycle);
        StoreShip(sandbox, tribe, *ship);
        notice.newChosenShipData = ship;
        Announce(sandbox, tribe, chooser, chosenMarker);
    }
    Store(sandbox, cycle);
    Notify(sandbox, *cycle.record, notice);
}

// A full ship scores for its tribe.
void Accomplish(Sandbox& sandbox, Cycle& cycle, CoopShipProposal& proposal) {
    proposal.gainedScore = proposal.finishScore;
    if (LightTribeRecord* tribe = TribeIn(*cycle.record, proposal.assignedToTribeId))
        tribe->score += proposal.finishScore;
    Store(sandbox, cycle);
    CoopMQTTNotification notice;
    notice.accomplishedShipProposal = Copy(proposal);
    Notify(sandbox, *cycle.record, notice);
}

void AccomplishOwnShip(Sandbox& sandbox, Cycle& cycle, const HarborShipData& ship, std::int64_t lastLoader) {
    DropShip(sandbox, cycle.tribe);
    if (CoopShipProposal* proposal = ProposalOf(*cycle.record, ship.id))
        Accomplish(sandbox, cycle, *proposal);
    Announce(sandbox, cycle.tribe, lastLoader, shipEndedMarker);
    sandbox.Log(Format("The coop ship {0} of tribe {1} sailed full", ship.id, cycle.tribe));
    PlanElder(sandbox, cycle.tribe, Now());
}

PlayerRecord& Loader(Sandbox& sandbox, HarborShipData& ship, std::int64_t playerId) {
    for (const auto& member : ship.leaderBoard->topPlayers)
        if (member->id == playerId)
            return *member;
    auto record = MemberRecord(sandbox, playerId);
    record->score = 0;
    ship.leaderBoard->topPlayers.push_back(record);
    return *record;
}

// Who came to the tribe after the event's start plays the next one: it may not load, and gets no chest.
bool TakesPart(Sandbox& sandbox, std::int64_t playerId, const CoopData& record) {
    const Any joined = sandbox.database().Value("SELECT joinedAt FROM members WHERE player = ?", {playerId});
    return !joined.isNull() && joined.As<std::int64_t>() <= record.startTime;
}

int FreeSlots(const HarborShipData& ship) {
    int free = 0;
    for (const auto& line : ship.shipOrderLines)
        free += line->availableSlots;
    return free;
}

// The phases

void Start(Sandbox& sandbox, Cycle& cycle, int now) {
    const auto tribe = FindTribe(sandbox, cycle.tribe);
    const std::vector<std::int64_t> players = Members(sandbox, cycle.tribe, false);
    if (!tribe || players.empty())
        return;
    sandbox.database().Run("INSERT INTO serials VALUES ('coop', 1) ON CONFLICT (name) DO UPDATE SET last = last + 1");
    const auto id = sandbox.database().Value("SELECT last FROM serials WHERE name = 'coop'").As<std::int64_t>();
    City city = sandbox.OpenCity(players.front());
    auto record = std::make_shared<CoopData>();
    record->id = static_cast<std::int32_t>(id);
    record->startTime = now;
    cycle.closeAt = now + Number(sandbox, "eventLength");
    record->endTime = cycle.closeAt;
    record->shipProposals = Proposals(sandbox, city, id);
    record->tribesInvolved = {std::make_shared<LightTribeRecord>()};
    record->tribesInvolved.front()->id = cycle.tribe;
    record->tribesInvolved.front()->name = *tribe->name;
    record->tribesInvolved.front()->score = 0;
    record->tribesMembersLevelsSumOnCoopStart = *tribe->sumMembersLevel;
    record->tribesMembersLevelsAvgOnCoopStart =
        tribe->memberCount > 0 ? *tribe->sumMembersLevel / tribe->memberCount : 0;
    record->lastShoutTime = 0;
    // The rivals, among the simulated tribes.
    Dice dice(id);
    std::vector<std::int64_t> rivals;
    for (const auto& row :
         sandbox.database().Run("SELECT id FROM tribes WHERE simulated = 1 AND id != ? ORDER BY id", {cycle.tribe}))
        rivals.push_back(row[0].As<std::int64_t>());
    const int count = dice.Between(Number(sandbox, "rivalsLeast"), Number(sandbox, "rivalsMost"));
    while (CountOf(record->tribesInvolved) <= count && !rivals.empty()) {
        const auto pick = rivals.begin() + dice.Below(CountOf(rivals));
        const auto rival = FindTribe(sandbox, *pick);
        auto light = std::make_shared<LightTribeRecord>();
        light->id = *pick;
        light->name = *rival->name;
        light->score = 0;
        record->tribesInvolved.push_back(std::move(light));
        rivals.erase(pick);
    }
    cycle.record = record;
    cycle.phase = running;
    Store(sandbox, cycle);
    DropShip(sandbox, cycle.tribe);
    AnnounceToAll(sandbox, *record, startedMarker);
    sandbox.Log(Format("Coop event {0} started for tribe {1} with {2} rivals", id, cycle.tribe,
                       CountOf(record->tribesInvolved) - 1));
    PlanPhase(sandbox, cycle.tribe, cycle.closeAt);
    const int firstRival = now + Number(sandbox, "shortestRivalPause") / 2;
    sandbox.otherPlayers().Plan(Actor(sandbox, cycle.tribe), "coopRival", firstRival, cycle.tribe);
    PlanTeammates(sandbox, cycle.tribe, now);
    PlanElder(sandbox, cycle.tribe, now);
}

// The record ends now, also when a test closes the event early: a client believes a closing marker only for an
// event whose end has come.
void Close(Sandbox& sandbox, Cycle& cycle, int now) {
    cycle.phase = closing;
    cycle.record->endTime = std::min<int>(cycle.record->endTime, now);
    DropShip(sandbox, cycle.tribe);
    Store(sandbox, cycle);
    AnnounceToAll(sandbox, *cycle.record, closingMarker);
    PlanPhase(sandbox, cycle.tribe, now + Number(sandbox, "closingWait"));
}

void Reward(Sandbox& sandbox, Cycle& cycle, int now) {
    CoopData& record = *cycle.record;
    const LightTribeRecord* own = TribeIn(record, cycle.tribe);
    const int score = own ? static_cast<int>(own->score) : 0;
    for (const std::int64_t player : Members(sandbox, cycle.tribe, false))
        if (TakesPart(sandbox, player, record))
            sandbox.database().Run("INSERT OR REPLACE INTO coopRewards VALUES (?, ?, ?)", {player, record.id, score});
    auto reward = std::make_shared<CoopRewardData>();
    reward->tribesMembersLevelsSumOnLastReward = *record.tribesMembersLevelsSumOnCoopStart;
    reward->tribesMembersLevelsAvgOnLastReward = *record.tribesMembersLevelsAvgOnCoopStart;
    reward->uncollectedScore = score;
    reward->assignedToTribeId = static_cast<std::int32_t>(cycle.tribe);
    reward->assignedToCoopId = record.id;
    cycle.phase = rewarded;
    Store(sandbox, cycle);
    CoopMQTTNotification notice;
    notice.coopReward = reward;
    Notify(sandbox, record, notice);
    sandbox.Log(Format("Coop event {0} rewarded tribe {1} for {2} points", record.id, cycle.tribe, score));
    PlanPhase(sandbox, cycle.tribe, now + Number(sandbox, "endWait"));
}

void End(Sandbox& sandbox, Cycle& cycle, int now) {
    AnnounceToAll(sandbox, *cycle.record, endedMarker);
    cycle.phase = enrolment;
    cycle.enrolled = false;
    cycle.startAt = now + Number(sandbox, "enrollWindow");
    cycle.record = EmptyRecord();
    Store(sandbox, cycle);
    PlanPhase(sandbox, cycle.tribe, cycle.startAt);
    PlanElder(sandbox, cycle.tribe, now);
}

// The next phase of the tribe's cycle, now; an enrolment that nobody used opens the next one.
void Advance(Sandbox& sandbox, std::int64_t tribe, int now) {
    Cycle cycle = CycleOf(sandbox, tribe, now);
    switch (cycle.phase) {
    case enrolment:
        if (cycle.enrolled) {
            Start(sandbox, cycle, now);
        } else {
            cycle.startAt = now + Number(sandbox, "enrollWindow");
            Store(sandbox, cycle);
            PlanPhase(sandbox, tribe, cycle.startAt);
        }
        break;
    case running: Close(sandbox, cycle, now); break;
    case closing: Reward(sandbox, cycle, now); break;
    case rewarded: End(sandbox, cycle, now); break;
    }
}

// Plans that a restart of the timeline has overtaken do nothing.
void RunPhase(Deed& deed) {
    const Cycle cycle = CycleOf(deed.sandbox, deed.subject, deed.time);
    const int due = cycle.phase == enrolment ? cycle.startAt : cycle.phase == running ? cycle.closeAt : deed.time;
    if (deed.time + 1 < due)
        return;
    Advance(deed.sandbox, deed.subject, deed.time);
}

// The tribe's simulated members

void LoadAsTeammate(Deed& deed) {
    Sandbox& sandbox = deed.sandbox;
    Cycle cycle = CycleOf(sandbox, deed.subject, deed.time);
    if (cycle.phase != running)
        return;
    Dice dice(deed.actor * 31 + deed.time);
    if (const auto ship = ShipOf(sandbox, deed.subject); ship && FreeSlots(*ship) > 1) {
        std::vector<ShipOrderLine*> open;
        for (const auto& line : ship->shipOrderLines)
            if (line->availableSlots > 0)
                open.push_back(line.get());
        ShipOrderLine& line = *open[dice.Below(CountOf(open))];
        --line.availableSlots;
        PlayerRecord& loader = Loader(sandbox, *ship, deed.actor);
        loader.score = *loader.score + line.productCount;
        StoreShip(sandbox, deed.subject, *ship);
        PublishShip(sandbox, ship);
    }
    const std::vector<std::int64_t> teammates = Members(sandbox, deed.subject, true);
    if (!teammates.empty() && deed.time < cycle.closeAt)
        sandbox.otherPlayers().Plan(teammates[dice.Below(CountOf(teammates))], "coopLoad",
                                    deed.time + Pause(sandbox, dice, "Teammate"), deed.subject);
}

// An elder of the player's tribe who is simulated: enrols while enrolment is open, and takes a free ship while the
// tribe has none.
void ActAsElder(Deed& deed) {
    Sandbox& sandbox = deed.sandbox;
    if (!NeedsSimulatedElder(sandbox, deed.subject))
        return;
    Cycle cycle = CycleOf(sandbox, deed.subject, deed.time);
    if (cycle.phase == enrolment && !cycle.enrolled) {
        cycle.enrolled = true;
        Store(sandbox, cycle);
        Announce(sandbox, deed.subject, deed.actor, enrolledMarker);
    } else if (cycle.phase == running && !ShipOf(sandbox, deed.subject)) {
        for (const auto& proposal : cycle.record->shipProposals)
            if (proposal->assignedToTribeId == 0) {
                Choose(sandbox, cycle, *proposal, deed.subject, deed.actor);
                break;
            }
    }
}

// A rival tribe delivers a ship that it holds, or takes a free one. Some are always left for the player's tribe.
void PlayAsRival(Deed& deed) {
    Sandbox& sandbox = deed.sandbox;
    Cycle cycle = CycleOf(sandbox, deed.subject, deed.time);
    if (cycle.phase != running)
        return;
    CoopData& record = *cycle.record;
    Dice dice(record.id * 131 + deed.time);
    if (CountOf(record.tribesInvolved) > 1) {
        const LightTribeRecord& rival = *record.tribesInvolved[1 + dice.Below(CountOf(record.tribesInvolved) - 1)];
        CoopShipProposal* held = nullptr;
        std::vector<CoopShipProposal*> free;
        for (const auto& proposal : record.shipProposals) {
            if (proposal->assignedToTribeId == rival.id && proposal->gainedScore == 0)
                held = proposal.get();
            if (proposal->assignedToTribeId == 0)
                free.push_back(proposal.get());
        }
        if (held)
            Accomplish(sandbox, cycle, *held);
        else if (CountOf(free) > 4)
            Choose(sandbox, cycle, *free[dice.Below(CountOf(free))], rival.id, 0);
    }
    if (deed.time < cycle.closeAt)
        sandbox.otherPlayers().Plan(deed.actor, "coopRival", deed.time + Pause(sandbox, dice, "Rival"), deed.subject);
}

// The requests

Membership RequireAuthority(Call& call) {
    const Membership membership = RequireMembership(call.sandbox, call.playerId());
    if (membership.role < elder)
        throw Refusal(403, "only an elder or the creator may do that");
    return membership;
}

Response Current(Call& call) {
    const std::int64_t playerId = call.playerId();
    const auto membership = MembershipOf(call.sandbox, playerId);
    auto reply = EmptyRecord();
    if (membership) {
        const Cycle cycle = CycleOf(call.sandbox, membership->tribe, Now());
        if (cycle.phase == running || cycle.phase == closing) {
            reply = cycle.record;
            reply->playerSwitched = TakesPart(call.sandbox, playerId, *reply) ? 0 : 1;
        }
    }
    const auto rows = call.sandbox.database().Run(
        "SELECT coop, score FROM coopRewards WHERE player = ? ORDER BY coop DESC LIMIT 1", {playerId});
    if (!rows.empty()) {
        auto reward = std::make_shared<CoopRewardData>();
        reward->tribesMembersLevelsSumOnLastReward = 0;
        reward->tribesMembersLevelsAvgOnLastReward = 0;
        reward->uncollectedScore = static_cast<std::int32_t>(rows[0][1].As<std::int64_t>());
        reward->assignedToTribeId = membership ? static_cast<std::int32_t>(membership->tribe) : 0;
        reward->assignedToCoopId = static_cast<std::int32_t>(rows[0][0].As<std::int64_t>());
        reply->coopReward = reward;
    }
    return {reply->Write()};
}

Response Enroll(Call& call) {
    const Membership membership = RequireAuthority(call);
    Cycle cycle = CycleOf(call.sandbox, membership.tribe, Now());
    if (cycle.phase != enrolment || cycle.enrolled)
        throw Refusal(409, "the tribe has enrolled, or an event runs");
    cycle.enrolled = true;
    Store(call.sandbox, cycle);
    Announce(call.sandbox, membership.tribe, call.playerId(), enrolledMarker);
    call.sandbox.Log(Format("Player {0} enrolled tribe {1} in the coop event", call.playerId(), membership.tribe));
    const auto tribe = FindTribe(call.sandbox, membership.tribe);
    FillCoopOfTribe(call.sandbox, *tribe);
    return {tribe->Write()};
}

Response ChooseShip(Call& call) {
    const Membership membership = RequireAuthority(call);
    const std::int64_t proposalId = call.form().Int64("proposalId");
    Cycle cycle = CycleOf(call.sandbox, membership.tribe, Now());
    if (cycle.phase != running)
        throw Refusal(409, "no event runs");
    CoopShipProposal* proposal = ProposalOf(*cycle.record, proposalId);
    if (!proposal)
        throw Refusal(404, "the event has no such proposal");
    if (proposal->assignedToTribeId != 0)
        throw Refusal(409, "another tribe has that ship");
    if (ShipOf(call.sandbox, membership.tribe))
        throw Refusal(406, "the tribe has a ship");
    Choose(call.sandbox, cycle, *proposal, membership.tribe, call.playerId());
    call.sandbox.Log(Format("Player {0} chose coop ship {1}", call.playerId(), proposalId));
    return {};
}

Response Shout(Call& call) {
    const Membership membership = RequireAuthority(call);
    Cycle cycle = CycleOf(call.sandbox, membership.tribe, Now());
    if (cycle.phase != running)
        throw Refusal(409, "no event runs");
    const int now = Now();
    const int wait = call.sandbox.Rule("coop", "timelimitBetweenShouts").AsInt();
    if (*cycle.record->lastShoutTime > 0 && now - *cycle.record->lastShoutTime < wait)
        throw Refusal(409, "the tribe has shouted lately");
    cycle.record->lastShoutTime = now;
    Store(call.sandbox, cycle);
    Announce(call.sandbox, membership.tribe, call.playerId(), shoutedMarker);
    call.sandbox.Log(Format("A push to the members of tribe {0}: the coop ship needs them", membership.tribe));
    return {};
}

Response CollectReward(Call& call) {
    const std::int64_t playerId = call.playerId();
    const auto rows = call.sandbox.database().Run(
        "SELECT coop, score FROM coopRewards WHERE player = ? ORDER BY coop DESC LIMIT 1", {playerId});
    if (rows.empty())
        throw Refusal(409, "no reward waits");
    const std::int64_t coopId = rows[0][0].As<std::int64_t>();
    const int score = static_cast<int>(rows[0][1].As<std::int64_t>());
    const int chosen = call.form().Int("chosenRewardType");
    City& city = call.city();
    const Variant options =
        city.Attribute("coop", "finalCoopReward2", {{"coopPoint", score}, {"assignedToCoopId", coopId}});
    // "0" is also the answer of a player whose points reached no chest.
    if (options.IsMap() && !options.AsMap().empty()) {
        if (chosen < 0 || chosen >= CountOf(options.AsMap()))
            throw Refusal(400, "there is no such option");
        const Variant option = std::next(options.AsMap().begin(), chosen)->second;
        city.Perform("coop", "OnCoopCollectReward", {{"reward", option}});
    }
    call.sandbox.database().Run("DELETE FROM coopRewards WHERE player = ? AND coop = ?", {playerId, coopId});
    call.sandbox.Log(Format("Player {0} collected option {1} of coop event {2}", playerId, chosen, coopId));
    call.SaveCity();
    return {};
}

// The event: each entry is a line of the tribe's ship with the good it carries, and "amount" slots of it.
void LoadBatch(City& city, const GameEvent& event) {
    Require(event.sandbox != nullptr, "a batch of loads comes only from a batch of events");
    Sandbox& sandbox = *event.sandbox;
    Require(BuildingOf(city, event).type == static_cast<int>(MapElementType::harbor), "that is not the harbor");
    const std::int64_t playerId = city.data().id;
    const Membership membership = RequireMembership(sandbox, playerId);
    Cycle cycle = CycleOf(sandbox, membership.tribe, event.time);
    Require(cycle.phase == running, "no event runs");
    Require(TakesPart(sandbox, playerId, *cycle.record), "the player plays the tribe's next event");
    const auto ship = ShipOf(sandbox, membership.tribe);
    Require(ship != nullptr, "the tribe has no coop ship");
    const nlohmann::json entries = nlohmann::json::parse(event.Text("data"), nullptr, false);
    Require(entries.is_array(), "the data is no list");
    // A batch that is applied again, after a later event of its batch was refused, changes the tribe's ship once: the
    // city that it is applied to again counts the batches as it did the first time, and loads what it loaded then.
    const int counted = ParseInt(city.profile().GetOr(std::string(batchesKey))).value_or(0);
    city.profile().Set(std::string(batchesKey), ToString(counted + 1));
    const std::string applied = Format("{0}:{1}", playerId, counted);
    const Any before = sandbox.database().Value("SELECT slots FROM coopLoads WHERE batch = ?", {applied});
    const bool again = !before.isNull();
    const std::vector<std::string> loadedBefore =
        again ? Split(before.As<std::string>(), ",") : std::vector<std::string>{};
    std::vector<std::string> loadedNow;
    PlayerRecord& loader = Loader(sandbox, *ship, playerId);
    BuildingData& harbor = BuildingOf(city, event);
    for (const auto& entry : entries) {
        Require(entry.is_object() && entry.value("shipType", "") == "coop", "an entry is no coop load");
        const std::int64_t lineId = ParseInt64(entry.value("orderLineId", std::string())).value_or(0);
        const auto line = std::ranges::find(ship->shipOrderLines, lineId, [](const auto& each) { return each->id; });
        Require(line != ship->shipOrderLines.end(), "the ship has no such line");
        ShipOrderLine& loaded = **line;
        Require(entry.value("product", "") == *loaded.productType, "the line asks for another good");
        // No more than the line holds, so that what it comes to in goods is a small number.
        const int amount = ParseInt(entry.value("amount", std::string())).value_or(0);
        Require(amount > 0 && amount <= loaded.totalSlots, "an entry loads from one slot to all of the line's");
        const ResourceType good = ItemNamed(*loaded.productType);
        // The player bought what every press lacked, whether or not its slot was still free.
        const GameEvent paying{
            Parameters(StringMap{{"gems", entry.value("gems", "0")}, {"cgem", entry.value("cgem", "0")}}), event.time,
            event.sandbox};
        BuyShortfall(city, paying, Goods{{good, amount * loaded.productCount}});
        // What others filled meanwhile is not loaded: its goods go back to the player with the reply, and it earns
        // nothing.
        const std::size_t index = loadedNow.size();
        const int slots = again && index < loadedBefore.size()
                              ? ParseInt(loadedBefore[index]).value_or(0)
                              : std::min(amount, static_cast<int>(loaded.availableSlots));
        loadedNow.push_back(ToString(slots));
        if (const int refused = (amount - slots) * loaded.productCount; refused > 0)
            city.handedBack.Set(good, WrappingAdd(city.handedBack.GetOr(good), refused));
        if (slots <= 0)
            continue;
        const int goods = slots * loaded.productCount;
        city.Perform(harbor, "OnCoopShipLoadSlot", {{"product", *loaded.productType}, {"count", goods}});
        loaded.availableSlots = loaded.availableSlots - slots;
        loader.score = *loader.score + goods;
    }
    if (again)
        return;
    sandbox.database().Run("INSERT INTO coopLoads VALUES (?, ?)", {applied, Join(loadedNow, ",")});
    StoreShip(sandbox, membership.tribe, *ship);
    PublishShip(sandbox, ship);
    if (FreeSlots(*ship) == 0)
        AccomplishOwnShip(sandbox, cycle, *ship, playerId);
}

} // namespace

void FillCoopOfTribe(Sandbox& sandbox, TribeData& tribe) {
    const Cycle cycle = CycleOf(sandbox, tribe.id, Now());
    // The enrolment is spent once the event has given its reward.
    tribe.hasEnrolledForCoop = cycle.enrolled && cycle.phase != rewarded ? 1 : 0;
    tribe.nextCoopEnrollAt = cycle.phase == enrolment
                                 ? cycle.startAt
                                 : EndOf(sandbox, cycle.record->endTime) + Number(sandbox, "enrollWindow");
}

void FillCoopShip(Sandbox& sandbox, City& city, PortData& harbor) {
    const auto membership = MembershipOf(sandbox, city.data().id);
    harbor.coopShipData = membership ? ShipOf(sandbox, membership->tribe) : nullptr;
}

// Read straight from the table: a tribe that has never had a cycle gets none from a member.
void JoinRunningCoop(Sandbox& sandbox, std::int64_t tribeId, std::int64_t playerId, int now) {
    if (!OtherPlayers::IsOne(playerId))
        return;
    const Any phase = sandbox.database().Value("SELECT phase FROM coops WHERE tribe = ?", {tribeId});
    if (phase.isNull() || phase.As<std::int64_t>() != running)
        return;
    PlanTeammates(sandbox, tribeId, now);
    PlanElder(sandbox, tribeId, now);
}

void AdvanceCoop(Sandbox& sandbox, std::int64_t tribeId) {
    Advance(sandbox, tribeId, Now());
}

void AddCoop(Handlers& handlers) {
    handlers.requests["coop/current"] = Current;
    handlers.requests["coop/enroll"] = Enroll;
    handlers.requests["coop/choose"] = ChooseShip;
    handlers.requests["coop/shout"] = Shout;
    handlers.requests["coop/collectreward"] = CollectReward;
    handlers.events["OnCoopBatchedLoadSlot"] = LoadBatch;
    handlers.reactions["coopPhase"] = RunPhase;
    handlers.reactions["coopLoad"] = LoadAsTeammate;
    handlers.reactions["coopElder"] = ActAsElder;
    handlers.reactions["coopRival"] = PlayAsRival;
}

} // namespace marnavo::sandbox
