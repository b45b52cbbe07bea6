/*
 * Drives the chat tab of the tribe screen and the popup in which a member picks goods to ask the
 * tribe for. The state of the player's last donation request and the time since it was made decide
 * which control the tab shows: ask, go to the request, or wait. ActivateProperButton applies that
 * choice and is run again when the tab opens, when a request is collected, after one is sent and
 * when the countdown ends. The popup lists the products the player has unlocked, and its accept
 * event brings the chosen one back to the view, which sends it.
 */
#include "ui/social/tribe/TribeChatView.h"

#include "core/Toolbox.h"
#include "core/resources/ResourceManager.h"
#include "core/time/TimeManagerCore.h"
#include "core/training/Training.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/Player.h"
#include "model/Requirements.h"
#include "model/Tribe.h"
#include "net/thrift/ChatRecords.h"
#include "rules/ScriptEngine.h"
#include "social/chat/DonationRequestManager.h"
#include "ui/GUIUtils.h"
#include "ui/alerts/LogManager.h"
#include "ui/lists/ListUI.h"
#include "ui/localization/Localization.h"
#include "ui/popups/PopupManager.h"
#include "ui/social/chat/ChatBox.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void TribeChatView::OnStart() {
    TribeBaseView::OnStart();
    donationRequestButton->Clicked.Add(this, &TribeChatView::OpenRequestPopup);
    goToDonationRequest->Clicked.Add(this, [this] { chatBox->GoToDonationRequest(); });
    DonationRequestManager::instance()->OnDonationRequestCollect.Add(this, &TribeChatView::ActivateProperButton);
}

void TribeChatView::OnDestroyed() {
    // The manager is reached through its instance, which may be gone by the time the view is
    // destroyed.
    if (const Ref<DonationRequestManager> donations = DonationRequestManager::instance())
        donations->OnDonationRequestCollect.RemoveAll(this);
    TribeBaseView::OnDestroyed();
}

void TribeChatView::SetData(const Any&) {
    if (_player()->hasTribe())
        tribeName->SetText(true, "chat_tribe_header", *_player()->tribe->tribeData->name);
    waitObject->SetActive(true);
    // Read before ActivateProperButton, whose remaining time is worked out from this delay.
    requestDelayTime = _scriptEngine()->GetVariable("@requestDelayTime", ExecutionContext("tribe")).AsInt();
    ActivateProperButton();
    waitObject->SetActive(false);
    chatBox->node().SetActive(true);
    chatBox->Open({});
}

void TribeChatView::OnDisabled() {
    TribeBaseView::OnDisabled();
    // A box that is already closed is not closed a second time.
    if (chatBox && !chatBox->isClosed)
        chatBox->Close();
}

std::shared_ptr<DonationRequest> TribeChatView::LastDonationRequestOfCurrentPlayer() {
    const Ref<DonationRequestManager> donations = DonationRequestManager::instance();
    return donations ? donations->lastDoantionRequestOfCurrentPlayer : nullptr;
}

// A request made at 1000 with a delay of 600 has 400 left at 1200. The result goes below zero once
// the delay is over, and is 0 without a request.
int TribeChatView::GetDonationRequestRemainingTime() const {
    const auto request = LastDonationRequestOfCurrentPlayer();
    return request ? request->createdAt + requestDelayTime - TimeManagerCore::UtcNowTimestamp() : 0;
}

TribeChatView::RequestButtonStates TribeChatView::RequestButtonState() const {
    const auto request = LastDonationRequestOfCurrentPlayer();
    if (!request)
        return RequestButtonStates::NoRequest;
    const int remaining = GetDonationRequestRemainingTime();
    // When the time is up, a request that was collected or received nothing no longer counts, and
    // a new one may be made. One that holds 3 uncollected goods falls through to GoToRequest, so
    // that they can still be fetched.
    if (remaining <= 0 && (request->isCollected || request->currentValue < 1))
        return RequestButtonStates::NoRequest;
    // Collected before the delay is over: there is nothing left to go to, and no new request until
    // the time runs out.
    if (remaining > 0 && request->isCollected)
        return RequestButtonStates::Waiting;
    return RequestButtonStates::GoToRequest;
}

void TribeChatView::ActivateProperButton() {
    // The old countdown and all three controls are cleared first, so the method can be called from
    // any earlier state.
    StopCountdown();
    donationRequestButton->node().SetActive(false);
    goToDonationRequest->node().SetActive(false);
    requestTime->node().SetActive(false);
    const RequestButtonStates state = RequestButtonState();
    if (state == RequestButtonStates::NoRequest) {
        donationRequestButton->node().SetActive(true);
        donationRequestButton->SetInteractable(true);
        return;
    }
    if (state == RequestButtonStates::GoToRequest && chatBox->ChatListContainsADonationRequest()) {
        goToDonationRequest->node().SetActive(true);
    } else {
        // Reached while waiting, when the button is shown but cannot be pressed, and for an open
        // request when the chat list holds no donation request to go to, when it can.
        donationRequestButton->node().SetActive(true);
        donationRequestButton->SetInteractable(state == RequestButtonStates::GoToRequest);
    }
    requestTime->node().SetActive(true);
    const int remaining = GetDonationRequestRemainingTime();
    ShowTime(remaining);
    if (remaining > 0)
        StartCountdown(remaining, [this](int left, int, int) {
            // ActivateProperButton stops the countdown, and this callback runs inside that
            // countdown, so the last step is put off until the callback has returned.
            if (left > 0)
                ShowTime(left);
            else
                After(0s, [this] { ActivateProperButton(); });
        });
}

void TribeChatView::ShowTime(int remaining) {
    // A time below zero is shown as zero, next to the text for a finished request.
    requestTime->SetText(true, remaining > 0 ? "remained_time" : "request_time_finished",
                         Toolbox::ConvertToTimeFormat(std::max(remaining, 0)));
}

void TribeChatView::OpenRequestPopup() {
    const auto popup =
        _popupManager()->Add<BaseConfirmPopup>(PopupType::donateRequest, AnyMap{{"overlayEnabled", true}});
    if (!popup)
        return;
    popup->OnAccept.Add(this, [this](const BaseConfirmPopup::BasePopupArgs& args) {
        if (const auto chosen = args.data.Get<std::shared_ptr<Requirement>>())
            SendDonationRequst(**chosen);
    });
}

// Takes the requirement by value, because the coroutine may go on after the caller's event
// arguments are gone. The buttons are chosen again only after the wait, when the manager has dealt
// with the request.
Task<> TribeChatView::SendDonationRequst(Requirement requirement) {
    co_await DonationRequestManager::instance()->SendDonationRequst(std::move(requirement));
    ActivateProperButton();
}

void DonateRequestItemRenderer::SetData(const Any& data) {
    _data = data.GetOr<std::shared_ptr<Requirement>>();
    // Set before the check for data, so that a cell reused without a product still shows the right
    // mark.
    selectedIcon->SetActive(currentState() == States::selected);
    if (!_data)
        return;
    icon->SetSprite(ResourceManager::GetSprite(_data->product->name));
    countText->SetText(Localization::GetNumbers(_data->count));
}

void DonateRequestItemRenderer::StateChanged(States newState, States oldState) {
    BaseItemRenderer::StateChanged(newState, oldState);
    selectedIcon->SetActive(newState == States::selected);
}

// Compares text, not numbers: "1.5" gives 3, while "1.50" would match nothing and give 1. Level
// five, "2", has no case of its own and gets that 1 as well.
int DonateRequestPopup::CalculateCount(std::string_view productionLevel) {
    if (productionLevel == LevelOneProductionCount)
        return 10;
    if (productionLevel == LevelTwoProductionCount)
        return 5;
    if (productionLevel == LevelThreeProductionCount)
        return 3;
    if (productionLevel == LevelFourProductionCount)
        return 2;
    return 1;
}

void DonateRequestPopup::Open(const Any& data) {
    BaseConfirmPopup::Open(data);
    list->Change.Add(this, &DonateRequestPopup::List_Change);
    // AddIfAbsent, so that opening the popup again does not make one level-up rebuild the list
    // twice.
    Training::instance()->OnLevelupEnds.AddIfAbsent(this, &DonateRequestPopup::Rebuild);
}

void DonateRequestPopup::OnAddTransitionCompleted() {
    BaseConfirmPopup::OnAddTransitionCompleted();
    list->SetVisibilityForScrollableItems(0s);
    Rebuild();
}

void DonateRequestPopup::Rebuild() {
    products.clear();
    // The selection is dropped together with the rows, since after a level-up the same index may
    // hold another product.
    requestedProduct = nullptr;
    list->SetSelectedIndex(-1);
    for (const std::string& name : _scriptEngine()->GetAllInstancesOfModel("product")) {
        ExecutionContext context(name);
        const int unlockLevel = _scriptEngine()->GetVariable("@unlockLevel", context).AsInt();
        const std::string productionLevel = _scriptEngine()->GetVariable("@productionLevel", context).AsString();
        Requirement row(name, CalculateCount(productionLevel));
        if (_player()->level() >= unlockLevel && row.product->isProduct())
            products.push_back(std::move(row));
    }
    // Highest production level first, then highest unlock level. Products at (2, 10), (1, 30) and
    // (2, 20) come out as (2, 20), (2, 10), (1, 30); full ties keep the script's order.
    std::ranges::stable_sort(products, [](const Requirement& a, const Requirement& b) {
        const float levelA = a.product->productionLevel();
        const float levelB = b.product->productionLevel();
        if (levelA != levelB)
            return levelA > levelB;
        return a.product->unlockLevel() > b.product->unlockLevel();
    });
    AnyList rows;
    for (const Requirement& product : products)
        rows.push_back(product);
    list->SetData(rows);
}

void DonateRequestPopup::List_Change() {
    requestedProduct = list->selectedItem().GetOr<std::shared_ptr<Requirement>>();
}

void DonateRequestPopup::AcceptButton_clicked() {
    if (!requestedProduct) {
        LogManager::instance()->Alert("product_not_selected", LogManager::Type::info,
                                      GUIUtils::GetColor(GUIUtils::Colors::availabledWhite),
                                      LogManager::AlertPosition::middle);
        return;
    }
    // The callback holds its own pointer, so clearing requestedProduct in the meantime does not
    // change what is sent.
    const std::shared_ptr<Requirement> chosen = requestedProduct;
    AnswerAndClose([this, chosen] { CallAcceptEvent(chosen); });
}

void DonateRequestPopup::Closed() {
    // Undoes the Add in Open, so that a reopened popup handles each selection once.
    list->Change.RemoveAll(this);
    list->Invalidate(true);
    BaseConfirmPopup::Closed();
}

} // namespace marnavo
