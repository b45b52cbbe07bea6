#include "shop/store/StoreCounter.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/net/NetworkResult.h"
#include "core/net/ServerLink.h"
#include "model/StorePack.h"
#include "net/NetworkManager.h"
#include "shop/PurchaseManager.h"
#include "ui/popups/PopupManager.h"

namespace marnavo {
namespace {

constexpr char pricesPath[] = "shop/prices";
constexpr char purchasePath[] = "shop/purchase";

// "sku<tab>price" a line.
std::map<std::string, std::string> ReadPriceList(const std::string& text) {
    std::map<std::string, std::string> prices;
    // A line without a tab is dropped, a blank one too. The first tab divides, so "a<tab>1<tab>2"
    // gives "a" the price "1<tab>2", and for a repeated sku the first price stays, since emplace
    // does not overwrite.
    for (const std::string& line : Split(text, "\n"))
        if (const auto tab = line.find('\t'); tab != std::string::npos)
            prices.emplace(line.substr(0, tab), line.substr(tab + 1));
    return prices;
}

// The pack's name as the shop shows it.
std::string TitleKey(const StorePack& pack) {
    // Gives a localization key: a gem pack with the key "p1" becomes "shop_p1", and a type not
    // named here falls under "bundle_".
    switch (pack.purchaseType) {
    case StorePack::PurchasePackType::specialOffer: return "specialoffer_" + pack.key;
    case StorePack::PurchasePackType::gem: return "shop_" + pack.key;
    default: return "bundle_" + pack.key;
    }
}

} // namespace

StandInStore* StoreCounter::store() const {
    // Null when the store in use is another class; OnCreated then subscribes to nothing, so no
    // prices are fetched and no sheet opens from here.
    return dynamic_cast<StandInStore*>(&PurchaseManager::store());
}

void StoreCounter::OnCreated() {
    if (StandInStore* stand = store()) {
        stand->PricesWanted.Add(this, &StoreCounter::FetchPrices);
        stand->OrderOpened.Add(this, &StoreCounter::ShowSheet);
    }
}

void StoreCounter::FetchPrices(const std::vector<std::string>& skus) {
    // ReadPrices takes its own copy, because it runs on after this call has returned and the
    // caller's vector may be gone.
    ReadPrices(skus);
}

Task<> StoreCounter::ReadPrices(std::vector<std::string> skus) {
    // The skus travel as one field, so "a" and "b" are sent as "a b".
    const NetworkResult result = co_await ServerLink::SendAPIRequestAsync(
        {.url = AppController::baseURL() + pricesPath,
         .content = Toolbox::ConvertDicToKeyValueStringWithEscape({{"skus", Join(skus, " ")}}),
         .reloadOnServerFailure = false});
    if (!result.ok()) {
        Ulvlogger::LogWarning("StoreCounter: the store's prices did not arrive");
        co_return;
    }
    if (StandInStore* stand = store())
        stand->SetPrices(ReadPriceList(result.data));
}

void StoreCounter::ShowSheet(const StandInStore::Order& order) {
    // A sku with no pack still gets its sheet, titled with the bare sku and without an icon.
    const auto pack = _purchaseManager()->GetStorePackBySku(order.sku);
    // StoreSheetPopup::Open reads these four keys by name, so a key has to change in both places.
    _popupManager()->Add(PopupType::storeSheet, AnyMap{{"orderId", order.orderId},
                                                       {"title", pack ? TitleKey(*pack) : order.sku},
                                                       {"price", order.price},
                                                       {"icon", pack ? pack->icon : std::string()}});
}

void StoreCounter::Answer(const std::string& orderId, StandInStore::Choice choice) {
    StandInStore* stand = store();
    // An order that is not open is ignored, which keeps an unknown or repeated answer from
    // reaching the server.
    if (!stand || !stand->openOrders().contains(orderId))
        return;
    // A copy, because the order is needed after stand->Answer, which may change the open orders.
    const StandInStore::Order order = stand->openOrders().at(orderId);
    stand->Answer(orderId, choice);
    // Just a purchase needs the server; cancel and fail end with the store's own Answer.
    if (choice == StandInStore::Choice::buy)
        Settle(order);
}

// The events before the order go first: the server reckons from them what it grants, such as a piggy bank's gems.
Task<> StoreCounter::Settle(StandInStore::Order order) {
    co_await _networkManager()->FlushBatchList();
    const NetworkResult result = co_await ServerLink::SendAPIRequestAsync(
        {.url = AppController::baseURL() + purchasePath,
         .content = Toolbox::ConvertDicToKeyValueStringWithEscape({{"sku", order.sku}, {"orderId", order.orderId}}),
         .reloadOnServerFailure = false});
    if (!result.ok())
        Ulvlogger::LogWarningFormat("StoreCounter: the order {0} of {1} was refused with {2}", order.orderId, order.sku,
                                    result.response);
    // Reached after a refusal as well, so the store learns the outcome either way. The store is
    // looked up afresh because time has passed in the awaits.
    if (StandInStore* stand = store())
        stand->Settle(order.orderId, result.ok(), Format("the server refused it with {0}", result.response));
}

} // namespace marnavo
