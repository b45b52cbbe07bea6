// The harbor's ships. Enrolment opens a while after the last ship; an enrolled ship arrives, loads until its deadline
// and is then collected for the rewards of the player's rank. A ship is shared with a few simulated players, who fill
// its slots and write in its chat while it loads. A ship that nobody else joined is cancelled at its arrival, and the
// player confirms that to wait for the next enrolment. Players who enrol while another player's ship is coming sail
// on that ship: each city keeps a copy of it, and whatever changes one copy is given to the others at once. The
// cycle's numbers are in features/harborShips.table.

#include "base/Format.h"
#include "net/thrift/ChatRecords.h"
#include "net/thrift/HarborRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "sandbox/features/Features.h"

namespace marnavo::sandbox {
namespace {

// The client counts a ship as past its deadline a few seconds after it.
constexpr int deadlineSlack = 5;

// In the order of the languages' numbers (LanguageOfPlayer); Turkish without the letters that the chat's font drops,
// as many players type it.
constexpr const char* shipLines[5][6] = {
    {"سلام ناخدا! من گندم آوردم.", "کی طناب اضافه داره؟ کشتی هنوز جا داره.", "بیاید قبل از رفتن کشتی پرش کنیم!",
     "من دو بار دیگه بار میزنم.", "رتبه اول مال ماست!", "این کشتی خیلی زود پر میشه."},
    {"Ahoy! I brought my wheat.", "Anyone got spare rope? The ship still has room.",
     "Let's fill her up before she sails!", "I'll load two more slots.", "First place is ours!",
     "This ship fills up fast."},
    {"أهلا يا قبطان! أحضرت القمح.", "هل لدى أحد حبال إضافية؟ السفينة ما زالت تتسع.", "لنملأها قبل أن تبحر!",
     "سأحمّل مرتين أخريين.", "المركز الأول لنا!", "هذه السفينة تمتلئ بسرعة."},
    {"Selam kaptan! Bugdayimi getirdim.", "Fazla ipi olan var mi? Gemide hala yer var.", "Gemi kalkmadan dolduralim!",
     "Iki kez daha yukleyecegim.", "Birincilik bizim!", "Bu gemi cabuk doluyor."},
    {"Привет, капитан! Я привёз пшеницу.", "У кого есть лишняя верёвка? На корабле ещё есть место.",
     "Давайте заполним его до отплытия!", "Я загружу ещё два места.", "Первое место наше!",
     "Этот корабль быстро заполняется."},
};

PortData* HarborOf(City& city) {
    for (const auto& port : city.data().ports)
        if (port->baseData->type == static_cast<int>(MapElementType::harbor))
            return port.get();
    return nullptr;
}

// A number of the ships' cycle, at the sandbox's pace.
int Cycle(Sandbox& sandbox, std::string_view name) {
    return sandbox.Rule(Format("{0}Harbor", EnumName(sandbox.options().socialPace)), name).AsInt();
}

std::string ShipTopic(std::int64_t shipId) {
    // The low 32 bits, as a signed number, as the clients build it.
    return Format("unity/marnavo/harbor{0}", static_cast<std::int32_t>(shipId));
}

std::vector<std::shared_ptr<PlayerRecord>>& Board(HarborShipData& ship) {
    return ship.leaderBoard->topPlayers;
}

PlayerRecord* MemberOf(HarborShipData& ship, std::int64_t playerId) {
    for (const auto& member : Board(ship))
        if (member->id == playerId)
            return member.get();
    return nullptr;
}

// Highest score first; among equal scores who got there first keeps the place.
void Rank(HarborShipData& ship, std::int64_t playerId) {
    auto& board = Board(ship);
    std::ranges::stable_sort(board, std::greater{}, [](const auto& member) { return *member->score; });
    int rank = 0;
    for (const auto& member : board) {
        member->rank = ++rank;
        if (member->id == playerId)
            ship.localRank = rank;
    }
}

bool IsFull(const HarborShipData& ship) {
    return std::ranges::none_of(ship.shipOrderLines, [](const auto& line) { return line->availableSlots > 0; });
}

bool IsLoading(const HarborShipData& ship, int time) {
    return !*ship.isCancelled && time >= ship.arrivalTime && time < ship.deadline + deadlineSlack;
}

BuildingData& RequireHarbor(City& city, std::int64_t buildingId) {
    PortData* port = HarborOf(city);
    if (!port || (port->baseData->id != buildingId && *port->baseData->id2 != buildingId))
        throw Refusal(404, "that is not the harbor");
    if (port->baseData->level < 1 || port->baseData->status != normal)
        throw Refusal(409, "the harbor is not open");
    return *port->baseData;
}

std::shared_ptr<ShipOrderLine> NewLine(City& city, Dice& dice, std::vector<std::string>& goods, BuildingData& harbor) {
    if (goods.empty())
        goods = GoodsToAskFor(city);
    auto line = std::make_shared<ShipOrderLine>();
    line->id = city.NewId();
    line->productType = dice.Draw(goods);
    line->productCount = 1 + dice.Below(std::max(city.Attribute(harbor, "mostOfOneGood").AsInt(), 1));
    line->totalSlots =
        dice.Between(city.Attribute(harbor, "leastSlots").AsInt(), city.Attribute(harbor, "mostSlots").AsInt());
    line->availableSlots = line->totalSlots;
    line->shipType = 0;
    return line;
}

// The simulated players who sail with the player: none for a lone ship, and never the same one twice.
std::vector<std::int64_t> Crew(Sandbox& sandbox, Dice& dice) {
    if (sandbox.options().loneHarborShips)
        return {};
    std::vector<std::int64_t> free = sandbox.otherPlayers().ids();
    const int count = dice.Between(Cycle(sandbox, "leastMembers"), Cycle(sandbox, "mostMembers"));
    std::vector<std::int64_t> crew;
    while (CountOf(crew) < count && !free.empty()) {
        const auto pick = free.begin() + dice.Below(CountOf(free));
        crew.push_back(*pick);
        free.erase(pick);
    }
    return crew;
}

// A copy that shares nothing with the record.
std::shared_ptr<HarborShipData> CopyOf(const HarborShipData& ship) {
    return Decode<HarborShipData>(ship.Write());
}

// The ship of another real player that is still coming: the player sails on it too, so that the players who enrol
// while one ship comes load it together. None while ships sail alone.
std::shared_ptr<HarborShipData> ShipToJoin(Sandbox& sandbox, std::int64_t playerId, int now) {
    if (sandbox.options().loneHarborShips)
        return nullptr;
    for (const std::int64_t other : sandbox.players().Ids()) {
        if (other == playerId || OtherPlayers::IsOne(other))
            continue;
        City city = sandbox.OpenCity(other);
        const PortData* port = HarborOf(city);
        if (port && port->harborData && !*port->harborData->isCancelled && now < port->harborData->arrivalTime)
            return CopyOf(*port->harborData);
    }
    return nullptr;
}

// Gives the other real players aboard the ship as the city now has it: its lines, its board and its members, each
// copy ranked for its own player. Every copy is the same ship, so whatever changed it starts from the same record,
// and an event that is applied once more gives the same copies again.
void ShareShip(Sandbox& sandbox, City& from) {
    const PortData* port = HarborOf(from);
    if (!port || !port->harborData)
        return;
    const HarborShipData& ship = *port->harborData;
    for (const auto& member : *ship.leaderBoard->topPlayers) {
        if (member->id == from.data().id || OtherPlayers::IsOne(member->id) || !sandbox.players().Exists(member->id))
            continue;
        City city = sandbox.OpenCity(member->id);
        PortData* theirs = HarborOf(city);
        if (!theirs || !theirs->harborData || theirs->harborData->id != ship.id)
            continue;
        theirs->harborData = CopyOf(ship);
        Rank(*theirs->harborData, member->id);
        sandbox.players().Save(city.data());
    }
}

// Aboard the ship, after those who are on it already.
HarborShipData& Join(Sandbox& sandbox, City& city, std::shared_ptr<HarborShipData> ship) {
    auto self = std::make_shared<PlayerRecord>(static_cast<std::int32_t>(city.data().id), *city.data().name);
    self->score = 0;
    self->level = city.data().level;
    Board(*ship).push_back(std::move(self));
    ship->members = CountOf(Board(*ship));
    Rank(*ship, city.data().id);
    PortData& port = *HarborOf(city);
    port.harborData = ship;
    port.nextHarborEnrollAt = decltype(port.nextHarborEnrollAt){};
    ShareShip(sandbox, city);
    return *ship;
}

// The chat's topic is made of the low half of the id, so that half is numbered across all the players' ships: two
// ships never share a chat. The player's id stays in the high half, as it was in the ids of older ships.
std::int64_t NewShipId(Sandbox& sandbox, std::int64_t playerId) {
    Database& database = sandbox.database();
    database.Run("INSERT INTO serials VALUES ('harborShip', 1) ON CONFLICT (name) DO UPDATE SET last = last + 1");
    const auto number = database.Value("SELECT last FROM serials WHERE name = 'harborShip'").As<std::int64_t>();
    // Positive as the clients read the low half, a signed number.
    return (playerId << 32) + (number & 0x7fffffff);
}

HarborShipData& Enroll(Sandbox& sandbox, City& city, BuildingData& harbor, int now) {
    PortData& port = *HarborOf(city);
    const std::int64_t playerId = city.data().id;
    if (auto shared = ShipToJoin(sandbox, playerId, now))
        return Join(sandbox, city, std::move(shared));
    auto ship = std::make_shared<HarborShipData>();
    ship->id = NewShipId(sandbox, playerId);
    Dice dice(ship->id);
    ship->arrivalTime = now + Cycle(sandbox, "comingTime");
    ship->deadline = ship->arrivalTime + Cycle(sandbox, "loadingTime");
    ship->isCancelled = false;
    ship->shipType = 0;
    ship->shipOrderLines = {};
    std::vector<std::string> goods = GoodsToAskFor(city);
    for (int line = 0; line < city.Attribute(harbor, "shipLines").AsInt(); ++line)
        ship->shipOrderLines.push_back(NewLine(city, dice, goods, harbor));

    ship->leaderBoard = std::make_shared<RankingData>();
    ship->leaderBoard->topPlayers = {};
    ship->leaderBoard->nearPlayers = {};
    auto self = std::make_shared<PlayerRecord>(static_cast<std::int32_t>(playerId), *city.data().name);
    self->score = 0;
    self->level = city.data().level;
    Board(*ship).push_back(self);
    const std::vector<std::int64_t> crew = Crew(sandbox, dice);
    for (const std::int64_t member : crew) {
        auto record = MemberRecord(sandbox, member);
        record->score = 0;
        Board(*ship).push_back(std::move(record));
    }
    ship->members = CountOf(Board(*ship));
    Rank(*ship, playerId);
    port.harborData = ship;
    port.nextHarborEnrollAt = decltype(port.nextHarborEnrollAt){};

    if (!crew.empty()) {
        OtherPlayers& others = sandbox.otherPlayers();
        if (!others.IsPlanned("harborLoad", playerId))
            others.Plan(crew.front(), "harborLoad",
                        ship->arrivalTime +
                            dice.Between(Cycle(sandbox, "shortestLoadPause"), Cycle(sandbox, "longestLoadPause")),
                        playerId);
        if (!others.IsPlanned("harborLine", playerId))
            others.Plan(std::ranges::min(crew), "harborLine",
                        ship->arrivalTime +
                            dice.Between(Cycle(sandbox, "shortestLinePause"), Cycle(sandbox, "longestLinePause")),
                        playerId);
    }
    return *ship;
}

Response Answer(City& city) {
    CargoData reply;
    reply.success = true;
    reply.ports = city.data().ports;
    return {reply.Write()};
}

// The harbor of the request, refused while it has a ship.
BuildingData& RequireShiplessHarbor(City& city, const Parameters& form) {
    BuildingData& harbor = RequireHarbor(city, form.Int64("buildingId"));
    if (HarborOf(city)->harborData)
        throw Refusal(409, "the harbor has a ship");
    return harbor;
}

Response EnrollNow(Call& call) {
    const Parameters form = call.form();
    City& city = call.city();
    BuildingData& harbor = RequireShiplessHarbor(city, form);
    const PortData& port = *HarborOf(city);
    const int now = Now();
    if (*port.nextHarborEnrollAt > now)
        throw Refusal(409, "the enrolment has not opened");
    Enroll(call.sandbox, city, harbor, now);
    call.sandbox.Log(Format("Player {0} enrolled at the harbor", call.playerId()));
    return Answer(city);
}

Response SkipAndEnroll(Call& call) {
    const Parameters form = call.form();
    City& city = call.city();
    BuildingData& harbor = RequireShiplessHarbor(city, form);
    const PortData& port = *HarborOf(city);
    const int now = Now();
    const int remaining = *port.nextHarborEnrollAt - now;
    const int price = remaining <= 0 ? 0 : city.rules().EvaluateFormula("time_to_gems", {{"t", remaining}}).AsInt();
    try {
        PayAtLeast(city, GameEvent{form, now}, std::max(price, 0));
    } catch (const std::exception& refusal) {
        throw Refusal(409, refusal.what());
    }
    Enroll(call.sandbox, city, harbor, now);
    return Answer(city);
}

Response PullData(Call& call) {
    City& city = call.city();
    FillHarbor(call.sandbox, city, Now());
    return Answer(city);
}

Response CollectReward(Call& call) {
    const Parameters form = call.form();
    City& city = call.city();
    BuildingData& harbor = RequireHarbor(city, form.Int64("buildingId"));
    PortData& port = *HarborOf(city);
    const int now = Now();
    if (!port.harborData || *port.harborData->isCancelled)
        throw Refusal(409, "the harbor has no ship to collect");
    // Kept for the log, once the harbor has let it go.
    const std::shared_ptr<HarborShipData> collected = port.harborData;
    HarborShipData& ship = *collected;
    if (now < ship.deadline && !(now >= ship.arrivalTime && IsFull(ship)))
        throw Refusal(409, "the ship is still loading");

    Rank(ship, city.data().id);
    const PlayerRecord* self = MemberOf(ship, city.data().id);
    const int score = self ? *self->score : 0;
    city.Perform(harbor, "OnHarborCollectReward",
                 {{"localRank", ship.localRank}, {"totalShipMembers", ship.members}, {"localLeaguePoint", score}});
    if (score > 0)
        city.AddToCounter("totalDelivered.harbors", 1);
    port.harborData = {};
    port.nextHarborEnrollAt = now + Cycle(call.sandbox, "enrollWait");
    call.sandbox.Log(Format("Player {0} collected the ship's rewards for rank {1} of {2}", call.playerId(),
                            ship.localRank, ship.members));
    return Answer(city);
}

HarborShipData& ShipOf(City& city, const GameEvent& event) {
    RequireHarbor(city, event.Int64("buildingId"));
    PortData& port = *HarborOf(city);
    Require(port.harborData != nullptr, "the harbor has no ship");
    return *port.harborData;
}

// Asks for nothing but the ports, which every reply carries.
void PullDataEvent(City& city, const GameEvent& event) {
    RequireHarbor(city, event.Int64("buildingId"));
}

void LoadSlot(City& city, const GameEvent& event) {
    HarborShipData& ship = ShipOf(city, event);
    Require(IsLoading(ship, event.time), "the ship is not loading");
    Require(event.Amount("shipType") == 0, "that line is no line of the harbor's ship");
    const std::int64_t lineId = event.Int64("orderLineId");
    const auto line = std::ranges::find(ship.shipOrderLines, lineId, [](const auto& each) { return each->id; });
    Require(line != ship.shipOrderLines.end(), "the ship has no such line");
    ShipOrderLine& loaded = **line;
    Require(loaded.availableSlots > 0, "the line is full");
    Require(event.Text("product") == *loaded.productType, "the line asks for another good");
    const ResourceType good = ItemNamed(*loaded.productType);
    BuyShortfall(city, event, Goods{{good, loaded.productCount}});
    BuildingData& harbor = *HarborOf(city)->baseData;
    city.Perform(harbor, "OnHarborLoadSlot", {{"product", *loaded.productType}, {"count", loaded.productCount}});
    --loaded.availableSlots;
    if (PlayerRecord* self = MemberOf(ship, city.data().id))
        self->score = *self->score + loaded.productCount;
    Rank(ship, city.data().id);
    if (event.sandbox)
        ShareShip(*event.sandbox, city);
}

void ConfirmCancel(City& city, const GameEvent& event) {
    HarborShipData& ship = ShipOf(city, event);
    Require(*ship.isCancelled && event.time >= ship.arrivalTime, "the ship is not cancelled");
    PortData& port = *HarborOf(city);
    // The wait for the next enrolment starts now.
    port.harborData = {};
    port.nextHarborEnrollAt = decltype(port.nextHarborEnrollAt){};
}

// The player whose ship the reaction serves, with the ship if it is loading and the actor still sails on it.
struct Voyage {
    City city;
    HarborShipData* ship = nullptr;
};

std::optional<Voyage> VoyageOf(Deed& deed) {
    if (!deed.sandbox.players().Exists(deed.subject))
        return std::nullopt;
    Voyage voyage{deed.sandbox.OpenCity(deed.subject)};
    PortData* port = HarborOf(voyage.city);
    if (!port || !port->harborData)
        return std::nullopt;
    voyage.ship = port->harborData.get();
    return voyage;
}

// The next turn of a reaction, while the ship has yet to leave; a coming ship is waited for.
// With `writers`, only the two of the crew with the lowest ids write in the chat.
void PlanNextTurn(Deed& deed, HarborShipData& ship, std::string_view reaction, std::string_view pauses,
                  bool writers = false) {
    std::vector<std::int64_t> crew;
    for (const auto& member : Board(ship))
        if (OtherPlayers::IsOne(member->id))
            crew.push_back(member->id);
    std::ranges::sort(crew);
    if (writers && crew.size() > 2)
        crew.resize(2);
    if (crew.empty() || *ship.isCancelled)
        return;
    const int from = std::max(deed.time, ship.arrivalTime);
    const int pause = Cycle(deed.sandbox, Format("shortest{0}Pause", pauses)) +
                      deed.Pick(std::max(Cycle(deed.sandbox, Format("longest{0}Pause", pauses)) -
                                             Cycle(deed.sandbox, Format("shortest{0}Pause", pauses)),
                                         0) +
                                1);
    if (from + pause >= ship.deadline)
        return;
    deed.sandbox.otherPlayers().Plan(crew[deed.Pick(CountOf(crew))], reaction, from + pause, deed.subject);
}

// A member fills one slot of a line that has more than one free, so that the player always finds a place.
void LoadAsMember(Deed& deed) {
    auto voyage = VoyageOf(deed);
    if (!voyage)
        return;
    HarborShipData& ship = *voyage->ship;
    PlayerRecord* member = MemberOf(ship, deed.actor);
    if (member && IsLoading(ship, deed.time)) {
        std::vector<ShipOrderLine*> open;
        for (const auto& line : ship.shipOrderLines)
            if (line->availableSlots > 1)
                open.push_back(line.get());
        if (!open.empty()) {
            ShipOrderLine& line = *open[deed.Pick(CountOf(open))];
            --line.availableSlots;
            member->score = *member->score + line.productCount;
            Rank(ship, deed.subject);
            deed.sandbox.players().Save(voyage->city.data());
            ShareShip(deed.sandbox, voyage->city);
        }
    }
    PlanNextTurn(deed, ship, "harborLoad", "Load");
}

void WriteAsMember(Deed& deed) {
    auto voyage = VoyageOf(deed);
    if (!voyage)
        return;
    HarborShipData& ship = *voyage->ship;
    if (MemberOf(ship, deed.actor) && IsLoading(ship, deed.time)) {
        // A line of the ship's crew, in the member's own language, on the topic of the ship.
        const auto& lines = shipLines[LanguageOfPlayer(deed.sandbox, deed.actor)];
        deed.sandbox.Publish(ShipTopic(ship.id), ServerMessage(deed.sandbox, MemberRecord(deed.sandbox, deed.actor),
                                                               lines[deed.Pick(std::size(lines))]));
    }
    PlanNextTurn(deed, ship, "harborLine", "Line", true);
}

} // namespace

void FillHarbor(Sandbox& sandbox, City& city, int now) {
    PortData* port = HarborOf(city);
    if (!port || port->baseData->level < 1 || port->baseData->status != normal)
        return;
    FillCoopShip(sandbox, city, *port);
    if (!port->harborData) {
        if (!port->nextHarborEnrollAt.IsSet())
            port->nextHarborEnrollAt = now + Cycle(sandbox, "enrollWait");
        return;
    }
    HarborShipData& ship = *port->harborData;
    // Nobody else came: the ship does not sail.
    if (ship.members <= 1 && now >= ship.arrivalTime)
        ship.isCancelled = true;
}

void AddHarbor(Handlers& handlers) {
    handlers.requests["harbor/enroll"] = EnrollNow;
    handlers.requests["harbor/skipDelayAndEnroll"] = SkipAndEnroll;
    handlers.requests["harbor/pullData"] = PullData;
    handlers.requests["harbor/collectReward"] = CollectReward;
    handlers.events["OnHarborPullData"] = PullDataEvent;
    handlers.events["OnHarborLoadSlot"] = LoadSlot;
    handlers.events["OnHarborCancelConfirmed"] = ConfirmCancel;
    handlers.reactions["harborLoad"] = LoadAsMember;
    handlers.reactions["harborLine"] = WriteAsMember;
}

} // namespace marnavo::sandbox
