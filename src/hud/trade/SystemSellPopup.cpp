/*
 * Lets the player choose how much of one product to sell and turns the accepted choice into script
 * events and a network event. Each change of the count passes through SetCount, which clamps it
 * and rewrites both labels. On acceptance Sell must succeed before the coins fly, the balances
 * refresh, the popup closes and the accept event goes out.
 */
#include "hud/trade/SystemSellPopup.h"

#include "base/Ulvlogger.h"
#include "core/resources/ResourceManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "jshost/JsScript.h"
#include "jshost/JsonWriter.h"
#include "map/buildings/Storage.h"
#include "model/Player.h"
#include "model/Requirements.h"
#include "net/NetworkManager.h"
#include "rules/ScriptEngine.h"
#include "ui/flying/GUIAnimator.h"
#include "ui/localization/Localization.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void SystemSellPopup::Open(const Any& data) {
    BaseConfirmPopup::Open(data);
    storage = bundle["storage"].Pointer<Storage>();
    const auto stock = bundle["requirment"].Get<Requirement>();
    if (!storage || !stock) {
        Ulvlogger::LogError("SystemSellPopup: opened without a warehouse and a stock.");
        return Close();
    }
    product = stock->product;
    productImage->SetSprite(ResourceManager::GetSprite(product->name));
    messageText->SetText(true, "system_sell_body_dealer", _localization()->GetString(product->name));
    // Proposes half the stock, rounded up: 7 available give 3.5 and so 4.
    SetCount(CeilToInt(product->numAvailables() / 2.0));
}

void SystemSellPopup::AcceptButton_clicked() {
    if (!Sell())
        return Ulvlogger::Log("Sell Error");
    GUIAnimator::Achieve(ResourceType::money, GetSellPrice(), priceText->node().position(), 1.5s, 0s, /*is3D=*/false);
    _player()->UpdateMoneyGUI(true);
    _player()->UpdateResourceGUI(true);
    Close();
    CallAcceptEvent();
}

int SystemSellPopup::GetSellPrice() const {
    const float ratio = storage->GetVariable("systemSellRatio").AsFloat();
    // Rounds up once, over the whole amount: a ratio of 0.5, a price of 3 and a count of 5 give
    // 7.5, so 8, where rounding each piece would give 10.
    return CeilToInt(ratio * static_cast<float>(product->price()) * static_cast<float>(count));
}

void SystemSellPopup::SetCount(int wanted) {
    // The stock limit is applied last and wins over the minimum of 1, so an empty stock gives 0.
    // With 10 available, 0 becomes 1 and 11 becomes 10.
    count = std::min(std::max(wanted, 1), product->numAvailables());
    UpdateRequirment();
}

void SystemSellPopup::UpdateRequirment() const {
    countText->SetText(Localization::GetNumbers(count));
    priceText->SetText(Localization::GetNumbers(GetSellPrice()));
}

bool SystemSellPopup::Sell() const {
    const std::string event = "OnSystemSell";
    // This is the price of one piece before systemSellRatio, not the total on the label.
    const std::string price = std::to_string(product->price());
    const std::string amount = std::to_string(count);
    const ExecutionContext context("storage", storage, event);
    const Any sold = AnyMap{{"name", product->name}, {"price", price}};
    const Any parameters = AnyMap{{"product", sold}, {"amount", amount}};
    // A refused check ends the condition before anything is fired, and the network event below
    // needs both answers to be true.
    if (!JsScript::EventController::CheckEvent(context, event, parameters) ||
        !JsScript::EventController::FireEvent(context, event, parameters))
        return false;

    _networkManager()->AddEvent(event, {{_scriptEngine()->GetConstant("BUILDING_ID"), std::to_string(storage->id)},
                                        {"amount", amount},
                                        {"product", WriteJson(sold)}});
    return true;
}

} // namespace marnavo
