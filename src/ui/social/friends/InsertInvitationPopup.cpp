/*
 * Sends a friend's invitation code to the server and shows what came of it. A click with an empty
 * field stops at an error text; otherwise the code goes out as a form and the answer returns to
 * TakeReply. A refused code leaves the popup open with its error, while an accepted one pays the
 * reward, closes the popup and marks the player as having used a code.
 */
#include "ui/social/friends/InsertInvitationPopup.h"

#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/net/ServerLink.h"
#include "engine/widgets/InputField.h"
#include "model/Player.h"
#include "model/Requirements.h"
#include "net/thrift/EventRecords.h"
#include "rules/ScriptEngine.h"
#include "ui/flying/GUIAnimator.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void InsertInvitationPopup::Open(const Any&) {
    BaseConfirmPopup::Open({});
    ShowError(false);
    const Player& player = *_player();
    const int lastLevel =
        _scriptEngine()->GetVariable("@maxLevelForUsingInvitationCode", ExecutionContext("player")).AsInt();
    // The level limit itself already counts as too late: with a limit of 10, level 9 is still
    // invited to enter a code and level 10 gets the friendship text.
    Title->SetText(true, player.usedInvitationCode || player.level() >= lastLevel ? "friendship_message"
                                                                                  : "invitation_message");
}

std::string InsertInvitationPopup::RequestForm(const std::string& code) {
    return Toolbox::ConvertDicToKeyValueStringWithEscape(
        {{ScriptEngine::instance()->GetConstant("INVITATION_CODE"), code}});
}

void InsertInvitationPopup::AcceptButton_clicked() {
    ShowError(false);
    const std::string code = input->text();
    if (code.empty()) {
        ShowError(true, "invitation_field_is_empty");
        return;
    }
    ServerLink::SendAPIRequest(this,
                               {.url = AppController::baseURL() + _scriptEngine()->GetConstant("ACCEPT_INVITATION"),
                                .content = RequestForm(code),
                                .expectedRefusal = HttpStatus::NotFound},
                               [this](const NetworkResult& result) { TakeReply(result); });
}

void InsertInvitationPopup::TakeReply(const NetworkResult& result) {
    // The popup may have been closed while the request was under way, and a late answer must not
    // write to it.
    if (result.stale() || !isOpen())
        return;
    if (result.response == HttpStatus::Conflict) {
        ShowError(true, "invitation_code_used");
        return;
    }
    if (result.response == HttpStatus::NotFound) {
        ShowError(true, "invitation_code_is_invalid");
        return;
    }
    // Any other failure leaves the popup open without an error text, since the click has hidden
    // the last one.
    if (!result.ok())
        return;
    const auto reply = Decode<NetworkResultData>(result.data);
    if (!reply->reward.empty()) {
        const auto& [item, count] = *reply->reward.begin();
        const Requirement reward(static_cast<ResourceType>(item), count);
        _player()->AddResource(reward, Player::Reason::InviteReward, "invited");
        GUIAnimator::Achieve(reward, {}, 1.5s, 0s, false);
    }
    AnswerAndClose([this] { CallAcceptEvent(); });
    // The next Open reads this flag to choose its title.
    _player()->usedInvitationCode = true;
}

void InsertInvitationPopup::ShowError(bool show, const std::string& key) {
    errorText->node().SetActive(show);
    if (show)
        errorText->SetText(true, key);
}

} // namespace marnavo
