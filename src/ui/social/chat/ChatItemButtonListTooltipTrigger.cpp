/*
 * Sets up a chat line's menu when the pointer is released over it, and acts on the button that the
 * player then picks. The line is read from the ChatItemRenderer on the same node at the release,
 * and is kept for the pick. A report asks first whether the player may report the line, and only
 * then opens the confirm popup.
 */
#include "ui/social/chat/ChatItemButtonListTooltipTrigger.h"

#include "base/Ulvlogger.h"
#include "model/Player.h"
#include "net/thrift/ChatRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "ui/popups/PopupManager.h"
#include "ui/social/chat/ChatItemRenderer.h"

namespace marnavo {

using Type = ListButtonData::Type;

void ChatItemButtonListTooltipTrigger::OnPointerUp(const PointerEvent& event) {
    itemRenderer = node().Get<ChatItemRenderer>();
    chatMessageData = itemRenderer ? itemRenderer->GetData() : nullptr;
    if (!chatMessageData) {
        Ulvlogger::LogError("Could not get tribe data.");
        return;
    }
    buttonTypes.clear();
    // A line without its sender names nobody to report.
    if (chatMessageData->player && !Player::instance()->IsMyTribeChatMessage(*chatMessageData))
        buttonTypes = {Type::reportFraud};
    // The types are settled before SetData and the base handler run, so neither sees the buttons
    // of an earlier press.
    SetData();
    ButtonListTooltipTrigger::OnPointerUp(event);
}

void ChatItemButtonListTooltipTrigger::ButtonList_OnItemClicked(ListUI* sender,
                                                                const ListEvent::ListChangeEventArgs& args) {
    ButtonListTooltipTrigger::ButtonList_OnItemClicked(sender, args);
    if (chatMessageData && PressedButton(args) == Type::reportFraud)
        Report();
}

Task<> ChatItemButtonListTooltipTrigger::Report() {
    // Another release may replace chatMessageData while the check below waits, so the coroutine
    // holds the line itself. The bundle is filled before that wait too, and reports the line as it
    // was when the button was pressed.
    const std::shared_ptr<ChatMessageData> line = chatMessageData;
    const PlayerRecord& sender = *line->player;
    const AnyMap bundle{{"reportType", "chatMessage"},
                        {"data", AnyMap{{"id", std::string(*line->id)},
                                        {"message", std::string(*line->message)},
                                        {"timestamp", static_cast<std::int64_t>(line->timestamp)},
                                        {"playerId", static_cast<std::int64_t>(sender.id)},
                                        {"playerName", std::string(*sender.name)}}}};
    if (co_await Player::instance()->CanPlayerReportFraud("chatMessage", *line->id))
        PopupManager::instance()->Add(PopupType::fraudReportConfirm, bundle);
}

} // namespace marnavo
