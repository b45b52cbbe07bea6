/*
 * Gathers the player's loads of the coop ship by line, turns them into one server event, and
 * passes newer port records to the reader. A load enters through
 * ShipLineLoadController_OnShipLineLoad, is added to lineLoadDataBuffer and takes its slot in the
 * reader at once. SendBufferedData empties the buffer when the slot limit, the inactivity watcher,
 * the background event or quitting calls for it. The answer then releases those loads in the
 * reader, and may take back experience for goods that the server returns. Records arrive from
 * cargo updates, event answers and the ship's data channel, and all end in the reader's
 * PortsUpdate.
 */
#include "map/harbor/CoopShip.h"

#include "base/Arithmetic.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/GameManager.h"
#include "core/net/ServerLink.h"
#include "core/time/InactivityWatcher.h"
#include "jshost/JsScript.h"
#include "map/buildings/Ports.h"
#include "map/harbor/PortDataReader.h"
#include "map/harbor/ShipLineLoadController.h"
#include "model/Player.h"
#include "net/thrift/EventRecords.h"
#include "net/thrift/HarborRecords.h"
#include "rules/ScriptEngine.h"

#include <nlohmann/json.hpp>

namespace marnavo {
namespace {

// The kind of a coop line, as its record and the batch name it.
constexpr int coopShipType = 3;
constexpr char coopShipTypeName[] = "coop";

} // namespace

std::string ShipSingleLineLoadBatchData::ToString() const {
    return Format("{0} x{1} ({2} gems)", ProductType, Count, GemsUsed);
}

CoopShip::CoopShip() {
    extraDeadlineSafeTime = 5;
}

CoopShip::~CoopShip() = default;

// The ship is a part of the port record that the reader holds, so this is null before Init has
// made the reader and whenever the current record has no coop ship.
std::shared_ptr<HarborShipData> CoopShip::shipData() const {
    const auto port = data();
    return port ? port->coopShipData : nullptr;
}

// Writes into the current record; with no record to hold it, the data is dropped.
void CoopShip::SetShipData(std::shared_ptr<HarborShipData> data) {
    if (const auto port = this->data())
        port->coopShipData = std::move(data);
}

void CoopShip::Init(std::shared_ptr<PortData> data) {
    try {
        // The reader comes before Ship::Init, because the base subscribes to its Update only if it
        // already exists. It gets a copy of the pointer, since the next line moves the original
        // away.
        dataReader = std::make_shared<CoopShipPortDataReader>(data);
        Ship::Init(std::move(data));
        ShipLineLoadController::OnShipLineLoad.Add(this, &CoopShip::ShipLineLoadController_OnShipLineLoad);
        OnShipPortDataReceived.Add(this, &CoopShip::ShipDataChatController_OnShipPortDataReceivedHandler);
        Harbor::CargoUpdated.Add(this, &CoopShip::Harbor_CargoUpdated);
        if (const auto link = ServerLink::instance())
            link->EventsReceived.AddIfAbsent(this, &CoopShip::NetworkManager_EventsReceived);
        // Before the clock is suspended, which would hold the batch back until the game comes back.
        if (const auto game = GameManager::instance())
            game->OnEnteringBackground.AddIfAbsent(this, &CoopShip::SendBufferedData);
        // A load before the bundle has answered, or after it failed to, waits with the defaults.
        coopLoadSlotInActivityMaxDuration = defaultInActivityMaxDuration;
        coopLoadSlotMaxBufferCount = defaultMaxBufferCount;
        // A watcher with the default pause is in place before the bundle is asked, so that loads
        // made meanwhile have a clock that sends them.
        MakeWatcher();
        ReadLimits();
    } catch (const std::exception& error) {
        Ulvlogger::LogErrorFormat("Error in CoopShip Init: {0}", error.what());
    }
}

// Replaces the default limits once the script bundle has answered. If either question fails, the
// watcher in place stays, with the pause that it was made with.
Task<> CoopShip::ReadLimits() {
    try {
        coopLoadSlotInActivityMaxDuration =
            (co_await JsScript::CoopController::CoopLoadSlotInActivityMaxDuration()).AsInt();
        coopLoadSlotMaxBufferCount = (co_await JsScript::CoopController::CoopLoadSlotMaxBufferCount()).AsInt();
        // The new watcher has seen no activity, so loads that already wait must be sent or must
        // start its pause below. With a new limit of 5, six buffered slots go now, while three
        // start the pause anew.
        MakeWatcher();
        // What gathered meanwhile goes as soon as the new limit says so.
        if (bufferedCount() >= coopLoadSlotMaxBufferCount)
            SendBufferedData();
        else if (!lineLoadDataBuffer.empty())
            loadShipInactivityWatcher->NotifyActivity();
    } catch (const std::exception& error) {
        Ulvlogger::LogErrorFormat("Error in CoopShip Init: {0}", error.what());
    }
}

// The pause is fixed when a watcher is made, so a changed duration needs a new one. A negative
// duration counts as 0 seconds. The callback may hold this because the ship owns the watcher.
void CoopShip::MakeWatcher() {
    loadShipInactivityWatcher = std::make_unique<InactivityWatcher>(
        Seconds(static_cast<double>(std::max(coopLoadSlotInActivityMaxDuration, 0))), [this] { SendBufferedData(); });
}

// The first and third of these events are static and outlive the ship, so its handlers have to be
// taken off here; the base does the same for the reader's Update.
void CoopShip::OnDestroyed() {
    ShipLineLoadController::OnShipLineLoad.RemoveAll(this);
    OnShipPortDataReceived.RemoveAll(this);
    Harbor::CargoUpdated.RemoveAll(this);
    Ship::OnDestroyed();
}

// Counts slots and not lines: three loads of one line and two of another give 5, though the buffer
// has two entries.
int CoopShip::bufferedCount() const {
    int count = 0;
    for (const auto& [line, loads] : lineLoadDataBuffer)
        count += loads.Count;
    return count;
}

void CoopShip::ShipLineLoadController_OnShipLineLoad(const ShipLineLoadData& load,
                                                     const std::function<void()>& callback) {
    try {
        const std::shared_ptr<ShipOrderLine>& line = load.Sender;
        // The same event also tells of the harbor ship's loads, which HarborShip handles itself.
        if (!line || line->shipType != coopShipType)
            return;
        const auto ship = shipData();
        // Lines are compared by id, since a newer record brings new line objects for the same
        // ship. A load of a line that the current ship lacks is left out before its callback or
        // its count is kept.
        if (!ship || std::ranges::none_of(ship->shipOrderLines, [&](const auto& each) { return each->id == line->id; }))
            return;
        if (callback)
            loadCallbacks.push_back(callback);
        // Told before the limit is checked: if this load fills the buffer, the send stops the
        // watcher again, and no pause is left running for an empty buffer.
        if (loadShipInactivityWatcher)
            loadShipInactivityWatcher->NotifyActivity();
        const std::string key = marnavo::ToString(line->id);
        // A further load of the same line adds to its entry: one without gems and one for 4 gems
        // give Count 2 and GemsUsed 4.
        if (ShipSingleLineLoadBatchData* held = lineLoadDataBuffer.Find(key)) {
            ++held->Count;
            held->GemsUsed += load.GemsUsed;
        } else {
            lineLoadDataBuffer.Set(key, {.ProductType = *line->productType, .Count = 1, .GemsUsed = load.GemsUsed});
        }
        // The limit is for all lines together: with 8, five slots of one line and three of another
        // are sent at the eighth load.
        if (bufferedCount() >= coopLoadSlotMaxBufferCount)
            SendBufferedData();
        // Takes the slot in the local record whether or not the load has been sent, and marks it
        // as unanswered until the batch's answer releases it.
        dataReader->ShipLineLoad(line.get());
    } catch (const std::exception& error) {
        Ulvlogger::LogErrorFormat("Error in CoopShip ShipLineLoadController_OnShipLineLoad: {0}", error.what());
    }
}

// Several triggers can come close together; the first one empties the buffer and the others return
// here.
void CoopShip::SendBufferedData() {
    if (lineLoadDataBuffer.empty())
        return;
    try {
        std::vector<std::string> entries;
        for (const auto& [line, loads] : lineLoadDataBuffer)
            entries.push_back(loads.ToString());
        // The count in this message is of lines; the slots stand in each entry's text.
        Ulvlogger::Log("Sending ship buffer data with count: " + marnavo::ToString(lineLoadDataBuffer.size()) +
                       " ,with data: " + Join(entries, ","));
        nlohmann::ordered_json batch = nlohmann::ordered_json::array();
        std::vector<std::int64_t> lines;
        for (const auto& [line, loads] : lineLoadDataBuffer) {
            // nlohmann reads this list of name and value pairs as one object. The numbers go as
            // text, and "cgem" is the player's balance at the time of sending, not at the time of
            // the load.
            batch.push_back({{"orderLineId", line},
                             {"gems", marnavo::ToString(loads.GemsUsed)},
                             {"cgem", marnavo::ToString(_player()->pearl())},
                             {"shipType", coopShipTypeName},
                             {"product", loads.ProductType},
                             {"amount", marnavo::ToString(loads.Count)}});
            for (int slot = 0; slot < loads.Count; ++slot)
                lines.push_back(std::stoll(line));
            if (std::ranges::find(sentProducts, loads.ProductType) == sentProducts.end())
                sentProducts.push_back(loads.ProductType);
        }
        // The callbacks move into the event, so a load that comes after this send starts a list of
        // its own.
        auto sent = [callbacks = std::move(loadCallbacks)] {
            for (const auto& callback : callbacks)
                callback();
        };
        // A moved-from vector has no specified content; clearing it makes it surely empty.
        loadCallbacks.clear();
        // Once the server has applied the loads, its records count them.
        auto answered = [reader = dataReader, lines] {
            // The reader is shared and the ids are copied, so the answer can still release the
            // loads when the ship is gone.
            for (const std::int64_t line : lines)
                reader->LoadAnswered(line);
        };
        lineLoadDataBuffer.clear();
        if (loadShipInactivityWatcher)
            loadShipInactivityWatcher->Stop();
        if (const auto link = ServerLink::instance())
            link->AddEvent("OnCoopBatchedLoadSlot", {{"data", batch.dump(2)}, {"buildingId", BuildingId()}}, true,
                           std::move(sent), std::move(answered));
    } catch (const std::exception& error) {
        Ulvlogger::LogErrorFormat("Error in CoopShip SendBufferedData for load slot: {0}", error.what());
    }
}

void CoopShip::Harbor_CargoUpdated(const std::shared_ptr<CargoData>& cargo) {
    if (cargo && cargo->success)
        PortsUpdated(cargo->ports);
}

// The answer to a batch of events carries the ports as the server has them after it.
void CoopShip::NetworkManager_EventsReceived(const NetEvent::NetworkReceivedEventArgs& args) {
    if (!args.data)
        return;
    // The two parts of an answer are optional and independent of each other, so each is tested by
    // itself.
    if (args.data->unusedRequirements.IsSet())
        TakeBackHeldBackExperience(*args.data->unusedRequirements);
    if (args.data->ports.IsSet())
        PortsUpdated(args.data->ports);
}

// The goods of slots that others filled before the batch arrived come back with its answer, and the storage gives
// them back. The experience that their presses earned here goes with them: the server paid none for those slots. The
// ship that they were meant for may have sailed full meanwhile, so the goods are known by what was sent.
void CoopShip::TakeBackHeldBackExperience(const OrderedMap<std::int32_t, std::int32_t>& handedBack) {
    const Ref<Harbor> building = harbor();
    if (!building)
        return;
    // The experience per slot is evaluated with the harbor as its context, which is why nothing
    // can be taken back without the building.
    const int slotXp = _scriptEngine()->GetVariable("@slotXp", ExecutionContext("harbor", building.get())).AsInt();
    int xp = 0;
    // The answer names goods by number and sentProducts by name, hence the conversion. With 5
    // experience per slot, two returned slots of a sent product and one of another that was never
    // sent give 10.
    for (const auto& [type, count] : handedBack)
        if (std::ranges::find(sentProducts, EnumName(static_cast<ResourceType>(type))) != sentProducts.end())
            xp = WrappingAdd(xp, WrappingMultiply(slotXp, count));
    if (xp == 0)
        return;
    // The sum is negated, so 10 is added as -10.
    _player()->AddXP(WrappingSubtract(0, xp));
    _player()->UpdateGUI(ResourceType::xp);
}

// Looks through the whole list before the reader gets anything, so that with two coop ships
// neither is applied. Without one the current record stays.
void CoopShip::PortsUpdated(const std::vector<std::shared_ptr<PortData>>& ports) {
    if (!dataReader)
        return;
    std::shared_ptr<PortData> found;
    for (const auto& port : ports) {
        if (!port->coopShipData)
            continue;
        if (found) {
            Ulvlogger::LogError("More than one coop ship received on HarborPullData. Will ignore.");
            return;
        }
        found = port;
    }
    if (found)
        dataReader->PortsUpdate(found);
}

void CoopShip::ShipDataChatController_OnShipPortDataReceivedHandler(const ChatEvent::ShipDataArgs& args) {
    if (dataReader && args.portdata)
        dataReader->PortsUpdate(args.portdata);
}

void CoopShip::OnApplicationQuit() {
    SendBufferedData();
}

} // namespace marnavo
