/*
 * Sends the player's donation requests, gifts and collections to the server and acts on the
 * answers. A request or a gift travels as a chat message with a donation request inside; a
 * collection sends only the request's id. The local state follows the server's answer: the latest
 * own request, the script event for a gift and the collected units come only after a success. The
 * set of ids being collected keeps two collections of one request from overlapping.
 */
#include "social/chat/DonationRequestManager.h"

#include "base/Random.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/config/ApiNames.h"
#include "core/net/ServerLink.h"
#include "core/resources/SoundManager.h"
#include "core/time/TimeManagerCore.h"
#include "map/buildings/StorageManager.h"
#include "model/Player.h"
#include "model/Requirements.h"
#include "net/thrift/ChatRecords.h"
#include "rules/ScriptEngine.h"
#include "ui/GUIUtils.h"
#include "ui/alerts/LogManager.h"
#include "ui/flying/GUIAnimator.h"

namespace marnavo {
namespace {

constexpr Seconds flightTime = 1.5s;

// The id is cut to 32 bits, the width that the record has for it, so comparisons with it must cut
// the player's id in the same way.
std::shared_ptr<PlayerRecord> OwnRecord() {
    const auto own = std::make_shared<PlayerRecord>();
    own->id = static_cast<std::int32_t>(Player::instance()->id());
    own->name = Player::instance()->playerName();
    own->level = Player::instance()->level();
    return own;
}

void AlertFailure(const std::string& key) {
    LogManager::instance()->Alert(key, LogManager::Type::info, GUIUtils::GetColor(GUIUtils::Colors::unavailbledOrange));
}

std::string FormOf(std::string_view key, std::int64_t value) {
    return std::string(key) + "=" + std::to_string(value);
}

} // namespace

Task<> DonationRequestManager::SendDonationRequst(Requirement requirement) {
    const int now = TimeManagerCore::UtcNowTimestamp();
    const auto own = OwnRecord();
    const auto message = std::make_shared<ChatMessageData>(own, "", now);
    message->donationRequest =
        std::make_shared<DonationRequest>(static_cast<int>(requirement.type()), 0, requirement.count, now, own);
    message->id = Guid::New().ToString();
    const NetworkResult result = co_await ServerLink::SendAPIRequestAsync(
        {.url = AppController::baseURL() + AppConfig::DEF_REQUEST_FOR_DONATION, .content = message->Write()});
    if (!result.ok())
        co_return AlertFailure("donation_request_not_successful");
    // The request kept is the one in the server's answer, not the one built above.
    lastDoantionRequestOfCurrentPlayer = Decode<ChatMessageData>(result.data)->donationRequest;
}

// The new message has the giver as its sender, while the request inside keeps its owner. That
// difference tells a gift from the request itself. The request is shared with the original
// message, not copied.
std::shared_ptr<ChatMessageData> DonationRequestManager::CreateDonateChatMessage(const ChatMessageData& message) const {
    const auto donation = std::make_shared<ChatMessageData>(OwnRecord(), "", TimeManagerCore::UtcNowTimestamp());
    donation->donationRequest = message.donationRequest;
    donation->id = Guid::New().ToString();
    return donation;
}

Task<bool> DonationRequestManager::SendDonation(std::shared_ptr<ChatMessageData> message) {
    // Every end but success gives the unit back, a request that failed for good included.
    try {
        const NetworkResult result =
            co_await ServerLink::SendAPIRequestAsync({.url = AppController::baseURL() + AppConfig::DEF_DONATE_ONE_ITEM,
                                                      .content = CreateDonateChatMessage(*message)->Write()});
        // A refusal needs no alert here: the false tells the caller to return the unit.
        if (!result.ok())
            co_return false;
    } catch (const NetworkRequestException& error) {
        Ulvlogger::LogWarning("The donation was not sent: " + Describe(error));
        co_return false;
    }
    FireDonateEvent(*message);
    co_return true;
}

void DonationRequestManager::FireDonateEvent(const ChatMessageData& message) {
    ExecutionContext context("tribe", nullptr, "OnDonate");
    context.Arguments["product"] = Product(message.donationRequest->product).name;
    // One call gives one unit, so the count is fixed.
    context.Arguments["count"] = 1;
    _scriptEngine()->FireEvent(context);
}

Task<std::optional<int>> DonationRequestManager::SendCollectRequest(std::int64_t id) {
    const NetworkResult result = co_await ServerLink::SendAPIRequestAsync(
        {.url = AppController::baseURL() + AppConfig::DEF_DONATION_COLLECT_BY_ID,
         .content = FormOf("donationRequestId", id)});
    if (!result.ok())
        co_return std::nullopt;
    const auto collected = Decode<DonationRequest>(result.data);
    lastDoantionRequestOfCurrentPlayer = collected;
    // Raised after the field is replaced, so that a handler that reads it finds the collected
    // request.
    OnDonationRequestCollect.Raise();
    // The server's count, which no other player can set.
    co_return std::clamp<int>(collected->currentValue, 0, collected->maxValue);
}

Task<> DonationRequestManager::TryToCollectDonation(std::shared_ptr<ChatMessageData> message, Vec3 point) {
    const auto request = message->donationRequest;
    const bool collected = request->isCollected.IsSet() && request->isCollected;
    // The space is checked against the count known here, before the server is asked. A request
    // whose collected mark is unset counts as not collected.
    if (collected || IsCollecting(request->id) || !_storageManager()->HasSpace(request->currentValue))
        co_return;
    // Entered before the wait, so that a second call during the request stops at the check above.
    collecting.insert(request->id);
    const std::optional<int> count = co_await SendCollectRequest(request->id);
    // Taken out on a refusal too, so that the player can try again.
    collecting.erase(request->id);
    if (!count)
        co_return AlertFailure("donation_collect_not_successful");
    request->isCollected = true;
    // The gain uses the server's count, not the one shown: if the message says 3 and the server
    // has counted 4 of 5, the player gets 4.
    const Requirement gain(static_cast<int>(request->product), *count);
    _soundManager()->Play("snap", AudioType::mapElements, 0.8f, true);
    _player()->AddResource(gain, Player::Reason::Donate, "donateReceive");
    GUIAnimator::Achieve(gain, point, flightTime, 0s, false);
}

} // namespace marnavo
