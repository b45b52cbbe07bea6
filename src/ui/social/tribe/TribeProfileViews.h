#pragma once

#include "ui/lists/RecyclerEventHandler.h"
#include "ui/social/tribe/TribeBaseView.h"

namespace marnavo {

class Button;
class InputField;
class Text;
class TextLocalization;
struct PlayerRecord;
struct TribeData;

// A tribe's name, description, score, donations and members.
class TribeProfileView : public TribeBaseView {
public:
    Ref<TextLocalization> memberCount;
    Ref<RecyclerVerticalScroll> membersRecycler;
    Ref<TextLocalization> tribeDescription;
    Ref<TextLocalization> tribeName;
    Ref<TextLocalization> totalScore;
    Ref<TextLocalization> tribeDonationNumber;
    // May be absent.
    Ref<Text> tribeId;

    std::shared_ptr<TribeData> tribeData;

    void SetData(const Any& /*data*/) override { UpdateView(); }
    virtual void UpdateView();

protected:
    virtual void SetTribeMemberCount();
    // What the member rows are stamped with, which decides their menus.
    virtual int SetTribeMembersRelationType() const;
};

// The profile tab of a member: the description for the creator to edit, the upgrade for the tribe's authorities,
// leaving, and the orders that the member rows' menus hand to it.
class MyTribeProfileView : public TribeProfileView, public IRecyclerAware {
public:
    Ref<Button> leaveButton;
    Ref<Button> memberCountUpgradeButton;
    Ref<InputField> descriptionEditField;
    Ref<Node> descriptionEditArea;

    void UpdateView() override;
    void OnClickEventCalled(const ListEvent::ListCustomEventArgs& args) override;
    bool upgradeAvailable() const;
    std::shared_ptr<PlayerRecord> GetMyPlayerRecordInTribe() const;

protected:
    void OnCreated() override;
    void SetTribeMemberCount() override;
    int SetTribeMembersRelationType() const override;

private:
    void Tribe_DataChanged();
    void DescriptionEdited();
    void Upgrade();
    void Leave();
};

// Another tribe, from a search row: join it, or go back to the search.
class OtherTribeProfileView : public TribeProfileView {
public:
    using BackButtonClicked = UniqueEvent<>;
    static inline BackButtonClicked OnBackButtonClicked;

    Ref<Button> joinButton;
    Ref<Button> backButton;
    int tribeUnlockLevel = 10;

    // The wire bytes of a TribeData.
    void SetData(const Any& data) override;

protected:
    void OnCreated() override;
    int SetTribeMembersRelationType() const override;

private:
    void Join();
};

// The member list of the player's tribe by itself, with its creator's name.
class TribeMembersView : public TribeBaseView, public IRecyclerAware {
public:
    Ref<Text> memberCount;
    Ref<TextLocalization> ownerName;
    Ref<TextLocalization> tribeName;
    Ref<Button> leaveButton;
    Ref<RecyclerVerticalScroll> members;

    void SetData(const Any& data) override;
    void OnClickEventCalled(const ListEvent::ListCustomEventArgs& args) override;

protected:
    void OnCreated() override;

private:
    void RebuildList();
    void Leave();
};

} // namespace marnavo
