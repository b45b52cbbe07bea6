/*
 * Builds the next set of offers for a trade center. GetNewOffers fixes the times, lets
 * DrawOutcomes pick goods and amounts, and gives each pick a price and a random trader's name.
 * Amounts, ratios and the number of offers are read from the trade center's variables on each run,
 * so this code holds no balance figures apart from the rounding of prices.
 */
#include "map/buildings/OfferFactory.h"

#include "base/Random.h"
#include "core/AppController.h"
#include "core/time/TimeManagerCore.h"
#include "map/buildings/TradeCenter.h"
#include "model/AssetsData.h"
#include "rules/ScriptEngine.h"

namespace marnavo {
namespace {

using Products = std::vector<std::shared_ptr<Product>>;

// The rules variables of one stretch of the goods, which are sorted by unlock level.
struct Tier {
    const char* offers;
    const char* minRatio;
    const char* maxRatio;
    const char* minCount;
    const char* maxCount;
};

// The order of the rows is the order of the offers drawn from them; the materials come after all
// three.
constexpr Tier tiers[] = {
    {"numExpertOffers", "minExpertsRatio", "maxExpertsRatio", "minNumExperts", "maxNumExperts"},
    {"numMediumOffers", "minMediumsRatio", "maxMediumsRatio", "minNumMediums", "maxNumMediums"},
    {"numPrimaryOffers", "minPrimariesRatio", "maxPrimariesRatio", "minNumPrimaries", "maxNumPrimaries"},
};

// The sort matters to DrawOutcomes, which turns ratios into positions in this list. Being stable,
// it keeps products of equal unlock level in the order of GetAll.
Products Unlocked(bool (Product::*isWanted)() const) {
    Products products = Product::GetAll();
    std::erase_if(products, [&](const auto& product) { return !((*product).*isWanted)() || product->locked(); });
    std::ranges::stable_sort(products, {}, &Product::unlockLevel);
    return products;
}

std::string RandomTrader() {
    const AssetsData& assets = AppController::assetsData();
    const auto& names = AppController::isDorvanaVersion() ? assets.playersDorvana : assets.players;
    return names.empty() ? "" : names[Random::Range(0, CountOf(names))];
}

} // namespace

StorePacks OfferFactory::GetNewOffers(bool fastForward) const {
    StorePacks offers;
    offers.arrivalTime = ArrivalTime(fastForward);
    // Counted from the arrival, so a wait does not shorten the sale: arriving at 1300 with a
    // selling time of 600, the offers end at 1900.
    offers.deadline = offers.arrivalTime + tradeCenter.sellingCoolDown();
    for (const Outcome& outcome : DrawOutcomes())
        offers.push_back(std::make_shared<StorePack>(RandomTrader(), StorePack::Type::exchange, "bundle",
                                                     PriceOf(outcome), Outcomes{outcome}));
    // This last row stands for the building's next level.
    if (tradeCenter.level() < Number("maxLevel"))
        offers.push_back(std::make_shared<StorePack>("", StorePack::Type::purchase, "bundle",
                                                     Requirement(ResourceType::none, tradeCenter.level() + 1),
                                                     Outcomes()));
    return offers;
}

Outcomes OfferFactory::DrawOutcomes() const {
    Outcomes outcomes;
    const auto draw = [&](const Products& products, int from, int to, const char* minCount, const char* maxCount) {
        if (products.empty())
            return;
        // The clamp keeps a position at or past the end inside the list: with 10 products, 10
        // becomes 9. The same product may be drawn more than once.
        const int index = std::clamp(Random::Range(from, to), 0, CountOf(products) - 1);
        outcomes.emplace_back(Requirement(products[index], Random::Range(Number(minCount), Number(maxCount))));
    };

    const Products goods = Unlocked(&Product::isProduct);
    // Turns a ratio into a position among the unlocked goods: 0.5 of 8 goods is 4.
    const auto place = [&](const char* ratio) {
        return Truncate(tradeCenter.GetVariable(ratio).AsFloat() * static_cast<float>(goods.size()));
    };
    for (const Tier& tier : tiers)
        for (int left = Number(tier.offers); left > 0; --left)
            draw(goods, place(tier.minRatio), place(tier.maxRatio), tier.minCount, tier.maxCount);

    const Products materials = Unlocked(&Product::isRandomItem);
    // Materials fill what the tiers left open: with numOffers at 6 and 4 goods drawn, 2 follow. If
    // no goods are unlocked, they take all the places, and at zero or below the loop does not run.
    for (int left = Number("numOffers") - CountOf(outcomes); left > 0; --left)
        draw(materials, 0, CountOf(materials), "minNumRears", "maxNumRears");
    return outcomes;
}

Requirement OfferFactory::PriceOf(const Outcome& outcome) const {
    const auto rules = ScriptEngine::instance();
    if (outcome.product->isRandomItem()) {
        const Variant gems = rules->EvaluateFormula("pearl_missing_resource",
                                                    {{"n", outcome.product->name}, {"c", outcome.count}, {"p", 0}});
        return {ResourceType::gem, Truncate(tradeCenter.GetVariable("systemBuyRatio").AsFloat() * gems.AsFloat())};
    }
    ExecutionContext context("tradeCenter");
    context.Arguments = {{"product_price", outcome.product->price()}, {"count", outcome.count}};
    // The integer division drops the last two digits, so 1275 becomes 1200.
    return {ResourceType::money, rules->GetVariable("@tradePrice", context).AsInt() / 100 * 100};
}

int OfferFactory::ArrivalTime(bool fastForward) const {
    const int now = TimeManagerCore::UtcNowTimestamp();
    const int wait = tradeCenter.waitingCoolDown();
    // This is still the old set, because the trade center replaces its packs only after
    // GetNewOffers has returned.
    const StorePacks& previous = tradeCenter.packs;
    // With a deadline of 1000 and a wait of 300, a call at 1300 brings the offers at once, while
    // one at 1299 sets their arrival to 1599.
    const bool hasWaited = previous.deadline > 0 && now - wait >= previous.deadline;
    return previous.empty() || fastForward || hasWaited ? now : now + wait;
}

int OfferFactory::Number(std::string_view variable) const {
    return tradeCenter.GetVariable(variable).AsInt();
}

} // namespace marnavo
