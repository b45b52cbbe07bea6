#pragma once

#include "ui/tooltips/ButtonListTooltip.h"

namespace marnavo {

class BaseItemRenderer;
class RecyclerEventHandler;
struct PlayerRecord;

// The menu of a player's row: gift, friendship, visit, the tribe's orders, profiles and report. What it offers
// follows the row's relationType, which the list stamps on its records.
class FriendItemButtonListTooltipTrigger : public ButtonListTooltipTrigger {
public:
    using ToolTipSelectResult = Event<int, const Any&>;

    // A tribe's profile, as the wire bytes of its TribeData.
    static inline ToolTipSelectResult OnToolTipSelectResult;

    std::shared_ptr<PlayerRecord> playerRecord;
    Ref<BaseItemRenderer> itemRenderer;

    void OnPointerUp(const PointerEvent& event) override;

    std::vector<ListButtonData::Type> GetProperButtons() const;
    // Records in the club's friend list, as the server sent them.
    static int friendsCount();

protected:
    void ButtonList_OnItemClicked(ListUI* sender, const ListEvent::ListChangeEventArgs& args) override;
    void SetData() override;
    // Takes the record from the row; false without one.
    virtual bool GetPlayerRecord();

private:
    bool notInFriendList() const;
    bool IsInvitableToTribe() const;
    bool IsTribeElder() const;
    bool IsNormalMember() const;
    // Hands the entry to the list's owner, when the list is of the Tooltip kind.
    void HandToOwner(const Any& selectedItem, const Any& data);
    void TryToSendAddFriendRequest();
    void TryToSendGift();
    void TrySendTribeProfileViewRequest();
    Task<> ShowPlayerReportRequestPopup();

    Ref<RecyclerEventHandler> recyclerEventHandler;
};

} // namespace marnavo
