/*
 * Writes the state of the running client as text lines, so that two summaries of the same state
 * can be compared as plain lists. SummariseCity passes one vector through the functions in
 * `parts`; each reads its own managers or controllers and appends lines, and the whole is sorted
 * at the end. Because sorting tears neighbouring lines apart, a line has to name its own subject
 * and cannot lean on the one before it. Several parts add nothing, or less, while their controller
 * or its data is absent.
 */
#include "tools/playtest/CitySummary.h"

#include "base/Format.h"
#include "jshost/JsScriptEngine.h"
#include "map/SceneManager.h"
#include "map/buildings/Factory2.h"
#include "map/buildings/Ports.h"
#include "map/caravans/CaravansaryController.h"
#include "map/caravans/PortLine.h"
#include "map/harbor/CoopShip.h"
#include "map/harbor/Ship.h"
#include "map/tiles/TileManager2.h"
#include "model/Order.h"
#include "model/Player.h"
#include "model/Producer.h"
#include "model/ProfileKeyValueManager.h"
#include "net/thrift/CoopRecords.h"
#include "net/thrift/HarborRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "progress/achievements/AchievementController.h"
#include "progress/piggybank/PiggyBankController.h"
#include "social/coop/Coop.h"
#include "social/coop/CoopManager.h"

#include <set>

namespace marnavo {
namespace {

// Each item brings its own leading space, so callers write "wants{1}" with no space before the
// placeholder. Two items read "wants A:3 B:2", and an empty list leaves just "wants".
std::string Summarise(const Requirements& items) {
    std::string text;
    for (const Requirement& item : items)
        text += Format(" {0}:{1}", item.type(), item.count);
    return text;
}

// Sorted, because which slot holds what is of no consequence.
std::string Summarise(const Factory2::Slots& slots) {
    // A multiset, since equal slots must all be counted: two free slots and one that holds a
    // product named bread give " bread free free". The product is looked at first, so a slot that
    // has one is named by it whatever its state, and a slot with neither a product nor the free
    // state reads "locked".
    std::multiset<std::string> contents;
    for (const auto& slot : slots)
        contents.insert(slot->product                             ? slot->product->name
                        : slot->state == FactorySlot::State::free ? "free"
                                                                  : "locked");
    std::string text;
    for (const std::string& content : contents)
        text += " " + content;
    return text;
}

std::string Summarise(Building& building) {
    const IntVector2 corner = TileManager2::instance()->GetCornerTile(building.position(), building.size());
    std::string text = Format("{0} at {1}, level {2}, {3}, look {4}", building.typeString, corner.ToString(),
                              building.level(), building.state(), building.variation);
    // The cast gives null for a building of another kind, whose line then ends with its look.
    if (const auto* factory = dynamic_cast<Factory2*>(&building))
        text +=
            Format(", making {0}, queue{1}, storage{2}", factory->producer() ? factory->producer()->name : "nothing",
                   Summarise(factory->productLine()), Summarise(factory->storage()));
    return text;
}

void SummarisePlayer(std::vector<std::string>& lines) {
    const Player& player = *Player::instance();
    lines.push_back(Format("level {0}, experience {1}, coins {2}, gems {3}, population {4}", player.level(),
                           player.xp(), player.money(), player.pearl(), player.population()));
}

void SummariseStock(std::vector<std::string>& lines) {
    const Player& player = *Player::instance();
    // One line for each key that the storage lists, so an item it doesn't list has no line at all,
    // which is different from a line with a count of 0.
    for (const ResourceType item : player.storage.allKeis())
        lines.push_back(Format("stock of {0}: {1}", item, player.storage.Count(item)));
}

void SummariseOrders(std::vector<std::string>& lines) {
    // The index tells apart two orders that otherwise want and pay the same. Every delivery state
    // but ready is written as "not yet".
    for (const auto& order : Player::instance()->currentOrders)
        lines.push_back(Format("order {0} wants{1} for {2} coins, {3} experience{4}, {5}", order->index,
                               Summarise(order->requirements), order->money, order->xp, Summarise(order->rewards),
                               order->orderDeliveryState() == OrderDeliveryState::ready ? "ready" : "not yet"));
}

void SummariseBuildings(std::vector<std::string>& lines) {
    // The map also holds elements that are not buildings. As gives null for those, and the null
    // check has to come before the state is read.
    for (const Ref<MapElement>& element : SceneManager::instance()->mapElements.all())
        if (Building* building = element.As<Building>(); building && building->state() != BuildingState::preview)
            lines.push_back(Summarise(*building));
}

// As the server's records give them: the wagons' walks to and fro are the screen's alone.
void SummariseCaravans(std::vector<std::string>& lines) {
    const auto caravans = CaravansaryController::instance();
    if (!caravans)
        return;
    for (const auto& line : caravans->lines) {
        const PortLineData* data = line->baseData.get();
        // A line without data is still listed, with 0 for both its id and its return, so its
        // position and unlock level stay in the summary.
        lines.push_back(Format("caravan line {0} from level {1}, id {2}, back at {3}", line->position,
                               line->unlockLevel, data ? data->id : 0, data ? data->arrivalTime : 0));
        // The line's position is repeated for each wagon, as the index alone would not say which
        // line the wagon belongs to once everything is sorted.
        for (const auto& order : line->orders)
            lines.push_back(Format("wagon {0} of line {1} wants {2}:{3} for {4} coins, {5} experience, brings{6}",
                                   order->index, line->position, order->requirement.type(), order->requirement.count,
                                   order->money, order->xp, Summarise(order->rewards)));
    }
}

void SummariseFriends(std::vector<std::string>& lines) {
    lines.push_back(Format("invitation code used: {0}, gifts sent today: {1}", Player::instance()->usedInvitationCode,
                           ProfileKeyValueManager::instance()->totalGiftsSent()));
}

// As the bundle reckons it from the profile that the server sent, and as the client follows it.
void SummarisePiggyBank(std::vector<std::string>& lines) {
    // Both views stand in one line: first the controller's state, then the bundle's object, turned
    // into JSON within the script so that it comes back as a single string. The script runs only
    // if the controller exists.
    if (const auto bank = PiggyBankController::instance())
        lines.push_back(Format("piggy bank {0}, {1}", bank->currentState(),
                               JsScriptEngine::ExecuteRawJsSync("JSON.stringify(PiggyBank.current())").AsString()));
}

// The ship as the player's own part of it stands: the other members go on loading meanwhile.
void SummariseHarbor(std::vector<std::string>& lines) {
    // The part is written in stages. Without a harbor ship there is nothing to say; with one, its
    // state is written even if the port's data is absent, and the enrolment time is then 0; the
    // remaining lines need the ship's own data.
    const auto harbor = Ship::harbor();
    if (!harbor || !harbor->harborShip)
        return;
    HarborShip& ship = *harbor->harborShip;
    const auto port = ship.data();
    lines.push_back(
        Format("harbor ship {0}, next enrolment at {1}", ship.GetCurrentState(), port ? *port->nextHarborEnrollAt : 0));
    const auto data = ship.shipData();
    if (!data)
        return;
    // Stays 0 if the player is not among the leader board's top players. The player's id is
    // narrowed to 32 bits for the comparison with the member's.
    int score = 0;
    for (const auto& member : data->leaderBoard->topPlayers)
        if (member->id == static_cast<std::int32_t>(Player::instance()->id()))
            score = member->score;
    lines.push_back(Format("ship {0} arrives at {1}, leaves at {2}, {3} members, player's score {4}", data->id,
                           data->arrivalTime, data->deadline, data->members, score));
    for (const auto& line : data->shipOrderLines)
        lines.push_back(Format("ship line {0} wants {1}:{2} in {3} slots", line->id, *line->productType,
                               line->productCount, line->totalSlots));
}

// The season taken part in, its currency, and what the server wrote of the pass: its purchase and the claims.
void SummariseSeasonPass(std::vector<std::string>& lines) {
    const auto& profile = *ProfileKeyValueManager::instance();
    lines.push_back(Format("season {0}, pass currency {1}", profile.seasonPassVersion(), profile.passCurrency()));
    // Settings are chosen by prefix and written with key and value as they stand, so a new key
    // under this prefix enters the summary with no change here.
    for (const auto& [key, value] : profile.Settings())
        if (key.starts_with("sandbox.seasonpass."))
            lines.push_back(Format("{0} = {1}", key, value));
}

// The event and the reward as the server keeps them, and the lines of the tribe's ship: the others go on loading
// meanwhile. The player's state is worked out again from these and the tribe's record.
void SummariseCoop(std::vector<std::string>& lines) {
    const auto manager = CoopManager::instance();
    if (!manager)
        return;
    Coop& coop = *manager->coop;
    // Written before the ship is looked for, so the event and the waiting reward are reported even
    // when there is no ship or its data is absent.
    lines.push_back(Format("coop event {0}, reward waiting {1}", coop.data->id, coop.HasUncollectedCoopReward()));
    const auto ship = CoopManager::coopShip();
    if (!ship || !ship->shipData())
        return;
    // No line describes this ship by itself, so its id goes into the line of each order.
    for (const auto& line : ship->shipData()->shipOrderLines)
        lines.push_back(Format("coop ship {0} line {1} wants {2}:{3} in {4} slots", ship->shipData()->id, line->id,
                               *line->productType, line->productCount, line->totalSlots));
}

// The steps collected, which the server counts and pays by.
void SummariseAchievements(std::vector<std::string>& lines) {
    // The type keeps the lines apart, since the collected count can be the same for many
    // achievements.
    if (const auto controller = AchievementController::instance())
        for (const auto& [type, data] : controller->achievementsDataList)
            lines.push_back(Format("achievement {0}: {1} collected", type, data->collectedRewards));
}

// A feature that keeps state on the server adds its part here.
constexpr CitySummaryPart parts[] = {SummarisePlayer,     SummariseStock,   SummariseOrders,      SummariseBuildings,
                                     SummariseCaravans,   SummariseFriends, SummarisePiggyBank,   SummariseHarbor,
                                     SummariseSeasonPass, SummariseCoop,    SummariseAchievements};

} // namespace

std::vector<std::string> SummariseCity() {
    std::vector<std::string> lines;
    for (const CitySummaryPart part : parts)
        part(lines);
    // Makes the result independent of the order of `parts` and of the containers they walk. The
    // order is that of text, not of numbers: "order 10" comes before "order 2".
    std::ranges::sort(lines);
    return lines;
}

} // namespace marnavo
