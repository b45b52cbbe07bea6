/*
 * Carries out the changes a player can ask for in tribe membership: kicking, promoting or demoting
 * a member, leaving, and asking to join. The member orders and leaving go through a confirm popup
 * first, and the request is sent from that popup's accept handler. A kick and a leave share one
 * server path, told apart by whose player id is sent. Leaving also clears local tribe state, while
 * the other actions change nothing here.
 */
#include "ui/social/tribe/TribeMemberActions.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/UserPrefs.h"
#include "core/net/ServerLink.h"
#include "model/Player.h"
#include "model/Tribe.h"
#include "net/thrift/PlayerRecords.h"
#include "social/chat/DonationRequestManager.h"
#include "social/chat/TribeChatController.h"
#include "ui/GUIUtils.h"
#include "ui/alerts/LogManager.h"
#include "ui/popups/BaseConfirmPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/renderers/ListButtonData.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

using Type = ListButtonData::Type;

// Points at constant strings and owns none of them. The path is copied into a std::string before a
// popup handler keeps it.
struct Order {
    const char* title;
    const char* message;
    const char* path;
};

// Any other menu type gives nullopt, which ConfirmMemberOrder treats as a call without an order. A
// new member order needs its case here.
std::optional<Order> OrderOf(Type type) {
    switch (type) {
    case Type::kickFromTribe:
        return Order{"kick_member_from_tribe_confirm_popup_header", "kick_member_from_tribe_confirm_popup_message",
                     AppConfig::DEF_KICK_FROM_TRIBE};
    case Type::tribeMemberPromote:
        return Order{"promote_tribe_member_confirm_popup_header", "promote_tribe_member_confirm_popup_message",
                     AppConfig::DEF_TRIBE_MEMBER_PROMOTE};
    case Type::tribeMemberDemote:
        return Order{"demote_tribe_member_confirm_popup_header", "demote_tribe_member_confirm_popup_message",
                     AppConfig::DEF_TRIBE_MEMBER_DEMOTE};
    default: return std::nullopt;
    }
}

// The form is the same for every order, so the path alone decides what happens to the member. A
// failed answer is logged and nothing is rolled back or shown.
void SendOrder(const std::string& path, const PlayerRecord& member) {
    ServerLink::SendAPIRequest(
        nullptr,
        {.url = AppController::baseURL() + path,
         .content = Toolbox::ConvertDicToKeyValueString({{"targetPlayerId", ToString(member.id)}})},
        [](const NetworkResult& result) {
            // A stale result is passed over silently, so the warning stands for a real refusal or
            // failure.
            if (!result.ok() && !result.stale())
                Ulvlogger::LogWarning("Tribe member change response is: " + HttpStatus::Name(result.response));
        });
}

// Takes the record by value, because the coroutine can be suspended at the chat and must keep the
// record alive itself.
Task<> Leave(std::shared_ptr<PlayerRecord> own, bool forgetDonationRequest) {
    // Sent before any local data is removed. Its answer is not awaited, so the steps below run
    // even if the server refuses.
    SendOrder(AppConfig::DEF_KICK_FROM_TRIBE, *own);
    if (const Ref<TribeChatController> chat = TribeChatController::instance())
        co_await chat->UnsubscribeFromChat();
    // Looked up after the wait, so a tribe that disappeared in the meantime is simply skipped.
    const auto& player = *Player::instance();
    if (player.tribe)
        player.tribe->RemoveTribeData();
    UserPrefs::DeleteKey(UserPrefs::prefKey::last_seen_chat_message_id);
    // The manager may be absent. The caller's flag decides whether the player's last request is
    // dropped with the tribe.
    if (const Ref<DonationRequestManager> donations = DonationRequestManager::instance();
        donations && forgetDonationRequest)
        donations->lastDoantionRequestOfCurrentPlayer = nullptr;
    Navigator::instance()->OverlayClicked();
}

} // namespace

void ConfirmMemberOrder(Object& owner, const ListEvent::ListCustomEventArgs& args) {
    const auto type = args.data.Get<Type>();
    const auto member = args.selectedItem.Get<std::shared_ptr<PlayerRecord>>();
    const auto order = type ? OrderOf(*type) : std::nullopt;
    // Both the menu type and the record must be in the event, and the type must map to an order.
    // Otherwise no popup opens.
    if (!order || !member) {
        Ulvlogger::LogWarning("DispatchEvent without order");
        return;
    }
    // The member's name goes in as an argument of the message. The payload repeats record and path
    // for the popup, but the sending below relies on its own captures.
    const AnyMap bundle{{"title", order->title},
                        {"message", order->message},
                        {"message_args", AnyList{*(*member)->name}},
                        {"payload", AnyMap{{"player", *member}, {"order", order->path}}}};
    const auto popup = PopupManager::instance()->Add<BaseConfirmPopup>(PopupType::simpleConfirm, bundle);
    // Without a popup nothing is sent. The handler shares the record and copies the path, since it
    // runs after this function has returned.
    if (popup)
        popup->OnAccept.Add(&owner, [member = *member, path = std::string(order->path)] { SendOrder(path, *member); });
}

void ConfirmLeavingTribe(Object& owner, std::shared_ptr<PlayerRecord> own, bool forgetDonationRequest) {
    const auto& player = *Player::instance();
    // The tribe check also guards the read of the tribe's name for the message below.
    if (!own || !player.hasTribe())
        return;
    const AnyMap bundle{{"title", "leave_tribe"},
                        {"message", "leave_tribe_confirm_popup_message"},
                        {"message_args", AnyList{*player.tribe->tribeData->name}},
                        {"payload", AnyMap{{"player", own}, {"order", AppConfig::DEF_KICK_FROM_TRIBE}}}};
    const auto popup = PopupManager::instance()->Add<BaseConfirmPopup>(PopupType::simpleConfirm, bundle);
    if (popup)
        popup->OnAccept.Add(&owner, [own, forgetDonationRequest] { Leave(own, forgetDonationRequest); });
}

void AskToJoinTribe(const TribeData& tribe) {
    const auto tell = [](const std::string& key, GUIUtils::Colors color, const AnyList& args = {}) {
        LogManager::instance()->Alert(key, LogManager::Type::info, GUIUtils::GetColor(color),
                                      LogManager::AlertPosition::top, args);
    };
    // Being in a tribe is tested before the target's size, so a player with a tribe is told to
    // leave it even when the target is full.
    if (Player::instance()->hasTribe()) {
        tell("should_leave_tribe_first_message", GUIUtils::Colors::unavailbledOrange, {*tribe.name});
        return;
    }
    // The limit follows from the tribe's level, so the same member count can be full at one level
    // and open at the next.
    if (tribe.memberCount == Tribe::MaxMemberCount(tribe.level)) {
        tell("tribe_limit_reached", GUIUtils::Colors::unavailbledOrange);
        return;
    }
    ServerLink::SendAPIRequest(nullptr,
                               {.url = AppController::baseURL() + AppConfig::DEF_TRIBE_JOIN_REQUEST,
                                .content = Toolbox::ConvertDicToKeyValueString({{"tribeId", ToString(tribe.id)}})});
    // Shown as soon as the request is handed over, with no look at an answer: it reports the
    // sending, not an acceptance.
    tell("requestTribeMembership_is_sent_message", GUIUtils::Colors::availabledWhite, {*tribe.name});
}

} // namespace marnavo
