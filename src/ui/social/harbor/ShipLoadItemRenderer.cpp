/*
 * Shows the lines of a ship's order and sends their loads, and fills the rows of the ranking and
 * the goods of a cargo. A line comes in through SetData, from the list or from the ship's update,
 * and the slider then moves from the fill last shown to the new one. A press goes to
 * SendLoadEvent, which asks the script whether the load is possible; if it is not, a popup offers
 * the goods, and accepting it leads back to the same method. The harbor and coop variants supply
 * the ship to follow and the event to fire.
 */
#include "ui/social/harbor/ShipLoadItemRenderer.h"

#include "base/Format.h"
#include "base/Ulvlogger.h"
#include "core/resources/ResourceManager.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "map/buildings/Ports.h"
#include "map/harbor/CoopShip.h"
#include "map/harbor/Ship.h"
#include "map/harbor/ShipLineLoadController.h"
#include "model/ListRecords.h"
#include "model/Player.h"
#include "model/Product.h"
#include "model/Requirements.h"
#include "net/thrift/HarborRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "rules/ExecutionContext.h"
#include "rules/ScriptEngine.h"
#include "ui/flying/GUIAnimator.h"
#include "ui/lists/ListUI.h"
#include "ui/localization/Localization.h"
#include "ui/panels/CustomSlider.h"
#include "ui/popups/PopupManager.h"
#include "ui/text/TextLocalization.h"
#include "ui/tutor/ButtonListeners.h"

namespace marnavo {
namespace {

// The number of loaded slots: 5 in total with 2 available gives 3. No line counts as 0, so the
// first fill starts from an empty bar.
int Filled(const ShipOrderLine* line) {
    return line ? line->totalSlots - line->availableSlots : 0;
}

// The product that the line names, or nothing for a name that the game does not know.
std::optional<ResourceType> ProductOf(const ShipOrderLine& line) {
    // An unknown name arrives as an exception. It ends here, so that one bad line does not stop
    // the filling of the list.
    try {
        return Resource::GetType(*line.productType);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

} // namespace

void ShipLoadItemRenderer::OnStart() {
    BaseItemRenderer::OnStart();
    // A plain press carries no arguments, which means a load without gems and without a video.
    loadButton->Clicked.Add(this, [this] { SendLoadEvent(nullptr); });
    // SetData subscribes as well, since either may run first. AddIfAbsent keeps it to one
    // subscription.
    if (Ship* followed = ship())
        followed->Update.AddIfAbsent(this, &ShipLoadItemRenderer::Ship_Update);
}

// A list may give the cell its line before it enables the cell: the fill then starts again from nothing.
void ShipLoadItemRenderer::OnEnabled() {
    BaseItemRenderer::OnEnabled();
    // With no old line the fill is counted from 0, and with the slider at 0 RefereshElements
    // applies its opening delay.
    oldShipLine = nullptr;
    Tween::Stop(node());
    if (availableSlider)
        availableSlider->SetValue(0);
    if (shipLine)
        RefereshElements();
}

// The row may be the line of a record that the ship has replaced since the list was filled: the cell shows the line
// of the ship's current record.
void ShipLoadItemRenderer::SetData(const Any& data) {
    shipLine = data.GetOr<std::shared_ptr<ShipOrderLine>>(nullptr);
    // Without a line the cell keeps its last look, but SendLoadEvent refuses to load from it.
    if (!shipLine)
        return;
    if (Ship* followed = ship()) {
        followed->Update.AddIfAbsent(this, &ShipLoadItemRenderer::Ship_Update);
        if (const auto current = followed->shipData())
            for (const auto& line : current->shipOrderLines)
                if (line->id == shipLine->id && line != shipLine) {
                    // The ship's record takes the place of the list's, so it is given this cell's
                    // ship type first.
                    line->shipType = shipType();
                    shipLine = line;
                }
    }
    // The upper end is at least 1, so a line without slots does not give the slider an empty
    // range.
    availableSlider->SetRange(0, static_cast<float>(std::max<int>(shipLine->totalSlots, 1)));
    if (trainingListener)
        trainingListener->key.clear();
    RefereshElements();
}

void ShipLoadItemRenderer::RefereshElements() {
    // Despite its name this holds the id of the line, by which Ship_Update finds the cell's line
    // in a fresh record.
    productID = shipLine->id;
    SetView();
    // The delay is for a bar that stands empty, as it does when the cell has just been enabled. A
    // bar that is already filled moves at once.
    const Seconds delay = availableSlider->value() == 0 ? delayOnOpen : 0s;
    availableSlider->SetValue(availableSlider->value());
    const int from = Filled(oldShipLine.get());
    const int to = Filled(shipLine.get());
    // A run that is still going would keep writing its old values over the new ones.
    Tween::Stop(node());
    // A single new slot, as from 2 to 3, is set at once, while a larger step such as 0 to 3 runs
    // through the values between.
    if (to - from == 1) {
        availableSlider->SetValue(static_cast<float>(to));
    } else if (to != from) {
        Tween::Value(node(), static_cast<float>(from), static_cast<float>(to), sliderUpdateDuration)
            .Delay(delay)
            .Easing(Ease::outQuad)
            .OnStep(this, &ShipLoadItemRenderer::SetSliderValue);
    } else {
        availableSlider->SetValue(static_cast<float>(to));
    }
    // The record itself is kept, not a copy. If it is later changed in place, both ends of the
    // comparison read the same counts and the slider is set without a run.
    oldShipLine = shipLine;
}

void ShipLoadItemRenderer::SetSliderValue(float value) {
    availableSlider->SetValue(value);
}

// A line that names an unknown good is shown full and takes no press, so that the other lines still work.
void ShipLoadItemRenderer::SetView() {
    const std::optional<ResourceType> product = ProductOf(*shipLine);
    // Here known still holds the result of the previous call, so the warning comes when a line
    // turns unknown and not again with each refresh.
    if (!product && known)
        Ulvlogger::LogWarningFormat("ShipLoadItemRenderer: the ship asks for {0}, which is no product of the game.",
                                    *shipLine->productType);
    known = product.has_value();
    const bool open = known && shipLine->availableSlots > 0;
    loadButton->SetInteractable(open);
    needsText->node().SetActive(open);
    storageText->node().SetActive(open);
    fullText->SetActive(!open);

    const int owned = product ? _player()->GetResourceCount(*product) : 0;
    storageText->SetText(false, Localization::GetNumbers(owned));
    if (known)
        productImage->SetSprite(ResourceManager::GetSprite(*shipLine->productType));
    // The arrow tells whether the stock covers one slot: with 8 owned and 10 asked it is the
    // undeliverable one. The button still takes the press, which then leads to the offer to buy.
    deliverButtonImage->SetSprite(ResourceManager::GetSprite(
        owned < shipLine->productCount ? "harbor-not-deliverable-arrow" : "harbor-deliverable-arrow"));
    // This has to follow the choice of arrow above, because a closed line replaces that arrow
    // whatever the stock is.
    if (!open) {
        productImage->SetAlpha(fullAlpha);
        deliverButtonImage->SetSprite(ResourceManager::GetSprite("harbor-full-arrow"));
    } else {
        productImage->SetAlpha(1);
    }
    needsText->SetText(false, "X" + Localization::GetNumbers(shipLine->productCount));
}

// Gives true when a load has been sent. It gives false for a line that cannot take one, and also
// when the popup for buying the goods was asked for instead.
bool ShipLoadItemRenderer::SendLoadEvent(const BaseConfirmPopup::BasePopupArgs* args) {
    if (!shipLine || !known || shipLine->availableSlots <= 0)
        return false;
    std::optional<int> video = 0;
    const auto payload = args ? args->payload.map() : nullptr;
    if (payload) {
        const Any* entry = payload->Find("videoGemsGained");
        video = entry ? std::optional(entry->GetOr(0)) : std::nullopt;
    }
    // Gems gained by a video take the place of payment: with a gain of 3 the gems sent are 0,
    // while without one a price of 5 in the arguments is sent as 5.
    const int gems = video.value_or(0) > 0 ? 0 : (args ? args->data.GetOr(0) : 0);

    const auto harbor = Ship::harbor();
    const VariantMap arguments{{"product", *shipLine->productType}, {"count", shipLine->productCount}};
    // The check uses the harbor's event for the lines of the coop ship too. The variants differ
    // only in the event that FireShipLoadSlotEvent fires afterwards.
    ExecutionContext check("harbor", harbor.get(), "OnHarborLoadSlot");
    check.Arguments = arguments;
    if (!_scriptEngine()->FireCheck(check)) {
        const auto popup = _popupManager()->Add<BaseConfirmPopup>(
            PopupType::buyRequirements, AnyMap{{"overlayEnabled", true},
                                               {"title", "gem_use_header"},
                                               {"message", "gem_use_info"},
                                               {"buttonText", "consume_gem_button"},
                                               {"requirements", std::make_shared<Requirements>(Requirements{Requirement(
                                                                    *shipLine->productType, shipLine->productCount)})},
                                               {"reasonDetails", "shipLoad"}});
        // Accepting runs SendLoadEvent again with the popup's arguments, and the check above is
        // then made anew.
        if (popup)
            popup->OnAccept.Add(this, &ShipLoadItemRenderer::BuyRequirementsPopup_Accept);
        return false;
    }

    // The script event runs before ShowLoad, so the stock that ShowLoad displays is read after the
    // event's effects.
    FireShipLoadSlotEvent();
    // The list hears of the load twice: with true before it is sent, and with false from the
    // callback below.
    if (owner)
        owner->DispatchCustomEvent(index(), shipLine, true);
    ShowLoad();
    // The callback holds copies and not the cell, because the list may give the cell another line
    // before the callback runs.
    const Ref<ListUI> list = owner;
    const int row = index();
    const std::shared_ptr<ShipOrderLine> line = shipLine;
    ShipLineLoadController::LoadLine(shipLine, harbor ? harbor->id : 0, gems, video.value_or(0), [list, row, line] {
        if (list)
            list->DispatchCustomEvent(row, line, false);
    });
    // The gain is taken out of the payload once it has served for this load.
    if (payload)
        payload->erase("videoGemsGained");
    return true;
}

// Plays the goods leaving the stock and refreshes the counters and the cell's texts. The slider is
// not moved here: it follows when SetData brings the line's new state.
void ShipLoadItemRenderer::ShowLoad() {
    const Requirements load{Requirement(*shipLine->productType, shipLine->productCount)};
    GUIAnimator::Reduce(load, availableSlider->node().position(), 1.5s, 0s, false,
                        {.showMines = false, .sourceScale = Vec3::Uniform(1.5f)});
    _player()->UpdateResourceGUI(true);
    _player()->UpdateXPGUI(true);
    SetView();
}

void ShipLoadItemRenderer::BuyRequirementsPopup_Accept(BaseConfirmPopup* sender,
                                                       const BaseConfirmPopup::BasePopupArgs& args) {
    // The subscription ends with the first acceptance, so this popup cannot send a second load.
    sender->OnAccept.RemoveAll(this);
    SendLoadEvent(&args);
}

// The ship's fresh record of this cell's line.
void ShipLoadItemRenderer::Ship_Update(Ship* sender) {
    const auto data = sender->shipData();
    // The lines matter only while the ship is loading, so updates in other states leave the cell
    // as it is.
    if (!data || sender->state != ShipState::haveShipLoading)
        return;
    for (const auto& line : data->shipOrderLines) {
        if (line->id != productID)
            continue;
        line->shipType = shipType();
        // SetData compares this line with the fill last shown, so a load made by another player
        // moves the slider in the same way.
        SetData(line);
    }
}

// Sends the same product and count that SendLoadEvent gave to its check, under the event name that
// the variant supplies.
void ShipLoadItemRenderer::FireLoadScriptEvent(const char* eventName) const {
    const auto harbor = Ship::harbor();
    ExecutionContext context("harbor", harbor.get(), eventName);
    context.Arguments = {{"product", *shipLine->productType}, {"count", shipLine->productCount}};
    _scriptEngine()->FireEvent(context);
}

void HarborShipLoadItemRenderer::FireShipLoadSlotEvent() {
    FireLoadScriptEvent("OnHarborLoadSlot");
}

// Gives null when there is no harbor or it has no ship of this kind, and the callers test for that
// before they subscribe.
Ship* HarborShipLoadItemRenderer::ship() const {
    const auto harbor = Ship::harbor();
    return harbor && harbor->harborShip ? harbor->harborShip.get() : nullptr;
}

void CoopShipLoadItemRenderer::FireShipLoadSlotEvent() {
    FireLoadScriptEvent("OnCoopShipLoadSlot");
}

// Follows the coop ship of the same harbor object, again with null when there is none.
Ship* CoopShipLoadItemRenderer::ship() const {
    const auto harbor = Ship::harbor();
    return harbor && harbor->coopShip ? harbor->coopShip.get() : nullptr;
}

// The gap between the top rows and those near the player has no player.
void ShipRankItemRenderer::SetData(const Any& data) {
    const auto row = data.GetOr<std::shared_ptr<PlayerRankingItemData>>(nullptr);
    const std::shared_ptr<PlayerRecord> member = row ? row->baseData : nullptr;
    if (!member)
        return;
    // Both signs are needed: a record with an id but no name is still shown as a player.
    const bool gap = member->id == 0 && member->name.empty();
    // Cells are reused, so these are switched on again for a player as well as off for a gap.
    rankText->node().SetActive(!gap);
    scoreText->node().SetActive(!gap);
    nameText->SetText(false, gap ? "..." : std::string_view(*member->name));
    if (gap)
        return;
    rankText->SetText(Localization::GetNumbers(*member->rank));
    scoreText->SetText(Localization::GetNumbers(*member->score));
    // The player's own row has a solid frame, and the others a faint one at 0.35.
    const bool own = member->id == static_cast<std::int32_t>(_player()->id());
    background->SetAlpha(own ? 1.0f : 0.35f);
}

void ShipListResourceItemRenderer::SetData(const Any& data) {
    requirement = data.GetOr<std::shared_ptr<Requirement>>(nullptr);
    // Without a requirement the cell keeps what it showed before.
    if (!requirement)
        return;
    productCount->SetText(false, Localization::GetNumbers(requirement->count));
    productIcon->SetSprite(ResourceManager::GetSprite(requirement->product->name));
}

} // namespace marnavo
