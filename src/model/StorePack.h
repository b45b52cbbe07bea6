#pragma once

#include "model/Requirements.h"

namespace marnavo {

class JsValue;
struct OfferData;

// Something to be had for a price: a pack of the shop, or an offer of the trade center.
class StorePack {
public:
    MARNAVO_NESTED_ENUM(Type, purchase, exchange, offer);
    MARNAVO_NESTED_ENUM(PurchasePackType, none, gem, bundle, specialOffer, piggyBank, seasonPass);
    static constexpr char collectedKey[] = "collected";

    // A product of the shop. For an offer, the buyer's name until it is sold.
    std::string key;
    Type type = Type::purchase;
    PurchasePackType purchaseType = PurchasePackType::none;
    std::string icon;
    std::string url;
    Requirement cost{ResourceType::none, 0};
    std::string displayCost = "0";
    Outcomes outcomes;
    // The price before a discount, and the shop's key of that product.
    std::optional<Requirement> originalCost;
    std::string originalCostKey;
    float discount = 0;
    bool visible = true;

    StorePack(std::string key, Type type, std::string icon, Requirement cost, Outcomes outcomes);
    // From the rules script, from the bundle and from the backup. They throw when a field is missing or mistyped.
    explicit StorePack(const VariantMap& pack);
    explicit StorePack(const JsValue& pack);
    explicit StorePack(const OfferData& offer);

    // The copy is visible.
    std::shared_ptr<StorePack> Deepclone() const;
    bool haveBonusOnOutcomes() const;
    static bool IsDollarBasedMakret();
};

class StorePacks : public std::vector<std::shared_ptr<StorePack>> {
public:
    // When the packs are on sale, in Unix seconds.
    int arrivalTime = 0;
    int deadline = 0;

    StorePacks() = default;
    explicit StorePacks(const VariantMap& packs);
    explicit StorePacks(const JsValue& packs);

    // The shop's packs never run out, and don't count.
    bool allSold() const;

    // The trade center's offers outlast a restart in the preferences. A broken backup gives an empty list.
    void BackupOfferData() const;
    static StorePacks RestoreOfferData();
};

} // namespace marnavo
