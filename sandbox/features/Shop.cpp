// The shop's side of the store: the prices that the store shows, and the purchases that it reports, each granted once
// by its order id. What a pack holds, when it is discounted and whether it may be bought come from shopPacks.table
// and the sandbox's clock, as the bundle reckons them for the client.

#include "base/Format.h"
#include "base/Strings.h"
#include "net/thrift/ServiceRecords.h"
#include "rules/ScriptError.h"
#include "sandbox/features/Features.h"

namespace marnavo::sandbox {
namespace {

constexpr char packModel[] = "storePack";
constexpr char saleSuffix[] = "_sale";
constexpr int day = 86400;

struct Sku {
    std::string pack;
    bool discounted = false;
};

Sku ParseSku(const std::string& sku) {
    if (sku.ends_with(saleSuffix))
        return {sku.substr(0, sku.size() - std::string_view(saleSuffix).size()), true};
    return {sku};
}

// An empty cell of the table gives the empty text.
std::string Text(City& city, const std::string& pack, std::string_view name) {
    try {
        return city.Attribute(pack, name).AsString();
    } catch (const ScriptError&) {
        return "";
    }
}

bool IsPack(City& city, const std::string& name) {
    return !name.empty() && city.IsA(name, packModel);
}

bool InSale(City& city, int now) {
    const int start = city.Attribute("dailySale", "start").AsInt();
    const int length = city.Attribute("dailySale", "length").AsInt();
    const int opening = now - now % day + start;
    return opening <= now && now < opening + length;
}

// Whether the pack is sold under its discounted key now, and not under its own: a special offer and the piggy bank
// always, the others during the daily sale.
bool Discounted(City& city, const std::string& pack, int now) {
    if (city.Attribute(pack, "saleDiscount").AsDouble() <= 0)
        return false;
    return Text(city, pack, "section") == "offers" || Text(city, pack, "purchaseType") == "piggyBank" ||
           InSale(city, now);
}

std::string OfferSeenKey(const std::string& pack) {
    return Format("specialoffer.{0}.seen", pack);
}

std::string OfferBoughtKey(const std::string& pack) {
    return Format("sandbox.specialoffer.{0}", pack);
}

// The client tells when the player first saw the offer; the first time that it told is kept here, so that telling a
// later one does not lengthen the offer.
std::string OfferFirstSeenKey(const std::string& pack) {
    return Format("sandbox.specialoffer.{0}.seen", pack);
}

int FirstSeen(City& city, const std::string& pack, int now) {
    if (const auto kept = ParseInt(city.profile().GetOr(OfferFirstSeenKey(pack))))
        return *kept;
    const int told = ParseInt(city.profile().GetOr(OfferSeenKey(pack))).value_or(0);
    if (told <= 0 || told > now)
        return 0;
    city.profile().Set(OfferFirstSeenKey(pack), ToString(told));
    return told;
}

std::string OrderKey(const std::string& orderId) {
    return "sandbox.order." + orderId;
}

void RequireBuyable(City& city, const std::string& pack, const Sku& sku, int now) {
    Require(Text(city, pack, "type") == "purchase", "that pack is not sold for money");
    const std::string kind = Text(city, pack, "purchaseType");
    Require(kind != "piggyBank" || PiggyBankForSale(city, now), "the piggy bank is still filling");
    if (kind == "seasonPass")
        RequireSeasonPassBuyable(city, now);
    Require(city.data().level >= city.Attribute(pack, "level").AsInt(), "that pack is not sold at this level");
    Require(sku.discounted == Discounted(city, pack, now), "that price does not hold now");
    if (Text(city, pack, "section") == "offers") {
        Require(city.profile().GetOr(OfferBoughtKey(pack)).empty(), "that offer has been bought");
        const int seen = FirstSeen(city, pack, now);
        const int until = seen + city.Attribute(pack, "hours").AsInt() * 3600;
        Require(seen > 0 && now < until, "that offer is not open");
    }
}

void Grant(City& city, const std::string& pack, int now) {
    if (Text(city, pack, "purchaseType") == "piggyBank")
        return BreakPiggyBank(city, now);
    if (Text(city, pack, "purchaseType") == "seasonPass")
        GrantSeasonPass(city, now);
    for (const auto& [item, count] : ToGoods(city.Attribute(pack, "outcome")))
        if (item != ResourceType::seasonPassBundle)
            city.Add(item, count);
    if (Text(city, pack, "section") == "offers")
        city.profile().Set(OfferBoughtKey(pack), "bought");
}

// "sku<tab>price" a line, for each product that the store sells.
Response ListPrices(Call& call) {
    City& city = call.city();
    std::string list;
    for (const std::string& sku : Split(call.form().Text("skus"), " ")) {
        const Sku parsed = ParseSku(sku);
        if (!IsPack(city, parsed.pack) || Text(city, parsed.pack, "type") != "purchase")
            continue;
        const std::string price = Text(city, parsed.pack, parsed.discounted ? "salePrice" : "price");
        if (!price.empty())
            list += sku + "\t" + price + "\n";
    }
    return {list};
}

// A second report of an order is answered as the first, and grants nothing.
Response Purchase(Call& call) {
    const Parameters form = call.form();
    const std::string& sku = form.Text("sku");
    const std::string& orderId = form.Text("orderId");
    if (orderId.empty())
        throw Refusal(400, "an order needs its id");
    City& city = call.city();
    const Sku parsed = ParseSku(sku);
    if (!IsPack(city, parsed.pack))
        throw Refusal(404, "the store sells no " + sku);

    const std::string reported = city.profile().GetOr(OrderKey(orderId));
    if (reported.empty()) {
        try {
            RequireBuyable(city, parsed.pack, parsed, Now());
        } catch (const std::exception& refusal) {
            throw Refusal(409, refusal.what());
        }
        Grant(city, parsed.pack, Now());
        city.profile().Set(OrderKey(orderId), sku);
        call.sandbox.Log(Format("Order {0}: {1} bought", orderId, sku));
    } else if (reported != sku) {
        throw Refusal(409, "that order was for another pack");
    }

    NetworkResultData reply;
    const auto pack = std::make_shared<GemPack>();
    pack->name = parsed.pack;
    pack->sku = sku;
    pack->quantity = ToGoods(city.Attribute(parsed.pack, "outcome")).GetOr(ResourceType::gem);
    pack->price = ToGoods(city.Attribute(parsed.pack, "cost")).GetOr(ResourceType::currency);
    reply.purchasedGemPack = pack;
    reply.currentGemCount = city.Count(ResourceType::gem);
    return {reply.Write()};
}

void Exchange(City& city, const GameEvent& event) {
    const std::string& key = event.Text("key");
    Require(IsPack(city, key), "there is no pack " + key);
    city.Perform("store", "OnExchange", {{"key", key}});
}

} // namespace

void AddShop(Handlers& handlers) {
    handlers.requests["shop/prices"] = ListPrices;
    handlers.requests["shop/purchase"] = Purchase;
    handlers.events["OnExchange"] = Exchange;
    // A figure of the shop's own, which changes nothing here.
    handlers.events["OnShopOpened"] = [](City&, const GameEvent&) {};
    handlers.events["OnSpecialOfferSeen"] = [](City& city, const GameEvent& event) {
        const std::string pack = ParseSku(event.Text("sku")).pack;
        if (IsPack(city, pack))
            FirstSeen(city, pack, event.time);
    };
}

} // namespace marnavo::sandbox
