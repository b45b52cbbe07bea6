#pragma once

#include "core/events/ChatEvent.h"
#include "ui/popups/BasePopup.h"
#include "ui/renderers/BaseItemRenderer.h"
#include "ui/social/players/FriendItemButtonListTooltipTrigger.h"

namespace marnavo {

class ListUI;
class RecyclerVerticalScroll;
class Text;
class TextLocalization;
struct NetworkResult;
struct PlayerRecord;
struct PlayerRecordList;

// A player who liked the city, and when.
class LikersListItemRenderer : public BaseItemRenderer {
public:
    Ref<TextLocalization> time;
    Ref<TextLocalization> playerName;
    Ref<Text> playerLevel;
    std::shared_ptr<PlayerRecord> playerRecord;

    void SetData(const Any& data) override;
    const std::shared_ptr<PlayerRecord>& GetPlayerRecord() const { return playerRecord; }
};

// The menu of a liker's row.
class LikersItemButtonListTooltipTrigger : public FriendItemButtonListTooltipTrigger {
protected:
    bool GetPlayerRecord() override;
};

// The players who liked the city. It asks again when a like is told live, at most once in two seconds.
class LikersListPopup : public BasePopup {
public:
    Ref<RecyclerVerticalScroll> likersRecycler;
    Ref<Node> NoOneLikedMessage;
    std::shared_ptr<PlayerRecordList> likersPlayerRecordList;
    bool likersListDataRequestFlag = false;
    int likersListDataRequestDelay = 2;

    void Open(const Any& data) override;
    void Closed() override;
    // Asks for the list, unless it was asked for within the delay.
    void ScheduleRequest();

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    void Notification_Received(const ChatEvent::UserMQTTNotificationArgs& args);
    void TakeReply(const NetworkResult& result);

    Timer openingRequest;
};

// Another player's card: level, likes, population, storage, tribe, and what the player has done.
class PlayerProfilePopup : public BasePopup {
public:
    Ref<Node> waitObject;
    Ref<Node> profileView;
    Ref<ListUI> list;
    Ref<Text> level;
    Ref<Text> likes;
    Ref<Text> population;
    Ref<Text> storageCapacity;
    Ref<TextLocalization> playerName;
    Ref<TextLocalization> tribeName;
    Ref<Node> tribeContainer;
    std::shared_ptr<PlayerRecord> _data;

    void Open(const Any& data) override;

private:
    void TakeReply(const NetworkResult& result);
    void Fill();
    // Numbers the requests: only the latest one's answer fills the card.
    int lastRequest = 0;
};

} // namespace marnavo
