/*
 * Fills the older shop's grid with the packs of the purchase manager and routes a tap on a pack by
 * its type. Open subscribes to the sale clock, reports the opening and refills the recycled list;
 * the clock's handler keeps the banner text current until the sale ends. A tap opens a link,
 * starts a purchase or, for an exchange, first asks the script engine and then the player. Only
 * the accepted popup fires the exchange itself, with the same script context that the check used.
 */
#include "shop/ui/PurchaseScreen.h"

#include "base/Format.h"
#include "core/Toolbox.h"
#include "core/time/TimeManagerCore.h"
#include "engine/widgets/layout/GridLayout.h"
#include "model/Player.h"
#include "model/StorePack.h"
#include "net/NetworkManager.h"
#include "rules/ExecutionContext.h"
#include "rules/ScriptEngine.h"
#include "shop/PurchaseManager.h"
#include "shop/analytics/AnalyticController.h"
#include "shop/ui/PurchaseBundlesView.h"
#include "ui/GUIUtils.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

// Defined in another source file, so it has to stay outside the unnamed namespace below, or it
// would not link.
void ReportShopOpened();

namespace {

// Shared by the check and the firing of an exchange, so that the scripts judge and carry out the
// same pack key.
ExecutionContext StoreContext(const std::string& key) {
    ExecutionContext context("store", nullptr, "OnExchange");
    context.Arguments["key"] = Variant(key);
    return context;
}

// For the event log: a cost of 5 of the product "gem" reads "5 gem", and a pack without a cost
// reads "null".
std::string CostText(const std::optional<Requirement>& cost) {
    return cost ? Format("{0} {1}", cost->count, cost->product->name) : "null";
}

} // namespace

void PurchaseScreen::Open(const ScreenArgs* args) {
    if (_scriptEngine()->EvaluateFormula("is_new_shop_enabled").AsBool()) {
        _navigator()->Pop();
        _navigator()->Push(ScreenType::new_purchase);
    }
    BaseScreen::Open(args);
    ReportShopOpened();
    // The handler takes itself off again once the sale has no time left.
    _purchaseManager()->SpecialTimeChange.Add(this, &PurchaseScreen::PurchaseManager_SpecialTimeChange);

    const bool selling = _purchaseManager()->inSpecialSelling();
    offerObject->SetActive(selling);
    if (selling) {
        messageText->node().SetActive(true);
        messageText->SetText(
            true, "store_bonus_message",
            Toolbox::ConvertToTimeFormat(_purchaseManager()->packs().deadline - TimeManagerCore::UtcNowTimestamp()));
    }
    StringMap analytics{{"SpecialOffer", selling ? "True" : "False"}};
    if (args && !args->applicant.empty())
        analytics.Set("From", args->applicant);
    AnalyticController::LogEvent("OnShopOpened", analytics);

    // Cells are 640 high when some price is on sale and 580 otherwise. It is set before
    // RefillCells, so that the cells are filled at the right size.
    itemsGrid->cellSize.y =
        static_cast<float>(_purchaseManager()->haveSaleOnPrice() ? gridCellSaleHeight : gridCellNormalHeight);
    // The old cells are cleared before the packs are added and the list is refilled, so the order
    // of these calls matters.
    recyclerVerticalScroll->owner = this;
    recyclerVerticalScroll->ClearCells();
    recyclerVerticalScroll->AddDataToSource(_purchaseManager()->packs());
    recyclerVerticalScroll->RefillCells();
}

// The offset is the seconds left of the sale. At 0 or below, the message is hidden and the
// subscription ends.
void PurchaseScreen::PurchaseManager_SpecialTimeChange(const Events::TimeChangeEventArgs& args) {
    if (args.offset > 0) {
        messageText->SetText(true, "store_bonus_message", Toolbox::ConvertToTimeFormat(args.offset));
        return;
    }
    messageText->node().SetActive(false);
    _purchaseManager()->SpecialTimeChange.Remove(this, &PurchaseScreen::PurchaseManager_SpecialTimeChange);
}

void PurchaseScreen::Closed() {
    recyclerVerticalScroll->ClearData();
}

void PurchaseScreen::OnClickEventCalled(const ListEvent::ListCustomEventArgs& args) {
    const auto& packs = _purchaseManager()->packs();
    // An index outside the current packs becomes a null pack. Holding the shared pointer also
    // keeps the pack alive through the calls below.
    const auto pack =
        args.selectedIndex >= 0 && args.selectedIndex < std::ssize(packs) ? packs[args.selectedIndex] : nullptr;
    // Logged with the same keys as a real pack, so that the event keeps one shape.
    if (!pack) {
        AnalyticController::LogEvent("OnStorePackClicked", {{"packType", "null"},
                                                            {"keys", "null"},
                                                            {"cost", "null"},
                                                            {"originalcost", "null"},
                                                            {"originalcostkey", "null"}});
        return;
    }
    AnalyticController::LogEvent("OnStorePackClicked", {{"packType", EnumName(pack->type)},
                                                        {"keys", pack->key},
                                                        {"cost", CostText(pack->cost)},
                                                        {"originalcost", CostText(pack->originalCost)},
                                                        {"originalcostkey", pack->originalCostKey}});
    if (pack->type == StorePack::Type::offer) {
        _navigator()->Pop();
        GUIUtils::OpenURL(pack->url);
    } else if (pack->type == StorePack::Type::exchange) {
        // A dry check before the popup, so the player is not asked to confirm an exchange that the
        // scripts refuse. The pack travels in the payload and comes back in Exchange_Accepted.
        if (_scriptEngine()->FireCheck(StoreContext(pack->key))) {
            const auto popup = _popupManager()->Add<BaseConfirmPopup>(PopupType::exchange,
                                                                      AnyMap{{"overlayEnabled", true},
                                                                             {"title", "exchange_popup_header"},
                                                                             {"payload", AnyMap{{"pack", pack}}}});
            if (popup)
                popup->OnAccept.Add(this, &PurchaseScreen::Exchange_Accepted);
        } else {
            PurchaseBundlesView::ExplainRefusedExchange(*pack);
        }
    } else {
        _purchaseManager()->PurchaseFromShop(pack);
    }
}

// A payload without a pack yields a null pointer, and nothing is exchanged or reported.
void PurchaseScreen::Exchange_Accepted(const BaseConfirmPopup::BasePopupArgs& args) {
    const auto pack = args.payload["pack"].GetOr<std::shared_ptr<StorePack>>();
    if (!pack)
        return;
    _scriptEngine()->FireEvent(StoreContext(pack->key));
    PurchaseManager::instance()->ReportExchange(*pack);
}

} // namespace marnavo
