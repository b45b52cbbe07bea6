/*
 * Fills the shop's bundle tab and carries a tapped pack through to its purchase or exchange. The
 * rows are copies of the manager's bundles, less those that the script disables and the single-use
 * ones already bought, followed by the exchange packs. A purchase goes straight to the manager. An
 * exchange first asks the script, then the player in ExchangePopup, and reaches the manager only
 * when that popup reports acceptance. The pack travels through the popup in its payload under
 * "pack", a key that sender and readers must share.
 */
#include "shop/ui/PurchaseBundlesView.h"

#include "base/Ulvlogger.h"
#include "core/resources/ResourceManager.h"
#include "engine/widgets/Image.h"
#include "jshost/JsScript.h"
#include "map/buildings/StorageManager.h"
#include "model/Player.h"
#include "model/StorePack.h"
#include "net/thrift/LoadRecords.h"
#include "session/UserManager.h"
#include "shop/PurchaseManager.h"
#include "shop/analytics/AnalyticController.h"
#include "ui/GUIUtils.h"
#include "ui/alerts/LogManager.h"
#include "ui/flying/GUIAnimator.h"
#include "ui/lists/ListUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

// Defined in NewPurchaseScreen.cpp and declared in no header, so a change to its signature must be
// repeated here.
AnyList ShownPacks(std::initializer_list<StorePack::Type> types);

// Only what stands between quotes counts: the keys hold neither quotes nor escapes.
std::vector<std::string> ReadKeyList(std::string_view json) {
    std::vector<std::string> keys;
    // For ["a","b"] the first pair of quotes is at 1 and 3 and gives a; the search goes on from 4,
    // finds 5 and 7 and gives b. A text without quotes gives an empty list.
    for (std::size_t open = json.find('"'); open != std::string_view::npos; open = json.find('"', open)) {
        const std::size_t close = json.find('"', open + 1);
        // A quote without a partner ends the reading, and what follows it is dropped.
        if (close == std::string_view::npos)
            break;
        keys.emplace_back(json.substr(open + 1, close - open - 1));
        // Steps past the closing quote, which would otherwise be taken for the next opening one.
        open = close + 1;
    }
    return keys;
}

void PurchaseBundlesView::Open() {
    // Level 5 itself unlocks the tab; at level 4 only the notice is shown and the list isn't
    // filled.
    const bool unlocked = _player()->level() >= unlockLevel;
    bundlesNotAvailable->node().SetActive(!unlocked);
    bundlesItemsList->node().SetActive(unlocked);
    if (unlocked)
        Fill();
}

Task<> PurchaseBundlesView::Fill() {
    try {
        // Both handlers are added before SetData, so that the list's completion finds its handler
        // in place. AddIfAbsent keeps them single when the tab is opened again.
        bundlesItemsList->InitializeCompeleted.AddIfAbsent(this,
                                                           &PurchaseBundlesView::BundlesItemsList_InitializeCompeleted);
        bundlesItemsList->Change.AddIfAbsent(this, &PurchaseBundlesView::BundlesItemsList_Change);
        const AnyList exchanges = ShownPacks({StorePack::Type::exchange});
        std::vector<std::shared_ptr<StorePack>> bundles;
        for (const auto& bundle : _purchaseManager()->bundles())
            bundles.push_back(bundle->Deepclone());

        // The coroutine may pause here, and the list keeps its earlier rows until the script has
        // answered.
        const std::string disabled = (co_await JsScript::ShopController::GetDisabledPackagesForUI()).ToString();
        Ulvlogger::Log("Removed bundle packages name: " + disabled);
        // A key that matches no bundle is passed over. Exchange packs aren't in this vector, so
        // this filter doesn't touch them.
        for (const std::string& key : ReadKeyList(disabled))
            if (const auto found = std::ranges::find(bundles, key, [](const auto& pack) { return pack->key; });
                found != bundles.end())
                bundles.erase(found);

        const auto& load = UserManager::instance()->loadedData();
        const auto& singleUse = _purchaseManager()->singleUseBundlePacksList;
        if (load && load->purchasedSingleUseBundles.IsSet()) {
            const std::vector<std::string>& purchased = load->purchasedSingleUseBundles;
            // Both conditions are needed: a bundle bought before but not listed as single-use
            // stays on sale. Without loaded data, or with the field unset, no bundle is removed
            // here.
            std::erase_if(bundles, [&](const std::shared_ptr<StorePack>& pack) {
                return std::ranges::find(purchased, pack->key) != purchased.end() &&
                       std::ranges::find(singleUse, pack->key) != singleUse.end();
            });
        }

        AnyList rows(bundles.begin(), bundles.end());
        rows.insert(rows.end(), exchanges.begin(), exchanges.end());
        bundlesItemsList->SetData(rows);
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("an exception occurred during opening purchase bundle view ") + error.what());
    }
}

void PurchaseBundlesView::BundlesItemsList_InitializeCompeleted() {
    bundlesItemsList->InitializeCompeleted.Remove(this, &PurchaseBundlesView::BundlesItemsList_InitializeCompeleted);
    bundlesItemsList->SetVisibilityForScrollableItems(0s);
    bundlesItemsList->scrollTo(0, 0.5s, 0s);
}

void PurchaseBundlesView::BundlesItemsList_Change(const ListEvent::ListChangeEventArgs& args) {
    const auto pack = args.selectedItem.GetOr<std::shared_ptr<StorePack>>();
    AnalyticController::LogEvent("OnStorePackClicked", {{"packType", pack ? EnumName(pack->type) : "null"}});
    if (pack)
        Press(pack);
}

// Takes the pointer by value, so that the pack stays alive across the await after the list's
// handler has returned.
Task<> PurchaseBundlesView::Press(std::shared_ptr<StorePack> pack) {
    if (pack->type == StorePack::Type::purchase) {
        _purchaseManager()->PurchaseFromShop(pack);
        co_return;
    }
    if (pack->type != StorePack::Type::exchange)
        co_return;
    const JsValue allowed = co_await JsScript::ShopController::CheckConsumeExchangePack(pack->key);
    // Only a boolean true allows the exchange; any other kind of answer counts as a refusal.
    if (allowed.IsBoolean() && allowed.AsBoolean()) {
        const auto popup = _popupManager()->Add<BaseConfirmPopup>(
            PopupType::exchange,
            AnyMap{{"overlayEnabled", true}, {"title", "exchange_popup_header"}, {"payload", AnyMap{{"pack", pack}}}});
        if (popup)
            popup->OnAccept.Add(this, &PurchaseBundlesView::Exchange_Accepted);
        co_return;
    }
    ExplainRefusedExchange(*pack);
}

void PurchaseBundlesView::ExplainRefusedExchange(const StorePack& pack) {
    // The gems are checked first, so a player short of both gems and space hears only about the
    // gems. With a cost of 50 and 30 gems the alert appears and the storage isn't asked.
    if (Player::instance()->pearl() < pack.cost.count) {
        LogManager::instance()->Alert("not_enough_resource", LogManager::Type::info,
                                      GUIUtils::GetColor(GUIUtils::Colors::availabledWhite),
                                      LogManager::AlertPosition::top);
    } else if (!PackContainsMoney(pack)) {
        int sum = 0;
        for (const Outcome& outcome : pack.outcomes)
            sum += outcome.count;
        // The result isn't used; the call is made for what HasSpace itself does about a lack of
        // space. Outcomes of 200 and 300 ask for 500.
        StorageManager::instance()->HasSpace(sum);
    }
}

void PurchaseBundlesView::Exchange_Accepted(const BaseConfirmPopup::BasePopupArgs& args) {
    const auto pack = args.payload["pack"].GetOr<std::shared_ptr<StorePack>>();
    if (pack)
        _purchaseManager()->Exchange(pack);
}

bool PurchaseBundlesView::PackContainsMoney(const StorePack& pack) {
    return std::ranges::any_of(pack.outcomes,
                               [](const Outcome& outcome) { return outcome.type() == ResourceType::money; });
}

void PurchaseBundlesView::ScreenPushTransitionCompleted() {
    bundlesItemsList->SetVisibilityForScrollableItems(0s);
}

void PurchaseBundlesView::StartClosing() {
    // Taps no longer reach Press once closing starts; the next Fill adds the handler again.
    bundlesItemsList->Change.Remove(this, &PurchaseBundlesView::BundlesItemsList_Change);
}

void PurchaseBundlesView::Closed() {
    bundlesItemsList->Invalidate(false);
}

void ExchangePopup::Open(const Any& data) {
    BaseConfirmPopup::Open(data);
    if (const auto key = bundle["title"].Get<std::string>())
        titleText->SetText(true, *key);
    const auto pack = payload["pack"].GetOr<std::shared_ptr<StorePack>>();
    if (!pack)
        return;
    // Kept in the popup because AcceptButton_clicked needs the same outcomes later for the flying
    // rewards.
    outcomes = std::make_shared<Outcomes>(pack->outcomes);
    list->SetData(AnyList(outcomes->begin(), outcomes->end()));
    acceptButtonImage->SetSprite(ResourceManager::GetSprite(EnumName(pack->cost.type())));
    acceptButtonText->SetText(true, "consume_gem_button", pack->cost.count);
}

void ExchangePopup::AcceptButton_clicked() {
    // Ignores a press that comes when the popup is no longer open, so that it can't accept again.
    if (!isOpen())
        return;
    // The position and the outcomes are saved before the accept event and the removal, as the
    // animations below need them after the popup has been told to go.
    const Vec3 source = list->node().position();
    const auto shown = outcomes;
    // This leads to Exchange_Accepted, which takes the pack from the payload and hands it to the
    // manager.
    CallAcceptEvent();
    _popupManager()->RemoveWithAnimation(PopupType::exchange);
    if (shown)
        for (const Outcome& outcome : *shown)
            GUIAnimator::Achieve(outcome, source, 1.5s, 0s, false);
}

} // namespace marnavo
