/*
 * Fills the rows of the tribe tabs, the search list and the coop tickets, and runs the menu that
 * opens on a tribe found by search. A tribe row keeps the tribe it was given, and the menu reads
 * it from the renderer on its own node at the moment of the press, so the row must be filled
 * first. A chosen entry leads to a join question, a report popup, or a profile request whose
 * answer leaves as a click event through the list that owns the row.
 */
#include "ui/social/tribe/TribeRows.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/net/ServerLink.h"
#include "core/resources/ResourceManager.h"
#include "engine/widgets/Image.h"
#include "model/Player.h"
#include "model/Tribe.h"
#include "net/thrift/PlayerRecords.h"
#include "ui/GUIUtils.h"
#include "ui/alerts/LogManager.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/popups/PopupManager.h"
#include "ui/shaping/TableShaper.h"
#include "ui/social/tribe/TribeBaseView.h"
#include "ui/social/tribe/TribeMemberActions.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

using Type = ListButtonData::Type;

struct TabFace {
    const char* title;
    const char* icon;
};

// Both pointers refer to string literals, so a returned face stays valid for the whole run of the
// program.
std::optional<TabFace> FaceOf(TribeBaseView::Type tab) {
    switch (tab) {
    case TribeBaseView::Type::chat: return TabFace{"tribe_chat", "order-balloon-violet"};
    case TribeBaseView::Type::profile: return TabFace{"tribe_profile", "population"};
    case TribeBaseView::Type::search: return TabFace{"search_tribe", "magnifier-icon"};
    case TribeBaseView::Type::create: return TabFace{"tribe_tab_create", "tribe-button-icon"};
    case TribeBaseView::Type::tribeProfileView: return TabFace{"tribe_profile_view", "magnifier-icon"};
    case TribeBaseView::Type::none: break;
    }
    // Besides none, a number cast to the enum that matches no case ends here, and the caller then
    // draws no face.
    return std::nullopt;
}

} // namespace

// The base is given an empty value instead of the tab, and the title and icon are laid over its
// result. A row value of another type therefore stays as the base left it.
void TribeTabButtonItemRenderer::SetData(const Any& data) {
    BaseTabButtonItemRenderer::SetData({});
    const auto tab = data.Get<TribeBaseView::Type>();
    if (!tab)
        return;
    if (const auto face = FaceOf(*tab)) {
        title->SetText(true, face->title);
        icon->SetSprite(ResourceManager::GetSprite(face->icon));
        icon->node().SetActive(true);
    }
}

void TribeListItemRenderer::SetData(const Any& data) {
    if (auto tribe = data.GetOr<std::shared_ptr<TribeData>>())
        _data = std::move(tribe);
    if (!_data)
        return;
    // Each by its own direction, so that a tribe's name stands over its description in either language.
    tribeName->SetText(false, *_data->name);
    // The name is centred vertically, while the description below is held to the top edge, so that
    // a text of several lines starts at the same height in each row.
    tribeName->SetTextAlignment(IsTextPersian(*_data->name) ? Alignment::middleRight : Alignment::middleLeft);
    tribeDescription->SetText(false, *_data->description);
    tribeDescription->SetTextAlignment(IsTextPersian(*_data->description) ? Alignment::upperRight
                                                                          : Alignment::upperLeft);
    // The limit depends on the tribe's level: 12 members at a level that allows 30 read as
    // "12/30".
    tribeMemberCount->SetText(false,
                              ToString(_data->memberCount) + "/" + ToString(Tribe::MaxMemberCount(_data->level)));
}

// The renderer and its tribe are looked up again at each press, since a recycled row may have been
// filled with another tribe since the last one. Without a tribe the base never hears of the press.
void TribeItemButtonListTooltipTrigger::OnPointerUp(const PointerEvent& event) {
    itemRenderer = node().Get<TribeListItemRenderer>();
    tribeData = itemRenderer ? itemRenderer->GetData() : nullptr;
    if (!tribeData) {
        Ulvlogger::LogError("Could not get tribe data.");
        return;
    }
    // Entries of an earlier press are dropped first. All three new ones hang on the same
    // eligibility check.
    buttonTypes.clear();
    if (Player::instance()->IsEligableToSendRequesetTribeMember(tribeData->id))
        buttonTypes = {Type::requestTribeMembership, Type::tribeProfileView, Type::reportFraud};
    SetData();
    ButtonListTooltipTrigger::OnPointerUp(event);
}

void TribeItemButtonListTooltipTrigger::ButtonList_OnItemClicked(ListUI* sender,
                                                                 const ListEvent::ListChangeEventArgs& args) {
    ButtonListTooltipTrigger::ButtonList_OnItemClicked(sender, args);
    // The tribe tested here is the one stored by OnPointerUp, so the chosen entry acts on the row
    // that was pressed.
    const std::optional<Type> pressed = PressedButton(args);
    if (!tribeData || !pressed)
        return;
    switch (*pressed) {
    case Type::requestTribeMembership: RequestMembership(); break;
    case Type::tribeProfileView: ShowProfile(); break;
    case Type::reportFraud: Report(); break;
    default: break;
    }
}

void TribeItemButtonListTooltipTrigger::RequestMembership() const {
    AskToJoinTribe(*tribeData);
}

void TribeItemButtonListTooltipTrigger::ShowProfile() {
    // The index is read before the request goes out, because the row may stand elsewhere in the
    // list once the answer arrives. It is -1 when there is no renderer.
    const int row = itemRenderer ? itemRenderer->index() : -1;
    ServerLink::SendAPIRequest(
        this,
        {.url = AppController::baseURL() + AppConfig::DEF_TRIBE_PROFILE_VIEW,
         .content = Toolbox::ConvertDicToKeyValueStringWithEscape({{"name", *tribeData->name}}),
         .expectedRefusal = HttpStatus::NotFound},
        [this, row](const NetworkResult& result) {
            if (result.stale())
                return;
            if (!result.ok()) {
                Ulvlogger::LogWarning("Tribe profile view api faild " + HttpStatus::Name(result.response));
                return;
            }
            if (!recyclerEventHandler)
                recyclerEventHandler = node().Get<RecyclerEventHandler>();
            // The answer is passed on only from a list of the Tooltip kind that has an owner;
            // otherwise it is dropped.
            if (!recyclerEventHandler || !recyclerEventHandler->recyclerViewOwner ||
                recyclerEventHandler->recyclerViewOwner->listType != ListCustomFeatures::ListKinds::Tooltip)
                return;
            // TribeScreen reads the tab to open from selectedItem and hands data, still undecoded,
            // to the view of that tab.
            recyclerEventHandler->ClickEventSender({.selectedIndex = row,
                                                    .selectedItem = Any(TribeBaseView::Type::tribeProfileView),
                                                    .data = result.data});
        });
}

Task<> TribeItemButtonListTooltipTrigger::Report() {
    const std::shared_ptr<TribeData> tribe = tribeData;
    // The bundle is complete before the wait below, so a press that replaces tribeData in the
    // meantime cannot change which tribe is reported.
    const AnyMap bundle{{"reportType", "tribe"},
                        {"data", AnyMap{{"id", tribe->id},
                                        {"lastChangedAt", static_cast<std::int64_t>(tribe->lastChangedAt)},
                                        {"name", *tribe->name},
                                        {"description", *tribe->description},
                                        {"creatorPlayerId", static_cast<std::int64_t>(tribe->creatorPlayerId)}}}};
    if (co_await Player::instance()->CanPlayerReportFraud("tribe", ToString(tribe->id)))
        PopupManager::instance()->Add(PopupType::fraudReportConfirm, bundle);
}

// A value of another type empties ticketData, and SetAppearance then leaves the widgets as they
// were.
void TribeTicketItemRenderer::SetData(const Any& data) {
    ticketData = data.Get<TribeTicketItemData>();
    SetAppearance();
}

void TribeTicketItemRenderer::SetAppearance() {
    if (!ticketData)
        return;
    tribeName->SetText(false, ticketData->tribeName);
    frame->SetColor(ticketData->color);
}

} // namespace marnavo
