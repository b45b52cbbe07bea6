#pragma once

#include "model/Requirements.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/stock/SimpleConfirmPopup.h"

namespace marnavo {

class Button;
class ListUI;
class ParticleActivator;
class SkeletonImage;
class TextLocalization;
struct InboxMessage;

// A gift of the game's team, presented by its character. Its bundle: "inboxMessage", whose sender names the
// character and whose url the sound, and "rewards". The rewards are the player's once per opening, whether the
// button, the back key or anything else closes it.
class GiftMessagePopup : public BasePopup {
public:
    Ref<ListUI> rewardList;
    Ref<TextLocalization> bodyMessage;
    Ref<SkeletonImage> mentorSkeleton;
    Ref<ParticleActivator> particleActivator;
    Ref<Button> collectButton;

    std::shared_ptr<InboxMessage> inboxMessageData;
    // What this opening still has to grant.
    Requirements rewards;

    void Open(const Any& data) override;
    void OnAddTransitionCompleted() override;
    void Closed() override;
    // Bound to the button: the rewards fly from the list to the HUD.
    void CloseAndCollect();

protected:
    void OnCreated() override;

private:
    void SetData();
    void Grant(bool fly);
};

// Why a chat line may not be sent. Its bundle: "title", "message" and the "reason", which for
// "phone_verify_required" offers the way to verify a phone.
class ChatSendMessageErrorPopup : public SimpleConfirmPopup {
public:
    Ref<Button> acceptPhoneVerifyButton;
    Ref<TextLocalization> acceptPhoneVerifyText;
    Ref<TextLocalization> cancelText;

    void Open(const Any& data) override;

private:
    void acceptPhoneVerifyButton_OnClick();
};

} // namespace marnavo
