#include "hud/orders/OrderScreen.h"

#include "base/Format.h"
#include "base/Random.h"
#include "core/resources/ResourceManager.h"
#include "core/resources/SoundManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/SkeletonImage.h"
#include "hud/orders/CustomerVisit.h"
#include "map/buildings/Building.h"
#include "map/walkers/Character.h"
#include "model/Order.h"
#include "model/Player.h"
#include "rules/ScriptEngine.h"
#include "ui/alerts/LogManager.h"
#include "ui/flying/GUIAnimator.h"
#include "ui/lists/ListUI.h"
#include "ui/localization/Localization.h"
#include "ui/popups/PopupManager.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

constexpr int portraitTrack = 1;

} // namespace

void OrderScreen::OnCreated() {
    LinkedMapElementScreen::OnCreated();
    fillButton->Clicked.Add(this, [this] { FillOrder(0, 0); });
    refreshButton->Clicked.Add(this, &OrderScreen::RefreshOrder);
}

void OrderScreen::Open(const ScreenArgs* args) {
    transitionCompleted = false;
    calledByOpen = true;
    Set(args);
}

void OrderScreen::Set(const ScreenArgs* args) {
    MapElementScreen::Set(args);
    character = owner.As<CustomerCharacter>();
    if (!character || !character->order)
        return;
    GreetCustomer(*character);
    ShowCustomer();
    ShowOrder();
}

void OrderScreen::ShowCustomer() {
    Skeleton& figure = skeleton->skeleton;
    figure.SetData(ResourceManager::GetSkeleton(character->typeString, SkeletonType::overlay));
    if (std::exchange(calledByOpen, false))
        figure.Play("appearing", false, portraitTrack);
    figure.Queue("idle", true, portraitTrack);
    infoText->SetText(true, Format("character{0}_info_{1}", static_cast<int>(character->type),
                                   Random::Range(0, character->numMessages())));
}

void OrderScreen::ShowOrder() {
    const Order& order = *character->order;
    const bool isDeleted = order.orderDeliveryState() == OrderDeliveryState::deleted;
    waitingPanel->SetActive(isDeleted);
    rightPanel->SetActive(!isDeleted);
    moneyText->SetText(false, Localization::GetNumbers(order.money));
    xpText->SetText(false, Localization::GetNumbers(order.xp));
    requirementsListUI->SetData(order.requirements);
}

// The buttons stay live while the screen slides out.
bool OrderScreen::canAnswer() const {
    return character && character->isWaitingToBeServed();
}

void OrderScreen::RefreshOrder() {
    if (!canAnswer())
        return;
    character->order->Delete();
    if (!GotoNextOwnerWithConfirmation())
        Close();
}

void OrderScreen::FillOrder(int gems, int adsGemGain) {
    if (!canAnswer())
        return;
    Order& order = *character->order;
    if (!order.feasible() && adsGemGain == 0) {
        OfferMissingGoods();
        return;
    }
    order.Fill(gems, adsGemGain);
    Settle();
    ThankCustomer(*character);
    Close();
}

void OrderScreen::OfferMissingGoods() {
    if (!_scriptEngine()->EvaluateFormula("can_fill_orders_by_gem").AsBool()) {
        LogManager::instance()->Alert("no_doable_order", LogManager::Type::info,
                                      GUIUtils::GetColor(GUIUtils::Colors::availabledWhite));
        return;
    }
    const auto popup = _popupManager()->Add<BaseConfirmPopup>(
        PopupType::buyRequirements,
        AnyMap{{"title", "gem_use_header"},
               {"message", "gem_use_info"},
               {"buttonText", "consume_gem_button"},
               {"requirements", std::make_shared<Requirements>(character->order->requirements)},
               {"payload", AnyMap{{"order", character->order}}},
               {"reasonDetails", "fillOrder"}});
    popup->OnAccept.Add(this, &OrderScreen::BuyRequirementsPopup_AcceptHandler);
}

void OrderScreen::BuyRequirementsPopup_AcceptHandler(const BaseConfirmPopup::BasePopupArgs& args) {
    const auto payment = Building::Payment::From(&args);
    FillOrder(payment.gems, payment.videoGemsGained);
}

// The goods for the pay.
void OrderScreen::Settle() {
    constexpr auto reason = Player::Reason::OrderFulfilled;
    const Order& order = *character->order;
    Player& player = *_player();
    for (const Requirement& wanted : order.requirements)
        player.RemoveResource(wanted, reason);
    GUIAnimator::Reduce(order.requirements, character->position(), 1s, 0s, true);

    const Requirement pay(ResourceType::money, order.money);
    player.AddResource(pay, reason, "level" + std::to_string(player.level()));
    GUIAnimator::Achieve(pay, moneyZone->position(), 1.5s, 0s, false);
    player.SetXp(player.xp() + order.xp);
    GUIAnimator::Achieve(ResourceType::xp, order.xp, xpZone->position(), 1.5s, 0s, false);

    for (const Requirement& reward : order.rewards) {
        player.AddResource(reward, reason);
        GUIAnimator::Reward(reward, character->position(), 1s, 0.5s, true);
    }
}

} // namespace marnavo
