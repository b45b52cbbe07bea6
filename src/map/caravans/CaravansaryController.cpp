/*
 * Joins two sources into the caravansary's lines: the building's parameter list, which says when
 * each line unlocks and how long it travels, and the server's port record, which brings the
 * orders. The two meet by line number, counted from 1 in list order. CreatePort makes this join at
 * the start and again for each record that fits the building, while a level-up changes the list in
 * place. Loads and rewards are booked on the player first and then reported to the server. Init
 * only stores the record, so it has to come before LateInit for the first lines to have their
 * orders.
 */
#include "map/caravans/CaravansaryController.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/net/ServerLink.h"
#include "core/training/Training.h"
#include "map/SceneManager.h"
#include "map/buildings/Ports.h"
#include "map/caravans/PortLine.h"
#include "model/Player.h"
#include "net/thrift/EventRecords.h"
#include "net/thrift/HarborRecords.h"

#include <nlohmann/json.hpp>

namespace marnavo {
namespace {

using LineParams = OrderedMap<std::string, double>;

// A missing parameter reads as 0, and a fraction is cut off, so 2.9 becomes 2. A line without
// "unlockLevel" is therefore open from the start.
int Whole(const LineParams& params, const std::string& name) {
    return static_cast<int>(params.GetOr(name, 0));
}

// Null means that the server has sent nothing for this number yet. NewLine accepts that and makes
// a line without orders.
std::shared_ptr<PortLineData> LineAt(const PortData* port, int position) {
    if (!port || !port->lines.IsSet())
        return nullptr;
    for (const auto& line : port->lines)
        if (line->position == position)
            return line;
    return nullptr;
}

// Keeps the list in the order of the line numbers.
void PutInPlace(std::vector<std::shared_ptr<PortLine>>& lines, std::shared_ptr<PortLine> line) {
    const auto same = std::ranges::find(lines, line->position, &PortLine::position);
    // The old line is disposed before it is replaced, because others may still share it and it
    // would go on answering events.
    if (same != lines.end()) {
        (*same)->Dispose();
        *same = std::move(line);
        return;
    }
    // If no line has a higher number, this is the end of the list and the new line is appended.
    const auto after = std::ranges::find_if(lines, [&](const auto& each) { return each->position > line->position; });
    lines.insert(after, std::move(line));
}

} // namespace

Ref<Caravansary> CaravansaryController::caravansaryBuilding() {
    const auto scene = SceneManager::instance();
    return scene ? scene->mapElements.Get<Caravansary>(MapElementType::caravansary) : nullptr;
}

std::vector<LineParams> CaravansaryController::GetLineParams(const std::string& json) {
    std::vector<LineParams> list;
    // With exceptions turned off, malformed text gives a discarded value, which is no array and so
    // ends in an empty list.
    const auto array = nlohmann::ordered_json::parse(json, nullptr, false);
    if (!array.is_array())
        return list;
    for (const auto& entry : array) {
        LineParams& params = list.emplace_back();
        if (!entry.is_object())
            continue;
        for (const auto& [name, value] : entry.items()) {
            const std::optional<double> number =
                value.is_number() ? std::optional(value.get<double>())
                                  : (value.is_string() ? ParseDouble(value.get<std::string>()) : std::nullopt);
            if (number)
                params.Set(name, *number);
        }
    }
    return list;
}

std::vector<LineParams> CaravansaryController::lineParams() const {
    const auto building = caravansaryBuilding();
    return building ? GetLineParams(building->lineParams()) : std::vector<LineParams>{};
}

void CaravansaryController::LateInit() {
    // The lines are built before the handlers are added, from whatever record Init has stored.
    CreatePort();
    Training::instance()->OnLevelupEnds.Add(this, &CaravansaryController::TrainingManager_OnLevelupEnds);
    ServerLink::instance()->EventsReceived.Add(this, &CaravansaryController::NetworkManager_EventsReceived);
    Harbor::CargoUpdated.Add(this, &CaravansaryController::Harbor_CargoUpdated);
}

void CaravansaryController::OnDestroyed() {
    for (const auto& line : lines)
        line->Dispose();
    lines.clear();
}

// With null data the constructor leaves the line's number unset, so callers that may pass null
// must set the position themselves.
std::shared_ptr<PortLine> CaravansaryController::NewLine(std::shared_ptr<PortLineData> data, const LineParams& params) {
    return std::make_shared<PortLine>(std::move(data), caravansaryBuilding().get(), Whole(params, "arrivalTime"),
                                      Whole(params, "unlockLevel"));
}

// An empty record carries the number, so the constructor sets the position here and the line has
// no wagons.
std::shared_ptr<PortLine> CaravansaryController::LockedLine(int position, const LineParams& params) {
    return NewLine(std::make_shared<PortLineData>(0, position, std::vector<std::shared_ptr<OrderData>>{}, 0), params);
}

void CaravansaryController::CreatePort() {
    const int level = _player()->level();
    std::vector<std::shared_ptr<PortLine>> made;
    bool added = false;
    int position = 0;
    for (const LineParams& params : lineParams()) {
        ++position;
        const auto data = LineAt(portData.get(), position);
        const auto kept = std::ranges::find(lines, position, &PortLine::position);
        if (kept != lines.end()) {
            // A line whose record is unchanged stays the same object, with its wagons and their
            // listeners. Null data never counts as the same, so a line without a record is built
            // anew.
            if ((*kept)->HasTheSameBaseData(data.get())) {
                made.push_back(*kept);
                continue;
            }
            (*kept)->Dispose();
        }
        if (level < Whole(params, "unlockLevel")) {
            made.push_back(LockedLine(position, params));
            break;
        }
        auto line = NewLine(data, params);
        // Its number, even before the server has sent its orders.
        line->position = position;
        made.push_back(std::move(line));
        added = true;
    }
    // The old list must last until here, since each pass of the loop looks in it for a line to
    // keep.
    lines = std::move(made);
    // A pass that only kept lines or made a locked one raises nothing.
    if (added)
        LinesUpdated.Raise(this);
}

// The lines that open at the new level take the places of their locked forms, and the next locked line follows them.
void CaravansaryController::TrainingManager_OnLevelupEnds() {
    const int level = _player()->level();
    bool added = false;
    int position = 0;
    for (const LineParams& params : lineParams()) {
        ++position;
        const int unlockLevel = Whole(params, "unlockLevel");
        if (level == unlockLevel) {
            auto line = NewLine(LineAt(portData.get(), position), params);
            line->position = position;
            PutInPlace(lines, std::move(line));
            added = true;
        } else if (level < unlockLevel && added) {
            PutInPlace(lines, LockedLine(position, params));
            break;
        }
    }
}

void CaravansaryController::NetworkManager_EventsReceived(const NetEvent::NetworkReceivedEventArgs& args) {
    if (args.data && args.data->ports.IsSet())
        PortsUpdated(args.data->ports);
}

void CaravansaryController::Harbor_CargoUpdated(const std::shared_ptr<CargoData>& cargo) {
    if (cargo && cargo->success)
        PortsUpdated(cargo->ports);
}

void CaravansaryController::PortsUpdated(const std::vector<std::shared_ptr<PortData>>& ports) {
    const auto building = caravansaryBuilding();
    for (const auto& port : ports) {
        if (building && port->baseData->id2.IsSet() && *port->baseData->id2 == building->id) {
            // The record is stored first because CreatePort reads the orders from it.
            portData = port;
            CreatePort();
        }
    }
}

// The order is only read here; its state does not change. SetXp takes the new total, so the gain
// is added to the present value.
void CaravansaryController::LoadCargo(PortOrder& order, StringMap parameters, int time) {
    constexpr auto reason = Player::Reason::OnLoadCargo;
    Player& player = *_player();
    player.RemoveResource(order.requirement, reason, "");
    player.AddMoney(order.money, reason, "");
    player.SetXp(player.xp() + order.xp);
    ServerLink::instance()->AddEventAt(time, "OnLoadCargo", std::move(parameters), true);
}

void CaravansaryController::CollectCargoRewards(PortOrder& order) {
    for (const Requirement& reward : order.rewards)
        _player()->AddResource(reward, Player::Reason::RewardCollect, "cargo");
    StringMap parameters{{"buildingId", ToString(caravansaryBuilding() ? caravansaryBuilding()->id : 0)},
                         {"lineIndex", ToString(order.owner ? order.owner->position : 0)},
                         {"wagonIndex", ToString(order.index)}};
    // Emptied once they are paid out, so that the same rewards cannot be added to the player
    // twice. The order's state is not touched.
    order.rewards.clear();
    ServerLink::instance()->AddEvent("OnCargoRewardCollect", std::move(parameters));
}

namespace {

template <class Test>
bool AnyWagonHere(const std::vector<std::shared_ptr<PortLine>>& lines, Test test) {
    if (AppController::MAP_VISIT())
        return false;
    const int level = Player::instance()->level();
    return std::ranges::any_of(lines, [&](const auto& line) {
        // The level test drops the locked line at the end of the list, and the second test drops
        // caravans that are still on their way.
        return line->unlockLevel <= level && !line->waiting() &&
               std::ranges::any_of(line->orders, [&](const auto& order) { return test(*order); });
    });
}

} // namespace

bool CaravansaryController::HasFeasibleOrder() const {
    return AnyWagonHere(lines, [](const PortOrder& order) { return order.feasible(); });
}

bool CaravansaryController::HasReward() const {
    return AnyWagonHere(lines, [](const PortOrder& order) { return order.state() == PortOrder::State::hasReward; });
}

bool CaravansaryController::IsOpened() const {
    const auto building = caravansaryBuilding();
    return building && building->state() == BuildingState::normal && building->level() == 1;
}

} // namespace marnavo
