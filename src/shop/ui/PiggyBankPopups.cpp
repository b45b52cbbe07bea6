/*
 * Drives the popup that shows and sells the piggy bank, and the short one that explains it.
 * Opening finds the pack to sell, then starts a coroutine that asks the controller for the savings
 * and sets texts, buttons and bar by the bank's state. Countdown ticks and state updates run the
 * same refresh again. Nothing awaits these coroutines, so each catches and logs its own errors.
 */
#include "shop/ui/PiggyBankPopups.h"

#include "base/Ulvlogger.h"
#include "core/Toolbox.h"
#include "engine/tween/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "jshost/JsScriptClientEvents.h"
#include "model/StorePack.h"
#include "progress/piggybank/PiggyBankController.h"
#include "shop/PurchaseManager.h"
#include "shop/ui/renderers/ShopRenderers.h"
#include "ui/GUIUtils.h"
#include "ui/alerts/LogManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

using State = PiggyBankController::State;

// For code that can't go on without a piggy bank. Methods that may run without one call instance()
// themselves and check for null.
PiggyBankController& Controller() {
    const auto controller = PiggyBankController::instance();
    if (!controller)
        throw std::runtime_error("there is no piggy bank");
    return *controller;
}

} // namespace

void PiggyBankPopup::OnCreated() {
    BasePopup::OnCreated();
    closeButton->Clicked.Add(this, &PiggyBankPopup::ClosePanel);
    okayButton->Clicked.Add(this, &PiggyBankPopup::ClosePanel);
    remainingTimeObject->SetActive(false);
    helpButton->Clicked.Add(this, [] { _popupManager()->Add(PopupType::piggyBankInfo); });
    if (const auto controller = PiggyBankController::instance())
        controller->RemindingTimeChange.Add(this, &PiggyBankPopup::RemindingTimeChangeHandler);
}

void PiggyBankPopup::Open(const Any&) {
    BasePopup::Open({});
    // A countdown that has ended dropped this handler; a later full period needs it again.
    if (const auto controller = PiggyBankController::instance())
        controller->RemindingTimeChange.Add(this, &PiggyBankPopup::RemindingTimeChangeHandler);
    SetData();
    // Arming clears the old click handlers first, so opening the popup again still leaves a single
    // purchase handler.
    ArmPurchaseButton();
    JsScriptClientEvents::PiggyBankStateUpdated.Add(this, &PiggyBankPopup::PiggyBankStateChangedHandler);
}

void PiggyBankPopup::SetData() {
    // The pack is kept in the base class's field, from which PackPurchasePopup::StartPurchase
    // hands it to the store.
    pack = Controller().GetStorePack(_purchaseManager()->bundles());
    if (!pack) {
        Ulvlogger::LogWarning("PiggyBankPopup setData pack is null, so will close the popup.");
        ClosePanel();
        return;
    }
    // The time 0 is shown only if the bank is full, and the next countdown tick replaces it. The
    // price below comes from the pack and needn't wait for this refresh.
    UpdateUI(0);
    ShowPopupPrice(*pack, {*costText, *originalCostText, *originalCostGameObject, *bonusObject, *bonusAmountText});
}

void PiggyBankPopup::UpdateUI(int remainingTime) {
    FillSavings(remainingTime);
}

Task<> PiggyBankPopup::FillSavings(int remainingTime) {
    try {
        PiggyBankController& controller = Controller();
        piggyCurrencyAmount = co_await controller.GetCurrencyAmount();
        piggyCurrency->SetText(false, GUIUtils::FormatNumber(piggyCurrencyAmount));
        descriptionText->SetText(true, co_await controller.GetDescriptionLocalizationKey());
        const int capacity = co_await controller.GetCapacity();
        milestone2Text->SetText(false, GUIUtils::FormatNumber(capacity));
        // Whole-number division rounds down: a capacity of 2501 is marked 1250.
        milestone1Text->SetText(false, GUIUtils::FormatNumber(capacity / 2));
        SetSlideState();

        // Read after the awaits above, so that the buttons follow the state as it is now and not
        // as it was when the refresh began.
        const State state = controller.currentState();
        const bool open = state == State::filling || state == State::purchasable || state == State::full;
        okayButton->node().SetActive(state == State::filling);
        purchaseButton->node().SetActive(state == State::purchasable || state == State::full);
        remainingTimeObject->SetActive(state == State::full);
        if (state == State::full)
            remainingTimeText->SetText(false, Toolbox::ConvertToTimeFormat(remainingTime));
        // In any state other than these three there is nothing to show or sell.
        if (!open)
            ClosePanel();
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("PiggyBankPopup/UpdateUI: ") + error.what());
    }
}

void PiggyBankPopup::SetSlideState() {
    FillBar();
}

Task<> PiggyBankPopup::FillBar() {
    try {
        PiggyBankController& controller = Controller();
        if (!co_await controller.IsPiggyBankButtonVisible())
            co_return;
        const int capacity = co_await controller.GetCapacity();
        // Keeps the division below from a zero or negative capacity; the bar is shown empty
        // instead.
        if (capacity < 1) {
            slider->SetValue(0);
            co_return;
        }
        const int amount = co_await controller.GetCurrencyAmount();
        // Divided as double, because 750 of 3000 must give 0.25 where whole numbers would give 0.
        slider->SetValue(static_cast<float>(static_cast<double>(amount) / capacity));
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("PiggyBankPopup/SetSlideState: ") + error.what());
    }
}

void PiggyBankPopup::RemindingTimeChangeHandler(const Events::TimeChangeEventArgs& args) {
    const auto controller = PiggyBankController::instance();
    if (!controller)
        return;
    if (controller->currentState() == State::full)
        UpdateUI(args.offset);
    // The last tick is still shown above before the handler is dropped; Open adds it again.
    if (args.offset <= 0)
        controller->RemindingTimeChange.Remove(this, &PiggyBankPopup::RemindingTimeChangeHandler);
}

void PiggyBankPopup::PiggyBankStateChangedHandler() {
    UpdateUI(0);
}

// The base class binds the button to its virtual StartPurchase, so a press arrives here first. A
// refused press returns before the base disables the button and closes the popup, so the player
// can try again.
void PiggyBankPopup::StartPurchase() {
    const State state = Controller().currentState();
    if (state != State::purchasable && state != State::full) {
        LogManager::instance()->Alert("piggy_bank_not_purchasable_alert", LogManager::Type::info,
                                      GUIUtils::GetColor(GUIUtils::Colors::availabledWhite),
                                      LogManager::AlertPosition::top);
        return;
    }
    PackPurchasePopup::StartPurchase();
}

void PiggyBankInfoPopup::OnStart() {
    step = 0;
    closeButton->Clicked.Add(this, &PiggyBankInfoPopup::Close);
}

void PiggyBankInfoPopup::Open(const Any&) {
    wholeAnimatedObjects->SetActive(true);
}

// The first press moves the pointer to the last fact and the second hides it. Further presses
// repeat the second branch and change nothing more than step.
void PiggyBankInfoPopup::NextSteps() {
    if (step == 0) {
        extraTutorialSteps->Get<Animator>()->SetTrigger("TransitionToSecondPosition");
    } else {
        extraTutorialSteps->SetActive(false);
        wholeAnimatedObjects->SetActive(true);
    }
    ++step;
}

} // namespace marnavo
