/*
 * Builds packs from the rules script, from the bundle's values and from saved offers, and carries
 * the trade center's offers through the preferences. The backup borrows OfferData's fields: a
 * pack's type travels as the owner's id and its key as the acceptor, and the constructor from
 * OfferData reads them back from there. Icon, url, purchase type, discount, old price and bonuses
 * are not saved, so a restored pack has the defaults for them.
 */
#include "model/StorePack.h"

#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/UserPrefs.h"
#include "jshost/JsValue.h"
#include "net/thrift/EconomyRecords.h"

namespace marnavo {
namespace {

constexpr auto backupKey = UserPrefs::prefKey::system_offers;

template <class Kind>
Kind Named(const std::string& name) {
    return EnumNamed<Kind>(name, "kind of pack");
}

// The entry of a cost that holds its amount.
std::string GetProperValueString(const std::string& item) {
    // An unknown name is only logged here. "free" is let through because it is a valid price but
    // no ResourceType.
    if (item != "free" && !ParseEnum<ResourceType>(item))
        Ulvlogger::LogFormat("There is no item named '{0}'", item);
    // Only the item "currency" has a dollar amount of its own; other items use "value" in either
    // market.
    return item == "currency" && StorePack::IsDollarBasedMakret() ? "valueUSD" : "value";
}

Requirement ToRequirement(const JsValue& entry) {
    // Two ints choose the constructor that takes a type's number. The bundle gives numbers where
    // the script gives names.
    return {entry.Get("type").AsInt(), entry.Get("value").AsInt()};
}

std::string TextOrEmpty(const JsValue& value) {
    return value.IsUndefined() || value.IsNull() ? "" : value.AsString();
}

std::shared_ptr<OfferData> ToOffer(const StorePack& pack) {
    // Keyed by type, so a pack to be saved may hold each type once only.
    OrderedMap<int, int> products;
    for (const Outcome& outcome : pack.outcomes)
        products.Add(static_cast<int>(outcome.type()), outcome.count);
    const auto cost = std::make_shared<KeyValue>(pack.cost.product->name, pack.cost.count);
    // The sold state is derived from the key, and the constructor from OfferData turns it back
    // into that key.
    const auto offer = std::make_shared<OfferData>(0, products, cost, 0, false, pack.key == StorePack::collectedKey);
    offer->ownerId = static_cast<int>(pack.type);
    offer->acceptor = pack.key;
    return offer;
}

} // namespace

StorePack::StorePack(std::string key, Type type, std::string icon, Requirement cost, Outcomes outcomes)
    : key(std::move(key)), type(type), icon(std::move(icon)), cost(std::move(cost)), outcomes(std::move(outcomes)) {}

StorePack::StorePack(const VariantMap& pack)
    : key(pack.at("key").AsString()),
      type(Named<Type>(pack.at("type").AsString())),
      purchaseType(Named<PurchasePackType>(pack.at("purchaseType").AsString())),
      icon(pack.at("icon").AsString()),
      url(pack.GetOr("url", "").AsString()),
      outcomes(Requirements(pack.at("outcome").AsMap())),
      discount(pack.GetOr("discount", 0).AsFloat()) {
    // The cost is set in the body because the field that holds its amount depends on the item's
    // name, which has to be read first.
    const VariantMap& price = pack.at("cost").AsMap();
    const std::string item = price.at("name").AsString();
    const Variant& amount = price.at(GetProperValueString(item));
    cost = {item, amount.AsInt()};
    displayCost = amount.AsString();
    if (const Variant* old = pack.Find("oldcost")) {
        // Built in place, since the constructor from a map is explicit and a plain assignment
        // would not compile.
        originalCost.emplace(old->AsMap());
        originalCostKey = old->AsMap().GetOr("key", "").AsString();
    }
}

StorePack::StorePack(const JsValue& pack)
    : key(pack.Get("key").AsString()),
      type(Named<Type>(pack.Get("type").AsString())),
      purchaseType(Named<PurchasePackType>(pack.Get("purchaseType").AsString())),
      icon(pack.Get("icon").AsString()),
      url(TextOrEmpty(pack.Get("url"))),
      cost(ToRequirement(pack.Get("cost"))),
      displayCost(Format("{0:#,0}", pack.Get("cost").Get("value").AsDouble())) {
    for (const JsValue& outcome : pack.Get("outcome").AsArray())
        outcomes.emplace_back(ToRequirement(outcome));
    if (const JsValue old = pack.Get("oldcost"); !old.IsUndefined() && !old.IsNull()) {
        originalCost = ToRequirement(old);
        originalCostKey = TextOrEmpty(old.Get("key"));
    }
    // When these are absent, the header's defaults stand: no discount, and visible.
    if (const JsValue share = pack.Get("discount"); !share.IsUndefined())
        discount = share.AsFloat();
    if (const JsValue shown = pack.Get("visible"); !shown.IsUndefined())
        visible = shown.AsBoolean();
}

StorePack::StorePack(const OfferData& offer)
    : StorePack(offer.collected ? collectedKey : *offer.acceptor, static_cast<Type>(*offer.ownerId), "",
                {*offer.cost->key, offer.cost->value}, Outcomes(Requirements(*offer.products))) {}

std::shared_ptr<StorePack> StorePack::Deepclone() const {
    // The copy has its own counts and outcomes but shares the Product objects with the original.
    const auto copy = std::make_shared<StorePack>(*this);
    copy->visible = true;
    return copy;
}

bool StorePack::haveBonusOnOutcomes() const {
    return std::ranges::any_of(outcomes, [](const Outcome& outcome) { return outcome.bonus > 0; });
}

bool StorePack::IsDollarBasedMakret() {
    return AppController::isGlobalMarket();
}

StorePacks::StorePacks(const VariantMap& packs) {
    for (const auto& [position, pack] : packs)
        push_back(std::make_shared<StorePack>(pack.AsMap()));
}

StorePacks::StorePacks(const JsValue& packs) {
    for (const JsValue& pack : packs.AsArray())
        push_back(std::make_shared<StorePack>(pack));
}

bool StorePacks::allSold() const {
    // Exchanges count as well as offers: each must bear the collected key. A list with one shop
    // pack and one collected offer is all sold, and so is an empty list.
    return std::ranges::all_of(*this, [](const auto& pack) {
        return pack->key == StorePack::collectedKey || pack->type == StorePack::Type::purchase;
    });
}

void StorePacks::BackupOfferData() const {
    std::vector<std::shared_ptr<OfferData>> offers;
    for (const auto& pack : *this)
        offers.push_back(ToOffer(*pack));
    // Replaces the backup saved before; the sale times go with the offers.
    UserPrefs::SetString(backupKey, OfferDataList(offers, arrivalTime, deadline).Write(Protocol::json));
}

// The handler covers the whole body, so a single offer that can't be read drops the entire list,
// not just itself. Without a backup the list is empty too, with both times 0, but nothing is
// logged.
StorePacks StorePacks::RestoreOfferData() try {
    StorePacks packs;
    if (!UserPrefs::HasKey(backupKey))
        return packs;
    const auto backup = Decode<OfferDataList>(UserPrefs::GetString(backupKey), Protocol::json);
    packs.arrivalTime = backup->arrivalTime;
    packs.deadline = backup->deadline;
    for (const auto& offer : backup->offers)
        packs.push_back(std::make_shared<StorePack>(*offer));
    return packs;
} catch (const std::exception& failure) {
    Ulvlogger::LogWarning(failure.what());
    return {};
}

} // namespace marnavo
