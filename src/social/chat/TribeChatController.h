#pragma once

#include "base/EnumNames.h"
#include "core/events/TribeEvents.h"
#include "social/chat/ChatController.h"

namespace marnavo {

struct DonationRequest;

// The chat of the player's tribe. Besides the lines it folds the donation records into one entry per open request and
// counted notices of who gave to the player's own, and acts on the markers that the server posts there.
class TribeChatController : public ChatController, public Singleton<TribeChatController> {
public:
    MARNAVO_NESTED_ENUM(ChatMessageType, none, message, donation, donationNotification, tribeChangeNotification,
                        tribeMemberLeftNotification, coopShipEnrollNotification, coopShipPickedNotification,
                        coopEventStartedNotification, coopEventEndedNotification, coopCurrentShipEndedNotification,
                        coopEventIsColsingNotification, tribeMemberPromoteNotification, tribeMemberDemoteNotification,
                        coopShoutNotification);

    // Donations by one member to one request merge into one notice within so many seconds of the first.
    static constexpr int notificationComboTimeLimit = 60;

    // The last line that arrived was a donation: the chat box then only redraws its cells.
    bool isLastMessageDonation = false;

    TribeEvents::ShipChooseToastClickedHandler ShipChooseToastClicked;
    TribeEvents::OnCoopEventStartedNotificationReceivedHandler OnCoopEventStartedNotificationReceived;
    TribeEvents::OnCoopEventEndedNotificationReceivedHandler OnCoopEventEndedNotificationReceived;
    TribeEvents::OnCoopEventClosingNotificationReceivedHandler OnCoopEventClosingNotificationReceived;

    static ChatMessageType GetMessageType(const ChatMessageData& message);
    // `none` for an empty list.
    ChatMessageType GetLastMessageType();
    // The count of a donation notice: 1 where its text holds no whole number in range.
    static int NotificationCount(std::string_view text);

    std::string GetChatTopic() override;
    void OnChatMessageReceived(const ChatEvent::ChatMessageEventArgs& args) override;
    void ChatListRefresh() override;
    Task<> RequestToSubscribe() override;

    // The tribe's open requests, as the server holds them.
    Task<> GetMyTribeDonationRequestsAndRefreshChatList();
    void ProcessTribeChatListForListUI();
    // Seconds left until the request ends; 0 for none.
    static int GetRemainedTime(const DonationRequest* request);

    void DispatchOnCoopEventStartedEvent();
    void DispatchOnCoopEventClosingNotificatiionReceivedEvent();
    void DispatchOnCoopEventEndedNotificationReceivedEvent();

protected:
    Task<> OnLoaderKilled() override;
    void HistoryBrought(const ChatList& newMessages) override;

private:
    Task<> Tribe_DataChangedHandler();
    void ProcessAndAddDonationChatMessageToList(ChatList& result, const std::shared_ptr<ChatMessageData>& message);
    void UpdateCurrentValueOfRelatedDonationRequestAndCreateOrUpdateADonationNotification(
        ChatList& result, int relatedIndex, const std::shared_ptr<ChatMessageData>& donation);
    void CreateOrUpdateDonationNotification(ChatList& result, const std::shared_ptr<ChatMessageData>& donation);
    static int FindRelatedDonationRequestInChatList(const ChatList& list, const ChatMessageData& donation);
    std::shared_ptr<DonationRequest> GetLastDonationRequestOfCurrentPlayerFromChatList(const ChatList& list) const;
    void CheckForTribeEvent();
    // Whether the marker tells of a change of the tribe's members or their roles.
    static bool IsMembershipMarker(ChatMessageType type);
    void CheckForCoopEvent();
    // The server's record decides what the coop markers mean, since anyone on the topic can post them.
    Task<> AskForCurrentCoopEvent(ChatMessageType marker);
    // How long before the end of its record an event may close, for the clocks' difference.
    static constexpr int closingLeeway = 10;
    // A toast with the ship's icon; `name` fills its placeholder.
    void ShowCoopToast(const std::string& key, const std::string& name, std::function<void()> callback);
};

} // namespace marnavo
