/*
 * Shows one line of a caravansary as a cell: its wagons, which slide out and back, the countdown
 * of the journey, and a button that ends it for gems. SetData binds the cell to a PortLine, whose
 * updates run RefreshElements. That method derives the whole view from the line and starts slides
 * and countdown, and the end of a slide or an answered popup leads back to it. Positions are
 * remembered between refreshes, with a zero vector standing for "not known yet".
 */
#include "ui/social/caravans/CaravansaryItemRenderer.h"

#include "base/Format.h"
#include "base/Ulvlogger.h"
#include "core/Toolbox.h"
#include "core/resources/SoundManager.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeManagerCore.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiRect.h"
#include "map/buildings/Ports.h"
#include "map/buildings/StorageManager.h"
#include "model/Player.h"
#include "progress/seasonpass/SPGoldenTicketPrefab.h"
#include "progress/training/TrainingManager.h"
#include "rules/ScriptEngine.h"
#include "rules/Variant.h"
#include "ui/lists/ListUI.h"
#include "ui/localization/Localization.h"
#include "ui/popups/PopupManager.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

constexpr Seconds slideTime = 20s;
constexpr Seconds slideDelay = 0.5s;
constexpr Color goldenTicketColor{1, 0.92156863f, 0.015686275f, 1};
constexpr int defaultTravelTime = 1800;

// The caravan goes the way that its donkeys face: left, and right where the rows mirror.
float Forward() {
    return Localization::isRTL() ? 1.0f : -1.0f;
}

void PlayLoadSound() {
    if (const auto sound = SoundManager::instance())
        sound->Play("order-done", AudioType::others, 0.5f, true);
}

} // namespace

void CaravansaryItemRenderer::OnStart() {
    ordersListUI->Change.Add(this, &CaravansaryItemRenderer::OrdersList_Change);
    finishButton->Clicked.Add(this, &CaravansaryItemRenderer::FinishButton_Clicked);
}

void CaravansaryItemRenderer::SetData(const Any& data) {
    // Lets go of the previous line first, so a cell that is given new data neither hears the old
    // line nor subscribes twice.
    OnDestroy();
    portLine = data.GetOr<std::shared_ptr<PortLine>>(nullptr);
    if (!portLine)
        return;
    portLine->OnUpdate.Add(this, &CaravansaryItemRenderer::RefreshElements);
    RefreshElements();
}

void CaravansaryItemRenderer::OnDestroy() {
    if (portLine)
        portLine->OnUpdate.RemoveAll(this);
    StopCountdown();
    portLine = nullptr;
}

int CaravansaryItemRenderer::remainingTime() const {
    // Negative once the arrival time has passed. Needs a line, which the callers check.
    return portLine->arrivalTime - TimeManagerCore::UtcNowTimestamp();
}

float CaravansaryItemRenderer::properMoveDistanceForList() const {
    Node& list = ordersListUI->node();
    if (!listUIRectTransform)
        listUIRectTransform = &RectOf(list);
    const float track = list.parent() ? RectOf(*list.parent()).size().x : 0;
    // Until the resting place is known, the present position stands in for it.
    const float rest = listReservedLocalPosition == Vec3{} ? list.localPosition().x : listReservedLocalPosition.x;
    // Half the track plus half the list takes a centred list just out of sight, and the distance
    // from the centre is added on top. A track of 1000, a list of 600 and a rest at 50 give 850.
    return (track + listUIRectTransform->size().x) / 2 + std::abs(rest);
}

int CaravansaryItemRenderer::totalArrivalTime() const {
    if (portLine && portLine->owner) {
        Caravansary& caravansary = *portLine->owner;
        const VariantMap params =
            _scriptEngine()->GetVariable("@lineParams", ExecutionContext(caravansary.typeString, &caravansary)).AsMap();
        // Positions count from 1 in the order of the map, so position 2 takes the second entry. A
        // position beyond the map ends in the warning and the default below.
        int place = 0;
        for (const auto& [name, line] : params)
            if (++place == portLine->position)
                return line.AsMap().at("arrivalTime").AsInt();
    }
    Ulvlogger::LogWarningFormat("There is a problem while trying to get the total arrival time for line {0}. return "
                                "1800 as a default value",
                                portLine ? portLine->position : 0);
    return defaultTravelTime;
}

void CaravansaryItemRenderer::RefreshElements() {
    if (!portLine)
        return;
    const bool open = _player()->level() >= portLine->unlockLevel;
    ordersListUI->node().SetActive(open);
    unavailableText->node().SetActive(!open);
    arrivalItemsObject->SetActive(!listIsMoving && !portLine->accomplished() && portLine->waiting() && open);
    const bool golden = perk && perk->isEnabled() && perk->isUnlocked();
    arrivalTimeText->text().SetColor(golden ? goldenTicketColor : Color{1, 1, 1, 1});

    Node& list = ordersListUI->node();
    if (open && !portLine->orders.empty() && portLine->loaded()) {
        AskEveryWagon(PortOrder::State::leaving);
        // The slide is measured from where the list stands, so it must stand at rest before it
        // leaves.
        if (listReservedLocalPosition != Vec3{})
            list.SetLocalPosition(listReservedLocalPosition);
        MoveListForward(Ease::linear);
    }
    if (!open) {
        unavailableText->SetText(true, "locked_building_with_name",
                                 {_localization()->GetString("locked_caravansary_nextLine"), portLine->unlockLevel});
        return;
    }

    if (portLine->waiting()) {
        StartTravelCountdown();
    } else {
        // Rows are replaced only when the orders themselves differ, so an update within the same
        // orders leaves the list alone.
        if (!portLine->orders.empty() && !Shows(portLine->orders))
            ordersListUI->SetData(portLine->orders);
        // True only on the first refresh after the wait ends: the caravan is coming back.
        if (portWasInWaitingLastTime) {
            AskEveryWagon(PortOrder::State::coming);
            // Starts one full distance behind the resting place, so that the same forward slide
            // ends on it. With a rest at 50, a distance of 850 and movement to the left, it goes
            // from 900 to 50.
            list.SetLocalPosition(listReservedLocalPosition - Vec3{Forward() * properMoveDistanceForList(), 0, 0});
            MoveListForward(Ease::linear);
        }
    }

    // One timer serves both jobs below, and the latest refresh decides which of them runs.
    listPositionTimer.Cancel();
    if (listReservedLocalPosition == Vec3{})
        listPositionTimer = After(0.1s, [this] { ReserveListLocalPosition(); });
    else if (!listIsMoving && listlatestLocalPosition != Vec3{})
        listPositionTimer = After(0.1s, [this] { ResetListPosition(); });

    if (index() % 2 == 1)
        bgImage->node().SetLocalScale({-1, 1, 1});
    // Written last, since the test for a return above needs the value from the refresh before.
    portWasInWaitingLastTime = portLine->waiting();
}

bool CaravansaryItemRenderer::Shows(const std::vector<std::shared_ptr<PortOrder>>& orders) const {
    const auto rows = ordersListUI->data();
    return rows && rows->size() == orders.size() &&
           std::ranges::equal(*rows, orders, [](const Any& row, const auto& order) {
               // Compares pointers, not contents: an equal but newly made order counts as a
               // different one.
               return row.GetOr<std::shared_ptr<PortOrder>>(nullptr) == order;
           });
}

void CaravansaryItemRenderer::AskEveryWagon(PortOrder::State state) {
    const auto rows = ordersListUI->data();
    if (!rows)
        return;
    for (const Any& row : *rows)
        if (const auto order = row.GetOr<std::shared_ptr<PortOrder>>(nullptr))
            order->RequestChangeState(state);
}

void CaravansaryItemRenderer::MoveListForward(Ease ease) {
    const float from = ordersListUI->node().localPosition().x;
    // Set before the slide's delay, so a refresh in that half second already leaves the list's
    // position alone.
    listIsMoving = true;
    Tween::Value(node(), from, from + Forward() * properMoveDistanceForList(), slideTime)
        .Delay(slideDelay)
        .Easing(ease)
        .OnStep(this, &CaravansaryItemRenderer::MoveListOnX)
        .OnComplete(this, &CaravansaryItemRenderer::OnMoveListForwardEnd);
}

void CaravansaryItemRenderer::MoveListOnX(float x) {
    Node& list = ordersListUI->node();
    list.SetLocalPosition({x, list.localPosition().y, 0});
}

void CaravansaryItemRenderer::OnMoveListForwardEnd() {
    // Runs after a departure as well as after a return. The flag must fall before the refresh,
    // which shows the arrival items only while the list stands still.
    listIsMoving = false;
    AskEveryWagon(PortOrder::State::hasReward);
    listlatestLocalPosition = ordersListUI->node().localPosition();
    RefreshElements();
}

void CaravansaryItemRenderer::ReserveListLocalPosition() {
    listReservedLocalPosition = ordersListUI->node().localPosition();
}

void CaravansaryItemRenderer::ResetListPosition() {
    Node& list = ordersListUI->node();
    list.SetLocalPosition({listlatestLocalPosition.x, list.localPosition().y, 0});
}

// The countdown

void CaravansaryItemRenderer::StartTravelCountdown() {
    // Each refresh during the wait comes through here, so the running countdown is stopped before
    // a new one starts.
    StopCountdown();
    StartCountdown(remainingTime(), [this](int remaining, int, int) { Tick(remaining); });
}

int CaravansaryItemRenderer::FinishPrice() const {
    return TimeManager::CalculateTimeToGem(totalArrivalTime(), remainingTime(), false);
}

Task<> CaravansaryItemRenderer::Tick(int remaining) {
    // Keeps the line alive across the wait below, and lets the code after it see whether the cell
    // still shows the same one.
    const std::shared_ptr<PortLine> shownLine = portLine;
    if (!shownLine)
        co_return;
    const int gems = FinishPrice();
    const bool doubled = perk && perk->isUnlocked();
    // A doubled display drops by two for each second, so the odd value is shown in between. With
    // 30 left it reads 60, then 59 after the delay, and the next tick at 29 reads 58.
    const int shown = doubled ? remaining * 2 : remaining;
    arrivalTimeText->SetText(false, Toolbox::ConvertToTimeFormat(shown));
    gemImage->node().SetActive(gems > 0);
    instantImage->node().SetActive(gems > 0);
    // The first argument says whether the text is a key to translate: a price is shown as it is,
    // "skip_free" is looked up.
    gemCountText->SetText(gems <= 0, gems > 0 ? ToString(gems) : "skip_free");
    if (remaining <= 0)
        shownLine->ForcedArrival(std::nullopt, 0);

    co_await Delay(delaytime);
    // The arrival may have released the cell, or given it another line.
    if (portLine != shownLine || !doubled)
        co_return;
    arrivalTimeText->SetText(false, Toolbox::ConvertToTimeFormat(shown - 1));
}

void CaravansaryItemRenderer::FinishButton_Clicked() {
    if (!portLine)
        return;
    // Stopped before the price is asked, so that no tick can force the arrival while the popup is
    // open. Closing the popup refreshes the cell, which starts the countdown again if the line
    // still waits.
    StopCountdown();
    const int gems = FinishPrice();
    if (gems <= 0) {
        portLine->ForcedArrival(std::nullopt, 0);
        return;
    }
    const auto popup = _popupManager()->Add<BaseConfirmPopup>(
        PopupType::consumeGem, AnyMap{{"gemCount", gems}, {"reasonEvent", Player::Reason::CaravansaryForceArrival}});
    popup->OnAccept.Add(this, &CaravansaryItemRenderer::ConsumeGemPopup_Accept);
    popup->OnClosed.Add(this, &CaravansaryItemRenderer::ConsumeGemPopup_Closed);
}

void CaravansaryItemRenderer::ConsumeGemPopup_Accept(const BaseConfirmPopup::BasePopupArgs& args) {
    // None when the payload lacks the entry, and 0 when there is no payload.
    std::optional<int> video;
    if (const auto payload = args.payload.map()) {
        // The entry is removed once read. A value of 5 is passed on as 5, and one that is not a
        // number as 0.
        if (const Any* entry = payload->Find("videoGemsGained")) {
            video = entry->GetOr(0);
            payload->erase("videoGemsGained");
        }
    } else {
        video = 0;
    }
    // The cell may have lost its line while the popup was open.
    if (portLine)
        portLine->ForcedArrival(video, args.data.GetOr(0));
    RefreshElements();
}

// However it closes, by the back key too, the countdown that the button stopped runs again.
void CaravansaryItemRenderer::ConsumeGemPopup_Closed(BasePopup* sender, const PopupEvent::BasePopupArgs&) {
    if (auto* popup = dynamic_cast<BaseConfirmPopup*>(sender))
        popup->OnAccept.RemoveAll(this);
    sender->OnClosed.RemoveAll(this);
    RefreshElements();
}

// Taps on the wagons

void CaravansaryItemRenderer::OrdersList_Change(const ListEvent::ListChangeEventArgs& args) {
    const auto order = args.selectedItem.GetOr<std::shared_ptr<PortOrder>>(nullptr);
    if (!order || !portLine)
        return;
    switch (order->state()) {
    case PortOrder::State::loading: {
        const auto popup = _popupManager()->Add<BaseConfirmPopup>(
            PopupType::portConfirm,
            AnyMap{{"order", order}, {"overlayEnabled", true}, {"payload", AnyMap{{"order", order}}}});
        popup->OnAccept.Add(this, &CaravansaryItemRenderer::PortConfirmPopup_Accept);
        popup->OnClosed.Add(this, &CaravansaryItemRenderer::PortConfirmPopup_Closed);
        break;
    }
    case PortOrder::State::hasReward: {
        // Not before its rewards have come, nor before the caravan is back.
        if (order->rewards.empty() || portLine->waiting())
            return;
        // The check for space is skipped while the training manager is locked, so a full storage
        // does not hold the order back then.
        if (!_trainingManager()->locked() && !_storageManager()->HasSpace(order->rewards.sum()))
            return;
        PlayLoadSound();
        // Back to loading, so the next tap on this wagon opens the confirm popup.
        order->RequestChangeState(PortOrder::State::loading);
        break;
    }
    default: break;
    }
}

void CaravansaryItemRenderer::PortConfirmPopup_Accept(const BaseConfirmPopup::BasePopupArgs& args) {
    const auto order = args.payload["order"].GetOr<std::shared_ptr<PortOrder>>(nullptr);
    if (!order)
        return;
    // Comes before the refresh, which sends the caravan off once the line reports that it is
    // loaded.
    order->RequestChangeState(PortOrder::State::loaded, &args);
    PlayLoadSound();
    RefreshElements();
}

void CaravansaryItemRenderer::PortConfirmPopup_Closed(BasePopup* sender, const PopupEvent::BasePopupArgs&) {
    if (auto* popup = dynamic_cast<BaseConfirmPopup*>(sender))
        popup->OnAccept.RemoveAll(this);
    // No refresh here, unlike the gem popup: opening this one did not stop the countdown.
    sender->OnClosed.RemoveAll(this);
}

} // namespace marnavo
