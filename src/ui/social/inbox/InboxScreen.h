#pragma once

#include "base/OrderedMap.h"
#include "ui/lists/RecyclerEventHandler.h"
#include "ui/screens/BaseScreen.h"

namespace marnavo {

class InboxItemRenderer;
class RecyclerVerticalScroll;
struct InboxMessage;
struct NetworkResult;

// The inbox: the HUD button's list of messages, newest first, whose buttons this screen carries out. It marks the
// list read when it has slid in, and takes each message out of the list as it is answered.
class InboxScreen : public BaseScreen, public IRecyclerAware {
public:
    Ref<RecyclerVerticalScroll> recyclerView;
    Ref<Node> inboxEmptyText;

    void Open(const ScreenArgs* args) override;
    void OnPushTransitionCompleted() override;
    void OnClickEventCalled(const ListEvent::ListCustomEventArgs& args) override;

    void RefreshList();
    // Takes the message out of the list. An excluded one is dropped from every later list on this device.
    void RemoveItem(const std::shared_ptr<InboxMessage>& message, bool addToExcluded);

private:
    void Post(const std::string& url, const StringMap& form,
              std::function<void(InboxScreen&, const NetworkResult&)> answer = {});
    void DecideFriendship(const std::string& url, const StringMap& form);
    void FollowLink(const std::shared_ptr<InboxMessage>& message, const StringMap& form);
    void AnswerTribeInvitation(const std::shared_ptr<InboxMessage>& message, const StringMap& form);
    void DecideJoinRequest(const std::shared_ptr<InboxMessage>& message, const StringMap& form);
    void CollectGift(const std::shared_ptr<InboxMessage>& message, const StringMap& form, InboxItemRenderer& row);
    void CollectBroadcastGift(const std::shared_ptr<InboxMessage>& message, const StringMap& form);
    void BroadcastGiftAnswered(const std::shared_ptr<InboxMessage>& message, const NetworkResult& result);
    void TribeDecisionAnswered(const NetworkResult& result, bool joined);
};

} // namespace marnavo
