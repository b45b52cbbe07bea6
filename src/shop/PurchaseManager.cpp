#include "shop/PurchaseManager.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeManagerCore.h"
#include "core/training/Training.h"
#include "hud/indicators/GemIndicator.h"
#include "hud/indicators/MoneyIndicator.h"
#include "jshost/JsScript.h"
#include "jshost/JsScriptClientEvents.h"
#include "model/ProfileKeyValueManager.h"
#include "model/StorePack.h"
#include "net/NetworkManager.h"
#include "net/thrift/LoadRecords.h"
#include "platform/Platform.h"
#include "platform/StoreService.h"
#include "session/UserManager.h"
#include "shop/analytics/AnalyticController.h"
#include "shop/store/SpecialOfferIndicator.h"
#include "shop/store/StoreCounter.h"
#include "shop/store/StoreManager.h"
#include "ui/GUIUtils.h"
#include "ui/alerts/LogManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

const StorePacks noPacks;
const PurchaseManager::PackList noList;

std::vector<JsValue> PackObjects(const JsValue& value) {
    if (!value.IsArray())
        throw std::runtime_error("The value is not an array");
    std::vector<JsValue> objects = value.AsArray();
    for (const JsValue& object : objects)
        if (!object.IsObject())
            throw std::runtime_error("The value is not an object");
    return objects;
}

std::int64_t TimestampOf(const JsValue& value) {
    return ParseInt64(value.AsJsonString()).value_or(0);
}

} // namespace

const StorePacks& PurchaseManager::packs() const {
    return _packs ? *_packs : noPacks;
}

const PurchaseManager::PackList& PurchaseManager::bundles() const {
    return _bundles ? *_bundles : noList;
}

const PurchaseManager::PackList& PurchaseManager::specialOffers() const {
    return _specialOffers ? *_specialOffers : noList;
}

StoreService& PurchaseManager::store() {
    return Platform::instance().store();
}

Task<> PurchaseManager::OnLoaderKilled() {
    co_await LoadingStateHandler::OnLoaderKilled();
    storeManager = node().Add<StoreManager>();
    node().GetOrAdd<StoreCounter>();
    // The piggy bank's pack holds what the bank has saved, which changes with the bank.
    JsScriptClientEvents::PiggyBankCurrencyChanged.Add(this, &PurchaseManager::RefreshBundles);
    JsScriptClientEvents::PiggyBankStateUpdated.Add(this, &PurchaseManager::RefreshBundles);
    if (!BuildingIsNeeded())
        co_return;
    CreateAndInitPacks();
    AnalyticController::LogEvent("PlayerLoaded_" + EnumName(AppController::market()));
    Training::instance()->OnLevelupEnds.Add(this, &PurchaseManager::CreateAndInitPacks);
}

bool PurchaseManager::BuildingIsNeeded() const {
    if (AppController::MAP_VISIT() || AppController::connection() == Connection::serverLess)
        return false;
    return packs().empty() || inSpecialSelling() || !store().isReady();
}

void PurchaseManager::CreateAndInitPacks() {
    BuildCatalog();
}

Task<> PurchaseManager::BuildCatalog() {
    co_await ProfileKeyValueManager::instance()->updatekey("", "");
    co_await CreatePacks();
    co_await CreateBundles();
    co_await CreateSpecialOffers();

    std::vector<std::string> skus;
    for (const PackList* list : {static_cast<const PackList*>(&packs()), &bundles(), &specialOffers()})
        for (const auto& pack : *list)
            if (pack->type == StorePack::Type::purchase) {
                skus.push_back(pack->key);
                if (!pack->originalCostKey.empty())
                    skus.push_back(pack->originalCostKey);
            }
    store().Initialize(std::move(skus));
    PacksInitialized.Raise();
}

Task<> PurchaseManager::CreatePacks() {
    const auto& load = UserManager::instance()->loadedData();
    const int now = TimeManagerCore::UtcNowTimestamp();
    int globalDiscount = 0;
    if (load && static_cast<int>(load->globalDiscountStartTime) < now &&
        now < static_cast<int>(load->globalDiscountEndTime))
        globalDiscount = static_cast<int>(load->globalDiscount);

    try {
        auto built = std::make_shared<StorePacks>();
        for (const JsValue& object : PackObjects(co_await JsScript::ShopController::GetPacks()))
            built->push_back(std::make_shared<StorePack>(object));
        std::vector<std::string> keys;
        for (const auto& pack : *built)
            keys.push_back(pack->key);
        Ulvlogger::LogFormat("PurchaseManager: Packs2: loaded {0} packs: {1}", built->size(), Join(keys, ", "));
        if (_packs) {
            built->arrivalTime = _packs->arrivalTime;
            built->deadline = _packs->deadline;
        }
        _packs = built;
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("PurchaseManager.CreatePacks: ") + error.what());
    }
    if (!_packs)
        co_return;

    if (globalDiscount > 0) {
        _packs->arrivalTime = static_cast<int>(load->globalDiscountStartTime);
        _packs->deadline = static_cast<int>(load->globalDiscountEndTime);
    } else {
        const JsValue arrival = co_await JsScript::ShopController::GetBonusArrivalTime();
        const JsValue deadline = co_await JsScript::ShopController::GetBonusDeadLine();
        _packs->arrivalTime = arrival.AsInt();
        _packs->deadline = deadline.AsInt();
    }
    if (inSpecialSelling())
        StartCountdown(_packs->deadline - TimeManagerCore::UtcNowTimestamp(),
                       [this](int remaining, int elapsed, int total) { SaleCountdown(remaining, elapsed, total); });
}

void PurchaseManager::SaleCountdown(int remaining, int, int) {
    if (remaining >= 0)
        SpecialTimeChange.Raise(TimeManager::instance().get(), {.utcNow = 0, .offset = remaining});
}

void PurchaseManager::RefreshBundles() {
    CreateBundles();
}

Task<> PurchaseManager::CreateBundles() {
    auto built = std::make_shared<PackList>();
    for (const JsValue& object : PackObjects(co_await JsScript::ShopController::GetBundles()))
        built->push_back(std::make_shared<StorePack>(object));
    _bundles = built;
}

Task<> PurchaseManager::CreateSpecialOffers() {
    auto built = std::make_shared<PackList>();
    for (const JsValue& object : PackObjects(co_await JsScript::ShopController::GetSpecialOffers())) {
        const auto pack = std::make_shared<StorePack>(object);
        built->push_back(pack);
        const std::int64_t until =
            TimestampOf(co_await JsScript::ShopController::GetSpecialOfferIsVisibleUntilTimestamp(pack->key));
        if (until > 0) {
            Ulvlogger::LogFormat("Visible special offer pack found {0} and visible until {1}", pack->key, until);
            specialOfferValidPackTimeLimit = static_cast<int>(until);
            specialOfferValidPack = pack;
        }
    }
    _specialOffers = built;

    if (specialOfferValidPack)
        _networkManager()->AddEvent("OnSpecialOfferSeen", {{"sku", specialOfferValidPack->key}});
    else
        Ulvlogger::Log("No valid special offer pack found!");
    if (const auto indicator = SpecialOfferIndicator::instance())
        indicator->StartPackCountDown();
}

void PurchaseManager::UpdateValidSpecialOfferPackTimeLimitFromScript() {
    if (specialOfferValidPack)
        UpdateSpecialOfferTimeLimit(specialOfferValidPack->key);
}

Task<> PurchaseManager::UpdateSpecialOfferTimeLimit(std::string key) {
    const std::int64_t until =
        TimestampOf(co_await JsScript::ShopController::GetSpecialOfferIsVisibleUntilTimestamp(key));
    if (until <= 0)
        specialOfferValidPack = nullptr;
    specialOfferValidPackTimeLimit = static_cast<int>(until);
    if (const auto indicator = SpecialOfferIndicator::instance())
        indicator->UpdateIndicator();
}

bool PurchaseManager::inSpecialSelling() const {
    if (!_packs || AppController::market() == Market::Disabled)
        return false;
    const int now = TimeManagerCore::UtcNowTimestamp();
    return _packs->arrivalTime <= now && now <= _packs->deadline;
}

bool PurchaseManager::haveSaleOnPrice() const {
    const bool discounted = std::ranges::any_of(
        packs(), [](const auto& pack) { return pack->originalCost && pack->originalCost->count != pack->cost.count; });
    return discounted && inSpecialSelling();
}

float PurchaseManager::GetHighestBonusRate() const {
    if (!haveSaleOnPrice())
        return 0;
    float highest = 0;
    for (const auto& pack : packs())
        highest = std::max(highest, pack->discount);
    return highest * 100;
}

std::shared_ptr<StorePack> PurchaseManager::GetStorePackBySku(const std::string& sku) const {
    for (const PackList* list : {static_cast<const PackList*>(&packs()), &bundles(), &specialOffers()})
        for (const auto& pack : *list)
            if (pack->key == sku)
                return pack;
    return nullptr;
}

std::string PurchaseManager::currentCurrency() {
    switch (AppController::market()) {
    case Market::Cafebazaar:
    case Market::Myket:
    case Market::CanDo:
    case Market::Sibche:
    case Market::IA:
    case Market::TelegramCafebazaar:
    case Market::Parsian:
    case Market::TelegramParsian:
    case Market::Sibapp:
    case Market::WebView:
    case Market::ZovaGooglePlayZarinPal:
    case Market::ZovaAppStoreZarinPal:
    case Market::GooglePlayZarinPal:
    case Market::Kestrava:
    case Market::AndroidStandaloneZarinPal: return "تومن";
    case Market::GooglePlay:
    case Market::AppStore:
    case Market::ZovaGooglePlay:
    case Market::ZovaAppStore:
    case Market::DorvanaGooglePlay:
    case Market::DorvanaAppStore: return "IRR";
    default: return "$";
    }
}

void PurchaseManager::SetShopIndicatorWaiting(bool state) {
    if (const auto gems = GemIndicator::instance())
        gems->SetWaiting(state);
    if (const auto money = MoneyIndicator::instance())
        money->SetWaiting(state);
    if (const auto offer = SpecialOfferIndicator::instance())
        offer->SetWaiting(state);
}

bool PurchaseManager::Purchase(std::shared_ptr<StorePack> pack) {
    const bool ready = store().isReady();
    AnalyticController::LogEvent(
        "PurchaseFlowStarted", {{"Market", EnumName(AppController::market())}, {"Initialized", Format("{0}", ready)}});
    if (!ready) {
        LogManager::instance()->Alert("don't_initialize_any_store", LogManager::Type::error,
                                      GUIUtils::GetColor(GUIUtils::Colors::redAlert), LogManager::AlertPosition::top);
        Ulvlogger::LogWarning("It didn't initialize any Store Properly.");
        Ulvlogger::LogError("It didn't initialize any Store Properly.");
        return false;
    }
    SetShopIndicatorWaiting(true);
    store().Purchase(pack->key);
    return true;
}

void PurchaseManager::PurchaseFromShop(std::shared_ptr<StorePack> pack) {
    const bool sheetOverShop = AppController::isAppStoreMarket() || store().showsSheetOverGame();
    if (Purchase(std::move(pack)) && !sheetOverShop)
        _navigator()->Pop();
}

bool PurchaseManager::TryToConsumeGem(int gemCount, Player::Reason reasonEvent, const std::string& reasonId) {
    if (!HasEnoughGems(gemCount)) {
        _navigator()->Push(ScreenType::purchase, {.applicant = "NotEnoughGemsForRequirements"});
        _popupManager()->RemoveAll();
        return false;
    }
    ConsumeGems(gemCount, reasonEvent, reasonId);
    return true;
}

void PurchaseManager::ConsumeGems(int gemCount, Player::Reason reasonEvent, const std::string& reasonId) {
    if (!HasEnoughGems(gemCount))
        throw std::invalid_argument("Try to consume gems more than player gems");
    if (gemCount == 0)
        return;
    _player()->AddPearl(WrappingSubtract(0, gemCount), reasonEvent, reasonId);
    _player()->UpdateGemGUI(true);
}

Task<> PurchaseManager::Exchange(std::shared_ptr<const StorePack> pack) {
    co_await JsScript::ShopController::ConsumeExchangePack(pack->key);
    ReportExchange(*pack);
}

void PurchaseManager::ReportExchange(const StorePack& pack) {
    StringMap parameters{{"key", pack.key}};
    if (pack.cost.type() == ResourceType::gem) {
        parameters.Set("gems", std::to_string(pack.cost.count));
        parameters.Set("cgem", std::to_string(_player()->pearl()));
    }
    _networkManager()->AddEvent("OnExchange", std::move(parameters));
    _player()->UpdateGUI(pack.cost.type());
    for (const Outcome& outcome : pack.outcomes)
        _player()->UpdateGUI(outcome.type());
}

} // namespace marnavo
