/*
 * Runs the dealer's screen, which lists offers while the trade center is selling and otherwise
 * shows a countdown. One handler follows the selling state and builds the list or closes the
 * screen; another follows the time and updates the texts, the gem price and the remaining time
 * that later steps read. The finish button replaces the offers, after a gem popup unless the price
 * is zero. A tapped offer goes to BuyOffer, which completes the deal or offers to make up the
 * missing cost, and an accepted popup leads back to BuyOffer.
 */
#include "hud/trade/TradeCenterScreen.h"

#include "core/InputManager.h"
#include "core/Toolbox.h"
#include "core/time/TimeManager.h"
#include "engine/widgets/Button.h"
#include "hud/ToastManager.h"
#include "map/SceneManager.h"
#include "map/buildings/StorageManager.h"
#include "map/buildings/TradeCenter.h"
#include "model/Player.h"
#include "net/NetworkManager.h"
#include "rules/ScriptEngine.h"
#include "ui/GUIUtils.h"
#include "ui/flying/GUIAnimator.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

using std::to_string;

// Looks the building up afresh on each call, so the screen keeps no reference to it. A trade
// center must be among the scene's map elements.
TradeCenter& TradeCenterScreen::tradeCenter() {
    return *_sceneManager()->mapElements.Get<TradeCenter>(MapElementType::tradeCenter);
}

bool TradeCenterScreen::isSelling() {
    return tradeCenter().sellingState() == TradeCenter::SellingState::selling;
}

void TradeCenterScreen::OnCreated() {
    finishButton->Clicked.Add(this, &TradeCenterScreen::FinishButton_ClickHandler);
    recyclerVerticalScroll->owner = this;
    // StartClosing leaves this subscription in place, because the handler also has work while the
    // screen is closed: it rebuilds the list and queues the arrival toast.
    tradeCenter().SellingStateChange.Add(this, &TradeCenterScreen::TradeCenter_SellingStateChangeHandler);
}

void TradeCenterScreen::Open(const ScreenArgs* args) {
    MapElementScreen::Open(args);
    if (isSelling()) {
        CreateList();
    } else {
        ShowOffers(false);
        // Makes the next finished opening that finds the dealer selling refill the list and go to
        // its top.
        isFirstLoad = true;
    }
    // The time subscription starts only when the transition ends, so this direct call supplies the
    // texts, the price and the remaining time while the screen slides in.
    TradeCenter_PackTimeChangeHandler();
}

void TradeCenterScreen::OnPushTransitionCompleted() {
    MapElementScreen::OnPushTransitionCompleted();
    // StartClosing removes this handler again. AddIfAbsent keeps a repeated transition from
    // registering it twice.
    tradeCenter().PackTimeChange.AddIfAbsent(this, &TradeCenterScreen::TradeCenter_PackTimeChangeHandler);
    // The state is tested first, so an opening during the wait leaves the flag set; the exchange
    // reads and clears it in one step.
    if (isSelling() && std::exchange(isFirstLoad, false))
        RestartList();
}

void TradeCenterScreen::StartClosing() {
    MapElementScreen::StartClosing();
    tradeCenter().PackTimeChange.Remove(this, &TradeCenterScreen::TradeCenter_PackTimeChangeHandler);
}

// Leaves the jump to the top to RestartList, so a purchase can refresh the rows without asking for
// one.
void TradeCenterScreen::CreateList() {
    ShowOffers(true);
    recyclerVerticalScroll->AddDataToSource(tradeCenter().packs);
    recyclerVerticalScroll->RefreshCells();
}

void TradeCenterScreen::ShowOffers(bool shown) const {
    // Switches off only the list's content, because the message about the absent dealer is a child
    // of the list and would vanish along with it.
    recyclerVerticalScroll->content->node().SetActive(shown);
    closeMessageText->SetActive(!shown);
    gemUsageMessageText->SetText(true, shown ? "tradeCenter_modal_selling_skip_message"
                                             : "tradeCenter_modal_waiting_skip_message");
}

void TradeCenterScreen::RestartList() const {
    recyclerVerticalScroll->RefillCells();
    recyclerVerticalScroll->GoToTop();
}

void TradeCenterScreen::TradeCenter_SellingStateChangeHandler() {
    if (!isSelling()) {
        if (opened)
            Close();
        return;
    }
    // The new packs go into the list even if the screen is closed. Only the toast depends on that,
    // since a player who is already looking at the offers needs no notice.
    CreateList();
    if (opened)
        return;
    // Captures nothing and finds the trade center when it runs, so the queued toast holds no
    // reference to this screen.
    const auto visit = [] {
        _sceneManager()->DispatchEarthTouch(false);
        tradeCenter().Select(false);
    };
    _toastManager()->AddToQueue(
        {ToastType::simple, AnyMap{{"text", "tradeCenter_dealer_arrived_message"}, {"icon", "money"}}, visit});
}

void TradeCenterScreen::TradeCenter_PackTimeChangeHandler() {
    // Has to be stored before GemCalculator runs, which prices the wait by it. The value is kept
    // as it comes, and only the displayed time is held at zero or above.
    remaining = tradeCenter().remainingTime();
    messageText->SetText(true, isSelling() ? "tradeCenter_dealer_leaving_message" : "tradeCenter_dealer_coming_message",
                         Toolbox::ConvertToTimeFormat(std::max(remaining, 0)));
    const int price = GemCalculator();
    // The word for free needs both a price of zero or less and a false answer from the script
    // formula. If the formula is true, a price of 0 appears as the number 0. SetText gets the same
    // flag because "skip_free" is a text key and the number is not.
    const bool saysFree =
        price <= 0 && !_scriptEngine()->EvaluateFormula("progressbar_switch_finish_button_test").AsBool();
    gemCountText->SetText(saysFree, saysFree ? "skip_free" : to_string(price));
    GUIUtils::ShowGemPrice(gemCountText->text(), saysFree ? 0 : price);
}

// Replacing the offers costs a whole selling period, however little of it is left.
int TradeCenterScreen::GemCalculator() const {
    TradeCenter& center = tradeCenter();
    switch (center.sellingState()) {
    case TradeCenter::SellingState::selling:
        return TimeManager::CalculateTimeToGem(center.sellingCoolDown(), center.sellingCoolDown(), false);
    case TradeCenter::SellingState::waiting:
        // The second argument is the time still to wait: a waiting period of 3600 seconds with 900
        // left passes 3600 and 900. While selling, the full period takes both places.
        return TimeManager::CalculateTimeToGem(center.waitingCoolDown(), remaining, false);
    // In any other state the finish button costs nothing and asks for new offers without a popup.
    default: return 0;
    }
}

void TradeCenterScreen::FinishButton_ClickHandler() {
    const int price = GemCalculator();
    // Without a price there is no popup, and so no OnSkipTradeCenterWait event either, as that is
    // sent from the popup's accept handler.
    if (price <= 0)
        return tradeCenter().RequestNewOffers(true);
    const AnyMap bundle{{"gemCount", price},
                        {"overlayEnabled", true},
                        {"reasonEvent", Player::Reason::TradeCenter},
                        {"reasonDetails", "refresh"}};
    _popupManager()
        ->Add<BaseConfirmPopup>(PopupType::consumeGem, bundle)
        ->OnAccept.Add(this, &TradeCenterScreen::FinishPopup_AcceptHandler);
}

void TradeCenterScreen::FinishPopup_AcceptHandler(const PopupArgs& args) {
    TradeCenter& center = tradeCenter();
    // Read first: the new offers restart the countdown.
    const int skipped = remaining;
    center.RequestNewOffers(true);

    const auto payment = Building::Payment::From(&args);
    StringMap parameters{{"remainingTime", to_string(isSelling() ? skipped + center.waitingCoolDown() : skipped)},
                         {"gems", to_string(payment.gems)},
                         {"cgem", to_string(_player()->pearl())},
                         {"buildingId", to_string(center.id)}};
    // The key is left out of the event altogether when no gems came from a video.
    if (payment.videoGemsGained > 0)
        parameters.Set("videoGemsGained", to_string(payment.videoGemsGained));
    _networkManager()->AddEvent("OnSkipTradeCenterWait", std::move(parameters));
    RestartList();
}

void TradeCenterScreen::OnClickEventCalled(const ListEvent::ListCustomEventArgs& args) {
    // The rows stay touchable while the screen slides out, and by then they may stand for the next visit's offers.
    if (!isSelling() || args.selectedIndex < 0 || args.selectedIndex >= CountOf(tradeCenter().packs))
        return;
    // The copied shared pointer keeps the pack alive during the purchase even if the list is
    // replaced meanwhile, as CompletePurchase works on a plain reference.
    const std::shared_ptr<StorePack> pack = tradeCenter().packs[args.selectedIndex];
    // A row of this type stands for an upgrade of the trade center, priced at the sum of its
    // requirements. It never reaches BuyOffer, which accepts nothing but exchange packs.
    if (pack->type == StorePack::Type::purchase)
        Upgrade("tradeCenter_upgrade_requirements_header", "tradeCenter_upgrade_requirements_info",
                to_string(tradeCenter().upgradeRequirements()->sum()));
    else
        BuyOffer(pack, {});
}

void TradeCenterScreen::BuyOffer(const std::shared_ptr<StorePack>& pack, Building::Payment payment) {
    // The collected key marks a pack that was already bought, so a second tap or a popup accepted
    // late buys nothing.
    if (pack->type != StorePack::Type::exchange || pack->key == StorePack::collectedKey)
        return;
    const Outcome& goods = pack->outcomes.at(0);
    ExecutionContext context(tradeCenter().typeString, &tradeCenter(), "OnSystemBuy");
    context.Arguments = {{"product", goods.product->name},
                         {"count", goods.count},
                         {"costType", EnumName(pack->cost.type())},
                         {"costAmount", pack->cost.count}};
    // The script decides whether the deal can go through. If it refuses although the storage has
    // room, the cost is taken to be what is missing; without room no popup is offered. This also
    // holds for the second attempt after a popup.
    if (_scriptEngine()->FireCheck(context)) {
        _scriptEngine()->FireEvent(context);
        CompletePurchase(*pack, payment);
    } else if (_storageManager()->HasSpace(goods.count)) {
        OfferMissingMoney(pack);
    }
}

void TradeCenterScreen::CompletePurchase(StorePack& pack, Building::Payment payment) {
    TradeCenter& center = tradeCenter();
    const Outcome& goods = pack.outcomes.front();
    // Set before BackupOffers runs, so that the saved offers already carry the mark.
    pack.key = StorePack::collectedKey;

    StringMap parameters{{"buildingId", to_string(center.id)},
                         {"product", goods.product->name},
                         {"count", to_string(goods.count)},
                         {"costType", EnumName(pack.cost.type())},
                         {"costAmount", to_string(pack.cost.count)}};
    // Gems gained from videos take precedence and are reported alone. Otherwise a payment of 5
    // gems reports 5, a pack that costs 12 gems and had no extra payment reports 12, and a pack
    // bought with money in hand reports no gems.
    if (payment.videoGemsGained > 0) {
        parameters.Set("videoGemsGained", to_string(payment.videoGemsGained));
    } else if (payment.gems > 0 || pack.cost.type() == ResourceType::gem) {
        parameters.Set("gems", to_string(payment.gems > 0 ? payment.gems : pack.cost.count));
        parameters.Set("cgem", to_string(_player()->pearl()));
    }
    _networkManager()->AddEvent("OnSystemBuy", std::move(parameters));

    const Vec3 touch = _inputManager()->inputPosition();
    GUIAnimator::Reduce(Requirements{pack.cost}, touch, 1.5s, 0.5s, /*is3D=*/false);
    GUIAnimator::Achieve(goods, touch, 1.5s, 0.5s, /*is3D=*/false);
    // A sold-out list is replaced at once, so it is neither backed up nor redrawn here.
    if (center.packs.allSold())
        return center.RequestNewOffers(false);
    center.BackupOffers();
    CreateList();
}

void TradeCenterScreen::OfferMissingMoney(const std::shared_ptr<StorePack>& pack) {
    // A lack of gems leads to the purchase screen and the deal is not resumed from there. The
    // popup further down does resume it, since its payload carries the pack to the accept handler.
    if (pack->cost.type() == ResourceType::gem) {
        _navigator()->Push(ScreenType::purchase, {.applicant = "NotEnoughGemsForRequirements"});
        return;
    }
    const AnyMap bundle{{"overlayEnabled", true},
                        {"title", "gem_use_header"},
                        {"message", "gem_use_info"},
                        {"buttonText", "consume_gem_button"},
                        {"requirements", Any::Box(Requirements{{ResourceType::money, pack->cost.count}})},
                        {"payload", AnyMap{{"pack", pack}}},
                        {"reasonDetails", "tradeCenter"}};
    _popupManager()
        ->Add<BaseConfirmPopup>(PopupType::buyRequirements, bundle)
        ->OnAccept.Add(this, &TradeCenterScreen::ConfirmRequirementsPopup_AcceptHandler);
}

void TradeCenterScreen::ConfirmRequirementsPopup_AcceptHandler(const PopupArgs& args) {
    // Repeats the whole attempt, so the script checks again and a pack collected in the meantime
    // is dropped. The payment travels along only to be reported by CompletePurchase.
    BuyOffer(args.payload["pack"].As<std::shared_ptr<StorePack>>(), Building::Payment::From(&args));
}

void TradeCenterScreen::Upgrade(const std::string& title, const std::string& message, const std::string& buttonText) {
    // Nothing is upgraded yet; that waits for ConfirmGemPopup_OnAcceptHandler.
    const AnyMap bundle{{"overlayEnabled", true},
                        {"title", title},
                        {"message", message},
                        {"buttonText", buttonText},
                        {"gemCount", tradeCenter().upgradeRequirements()->sum()}};
    _popupManager()
        ->Add<BaseConfirmPopup>(PopupType::confirmGem, bundle)
        ->OnAccept.Add(this, &TradeCenterScreen::ConfirmGemPopup_OnAcceptHandler);
}

void TradeCenterScreen::ConfirmGemPopup_OnAcceptHandler(const PopupArgs& args) {
    tradeCenter().Upgrade(args.data.GetOr<int>());
    _player()->UpdateGemGUI(false);
}

} // namespace marnavo
