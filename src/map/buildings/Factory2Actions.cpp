// What the player does with a factory.

#include "map/buildings/Factory2.h"

#include "base/Ulvlogger.h"
#include "core/time/TimeManagerCore.h"
#include "map/buildings/StorageManager.h"
#include "model/Player.h"
#include "model/Producer.h"
#include "model/Requirements.h"
#include "net/NetworkManager.h"
#include "net/thrift/CityRecords.h"
#include "rules/ScriptEngine.h"
#include "shop/ads/AdsManager.h"
#include "ui/GUIUtils.h"
#include "ui/alerts/LogManager.h"
#include "ui/flying/GUIAnimator.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

using Status = FactoryProductState;
using Reason = Player::ResourceUpdateEvent;

constexpr Seconds flight = 1.5s;

void AlertOnTop(const std::string& key, Color color = {}) {
    LogManager::instance()->Alert(key, LogManager::Type::info, color, LogManager::AlertPosition::top);
}

// Tests without taking anything, so Produce can refuse before the first resource is spent. An
// empty list passes, and an exact match is enough.
bool AssertRequirements(Player& player, const Requirements& requirements) {
    return std::ranges::all_of(requirements, [&player](const Requirement& needed) {
        switch (needed.type()) {
        case ResourceType::gem: return player.pearl() >= needed.count;
        case ResourceType::money: return player.money() >= needed.count;
        default: return player.storage.Count(needed.type()) >= needed.count;
        }
    });
}

// Checks no balance itself, so call it only after AssertRequirements has passed.
void ConsumeRequirements(Player& player, const Requirements& requirements, const std::string& productName) {
    for (const Requirement& needed : requirements) {
        if (needed.type() == ResourceType::gem)
            player.AddPearl(-needed.count, Reason::OnCreateProductStarted, productName);
        else if (needed.type() == ResourceType::money)
            player.AddMoney(-needed.count, Reason::OnCreateProductStarted, productName);
        else
            player.storage.Reduce(needed.type(), needed.count);
    }
}

// The first parameters of every event about one queue.
StringMap QueueParameters(const std::string& product, std::int64_t queueId, std::int64_t buildingId) {
    return {{"product", product}, {"queueId", std::to_string(queueId)}, {"buildingId", std::to_string(buildingId)}};
}

} // namespace

bool Factory2::Select(bool holdSelect) {
    if (!Building::Select(holdSelect))
        return false;
    if (isStationary)
        return true;
    if (maxQueues() == 1)
        return SelectSingle();
    _navigator()->Push(ScreenType::factoryqueued, {.owner = this});
    return true;
}

bool Factory2::SelectSingle() {
    // Nothing opens while a product is being made; Select then returns false, though the building
    // stays selected.
    if (state() != State::normal || workingState() == Status::busy)
        return false;
    // With `single` set in the rules, the tap itself collects the ready product. If that fails,
    // for instance because the warehouse is full, no screen opens but the tap still counts as
    // handled.
    if (workingState() == Status::ready && GetVariable("single").AsBool() && !CollectFrom(0, position(), true))
        return true;
    _navigator()->Push(ScreenType::factorysingle, {.owner = this});
    return true;
}

// The checks come before anything is spent: a free queue, a product of this factory, then the
// resources. A shortage opens the popup and returns false. Accepting it calls this method again
// from the top, so the checks are repeated with the state of that moment.
bool Factory2::Produce(std::shared_ptr<Product> product, const PopupArgs* args) {
    const auto queue = GetFreeQueue();
    if (!queue) {
        AlertOnTop("factory_free_queue_not_found");
        return false;
    }
    if (!ExistsInFactoryProducts(*product)) {
        Ulvlogger::LogError("Producing wrong product! --> " + product->name);
        return false;
    }
    Player& player = *_player();
    if (player.money() < product->cost() || !AssertRequirements(player, *product->requirements())) {
        OfferRequirements(product);
        return false;
    }

    ConsumeRequirements(player, *product->requirements(), product->name);
    StringMap parameters = QueueParameters(product->name, queue->id, id);
    Payment::From(args).AddTo(parameters);
    // One timestamp serves the event and the record, so the product's place in the line agrees
    // with what the server is told.
    const int now = TimeManagerCore::UtcNowTimestamp();
    _networkManager()->AddEventAt(now, "OnCreateProductStarted", std::move(parameters));
    // The finish time of 0 is temporary: the refresh inside ChangeQueue sets the real one at once
    // if nothing is ahead in the line, otherwise a later refresh does when its turn comes.
    ChangeQueue(*queue, Status::wait, static_cast<int>(product->type), 0, now);
    return true;
}

// The product travels in the payload, because the accept handler has nothing else to tell it what
// to produce.
void Factory2::OfferRequirements(const std::shared_ptr<Product>& product) {
    const AnyMap bundle{{"overlayEnabled", true},
                        {"title", "gem_use_header"},
                        {"message", "gem_use_info"},
                        {"buttonText", "consume_gem_button"},
                        {"requirements", product->requirements()},
                        {"payload", AnyMap{{"product", product}}},
                        {"reasonDetails", product->name + "Produce"}};
    if (const auto popup = _popupManager()->Add<BaseConfirmPopup>(PopupType::buyRequirements, bundle))
        popup->OnAccept.Add(this, &Factory2::BuyRequirementsPopup_AcceptHandler);
}

void Factory2::BuyRequirementsPopup_AcceptHandler(const PopupArgs& args) {
    Produce(args.payload["product"].As<std::shared_ptr<Product>>(), &args);
}

void Factory2::FinishProduction(bool sendEvent) {
    if (!_producer) {
        Ulvlogger::LogError("Producer for factory " + node().name + " not found. ");
        return;
    }
    // Stopped but not yet released, since its name, id and gem price are still read below.
    _producer->Close();

    // The next product starts when the server ends this one, at its event.
    const int now = TimeManagerCore::UtcNowTimestamp();
    if (sendEvent) {
        ExecutionContext context = RulesContext("OnCreateProductFinished");
        context.Arguments["product"] = typeString;
        if (_scriptEngine()->FireEvent(context)) {
            StringMap parameters = QueueParameters(_producer->name, _producer->id, id);
            Payment{_producer->GetGemForFinish()}.AddTo(parameters);
            _networkManager()->AddEventAt(now, "OnCreateProductFinished", std::move(parameters));
        }
    }
    // Asked before the product is moved. Without a free slot it stays in the production spot and
    // holds up the line.
    if (!GetFreeStorage())
        StorageIsFull.Raise(this);
    if (maxQueues() == 1 && selected())
        Select(false);
    // Select or a listener may have refreshed the lists and left no producer. Otherwise the finish
    // time becomes now, which the refresh takes as ended, so the product goes to storage if there
    // is room.
    if (_producer)
        MoveProducerFinish(now);
}

bool Factory2::Collect(int storageIndex) {
    // The locked slot is in _storage but has no record. It has no product either, so this test
    // also keeps the index within data->storageLine.
    if (storageIndex < 0 || storageIndex >= CountOf(_storage) || !_storage[storageIndex]->product)
        return false;
    Player& player = *_player();
    // Equal is already full: at 50 of 50 it refuses, at 49 of 50 one more goes in.
    if (player.storageCurrentCapacity() >= _storageManager()->storageCapacity()) {
        AlertOnTop("warehouse_full", GUIUtils::GetColor(GUIUtils::Colors::availabledWhite));
        return false;
    }

    const auto product = _storage[storageIndex]->product;
    const auto record = data->storageLine[storageIndex];
    player.storage.Increase(product->type, 1);
    player.SetXp(WrappingAdd(player.xp(), product->xp()));
    _networkManager()->AddEvent("OnCollect", QueueParameters(product->name, record->id, id));
    // Freeing the slot refreshes the whole factory: a finished product held up in the line can
    // move in, and the next one starts.
    ChangeQueue(*record, Status::storageFree, 0, 0, FactorySlot::never);
    return true;
}

bool Factory2::CollectFrom(int storageIndex, Vec3 source, bool is3D) {
    // Collect rebuilds _storage, and a product held up in the line may take the same slot at once,
    // so this copy keeps the collected one for the animation.
    const Slots before = _storage;
    if (!Collect(storageIndex))
        return false;
    FactoryProduct& product = *before[storageIndex]->product;
    GUIAnimator::Achieve(product.type, 1, source, flight, 0s, is3D);
    GUIAnimator::Achieve(ResourceType::xp, product.xp(), source, flight, is3D ? 0.1s : 0s, is3D);
    return true;
}

void Factory2::IncreaseQueue() {
    OfferSlot(Line::queues);
}

void Factory2::IncreaseStorage() {
    OfferSlot(Line::storage);
}

// The first slot beyond those that the factory starts with is number 1.
void Factory2::OfferSlot(Line line) {
    const bool isQueue = line == Line::queues;
    const int owned = CountOf(isQueue ? data->productLine : data->storageLine);
    // With a limit of 2 and 2 queues owned this gives 2 - 2 + 1 = 1; after one purchase, 3 - 2 + 1
    // = 2. Queues and storage share the price formula but are counted apart.
    const int number = owned - GetVariable(isQueue ? "queueLimit" : "storageLimit").AsInt() + 1;
    const Variant price = _scriptEngine()->EvaluateFormula("queue_pearl_req", {{"u", unlockLevel()}, {"q", number}});

    const AnyMap bundle{{"gemCount", price.AsInt()},
                        {"message", isQueue ? "queue_add_message" : "storage_add_message"},
                        {"reasonEvent", Reason::OnUpgrade},
                        {"reasonDetails", isQueue ? "increaseQueue" : "increaseStorage"}};
    if (const auto popup = _popupManager()->Add<BaseConfirmPopup>(PopupType::consumeGem, bundle))
        popup->OnAccept.Add(this, [this, line](const PopupArgs& args) { SlotBought(line, args); });
}

// The popup has taken the gems.
void Factory2::SlotBought(Line line, const PopupArgs& args) {
    // AddSlot touches only the records, so the refresh must follow. It shows the new slot, and a
    // new storage slot may at once take a finished product that had no room.
    const std::int64_t slotId = AddSlot(line).id;
    RefreshLists();
    StringMap parameters{{"tempId", std::to_string(slotId)}};
    Payment{args.data.GetOr<int>()}.AddTo(parameters);
    Report(line == Line::queues ? "OnIncreaseQueue" : "OnIncreaseStorage", parameters);
}

void Factory2::ShowTimeSkipAds() {
    AdsManager& ads = *_adsManager();
    ads.disableNextTimeSkipVideoAdsTime();
    if (!ads.CanShowTimeSkipVideoAds())
        return;
    // The factory may be gone when the video ends, so the callback holds a Ref and tests it before
    // use.
    const auto watched = [self = Ref(this)](bool isCompleted) {
        if (self)
            Guarded([&] { self->TimeSkipAdsWatchedHandler(isCompleted); });
    };
    ads.ShowRewardVideo(watched, AdZone::timeSkipVideoAd);
}

void Factory2::TimeSkipAdsWatchedHandler(bool isCompleted) {
    // The product may have ended while the video played.
    if (!_producer) {
        Ulvlogger::LogError("Producer for factory " + node().name + " not found. ");
        return;
    }
    // Held because halving makes a new producer, while the event still has to name the product
    // whose video was watched.
    const auto watched = _producer;
    const int now = TimeManagerCore::UtcNowTimestamp();
    if (isCompleted)
        HalveRemainingTime(now);

    StringMap parameters = QueueParameters(watched->name, watched->id, id);
    // The price that is left after halving. With 1 to go, half is 0 and the product ends; if
    // storage has room, the producer is then gone or belongs to another queue, and 0 is sent.
    Payment{_producer && _producer->id == watched->id ? _producer->GetGemForFinish() : 0}.AddTo(parameters);
    parameters.Set("isVideoAdCompleted", isCompleted ? "true" : "false");
    _networkManager()->AddEventAt(now, "OnFactoryRewardedAdsViewed", std::move(parameters), /*instant=*/true, {},
                                  [] { _adsManager()->SetNextTimeSkipVideoAdsTime(); });
}

void Factory2::HalveRemainingTime(int now) {
    // Integer division drops the remainder: a finish at 1101 seen at 1000 gives 101 / 2 = 50, so
    // the new finish is 1050.
    const int half = (_producer->finishTime - now) / 2;
    const AnyMap bundle{
        {"title", "time_skip_ads_finished_title"}, {"message", "time_skip_ads_finished_message"}, {"time", half}};
    if (const auto popup = _popupManager()->Add(PopupType::timeSkipAdsWatched, bundle))
        popup->OnClosed.AddIfAbsent(this, &Factory2::TimeSkipPopup_ClosedHandler);
    MoveProducerFinish(now + half);
}

void Factory2::TimeSkipPopup_ClosedHandler(const PopupEvent::Args& args) {
    args.popup->OnClosed.Remove(this, &Factory2::TimeSkipPopup_ClosedHandler);
    _navigator()->Push(ScreenType::factoryqueued, {.owner = this});
}

} // namespace marnavo
