/*
 * Fills the tribe pages: the player's own tribe, another tribe, and the plain member list. The two
 * profile views share one drawing routine and differ in where tribeData comes from and which
 * relation they stamp on the rows. For the player's tribe the model is the source, and its
 * DataChanged event brings the views up to date, for instance after an upgrade. Edits, upgrades
 * and leaving start here, while member orders, leaving and joining are passed on to the shared
 * tribe actions.
 */
#include "ui/social/tribe/TribeProfileViews.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/net/ServerLink.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "model/Player.h"
#include "model/Requirements.h"
#include "model/Tribe.h"
#include "net/thrift/PlayerRecords.h"
#include "rules/ScriptEngine.h"
#include "ui/GUIUtils.h"
#include "ui/alerts/LogManager.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/localization/Localization.h"
#include "ui/popups/BaseConfirmPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/social/tribe/TribeMemberActions.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

using Relation = PlayerRelation::Type;
using Role = Tribe::TribeRole;

void Tell(const std::string& key, GUIUtils::Colors color, const AnyList& args = {},
          LogManager::AlertPosition position = LogManager::AlertPosition::top) {
    LogManager::instance()->Alert(key, LogManager::Type::info, GUIUtils::GetColor(color), position, args);
}

// Translates the viewer's role, not the role of the member in a row. A null record counts as no
// role and gives none.
Relation RelationOfViewer(const PlayerRecord* own) {
    switch (own ? Role(*own->tribeRole) : Role::NONE) {
    case Role::MEMBER: return Relation::tribeMember;
    case Role::ELDER: return Relation::tribeElder;
    case Role::CREATOR: return Relation::tribeCreator;
    case Role::NONE: break;
    }
    return Relation::none;
}

// The player's member record in the player's tribe, found by name.
std::shared_ptr<PlayerRecord> OwnRecord() {
    const auto& player = *Player::instance();
    if (!player.hasTribe())
        return nullptr;
    for (const auto& member : player.tribe->tribeData->members)
        if (*member->name == player.playerName())
            return member;
    // Reached when the name is not in the list. Callers then treat the viewer as having no role,
    // and leaving does nothing.
    return nullptr;
}

// Binds the player's current tribe under the name "tribe" for script variables and events, so the
// tribe should be known to exist before a script is evaluated with it.
ExecutionContext TribeContext() {
    return ExecutionContext("tribe", Player::instance()->tribe.get());
}

} // namespace

// Draws whatever tribeData the derived view has set beforehand. Without data the widgets keep
// their old content, and without a member list just the rows are left alone.
void TribeProfileView::UpdateView() {
    if (tribeData && tribeData->members.IsSet()) {
        // Worked out once, since all rows get the same value: it describes how the viewer stands
        // to this tribe.
        const int relation = SetTribeMembersRelationType();
        std::vector<std::shared_ptr<PlayerRecord>> rows;
        for (const auto& member : tribeData->members) {
            member->relationType = relation;
            rows.push_back(member);
        }
        // The source has to hold the new rows before the cells are refilled from it.
        membersRecycler->AddDataToSource(rows);
        membersRecycler->RefillCells();
    }
    if (!tribeData)
        return;
    SetTribeMemberCount();
    tribeDescription->SetText(false, *tribeData->description);
    tribeName->SetText(false, *tribeData->name);
    totalScore->SetText(false, Localization::GetIntegralNumber(tribeData->score));
    tribeDonationNumber->SetText(false, Localization::GetIntegralNumber(tribeData->donatesNumber));
    // The id label is optional in a layout, and where present it is visible in moderator mode
    // alone.
    if (tribeId) {
        const bool shown = AppController::instance() && AppController::instance()->moderatorMode;
        tribeId->node().SetActive(shown);
        if (shown)
            tribeId->SetText("Tribe ID: " + ToString(tribeData->id));
    }
}

void TribeProfileView::SetTribeMemberCount() {
    memberCount->SetText(false,
                         ToString(tribeData->memberCount) + "/" + ToString(Tribe::MaxMemberCount(tribeData->level)));
}

// The neutral default for a view that does not supply a relation of its own.
int TribeProfileView::SetTribeMembersRelationType() const {
    return static_cast<int>(Relation::none);
}

void MyTribeProfileView::OnCreated() {
    TribeProfileView::OnCreated();
    leaveButton->Clicked.Add(this, &MyTribeProfileView::Leave);
    memberCountUpgradeButton->Clicked.Add(this, &MyTribeProfileView::Upgrade);
    descriptionEditField->EndEdit.Add(this, &MyTribeProfileView::DescriptionEdited);
    if (const auto& tribe = Player::instance()->tribe)
        tribe->DataChanged.Add(this, &MyTribeProfileView::Tribe_DataChanged);
    // As owner of the list, this view receives the row menu's events in OnClickEventCalled.
    membersRecycler->owner = this;
}

void MyTribeProfileView::Tribe_DataChanged() {
    // The event can also arrive when the tribe is gone. The view then stays as it is instead of
    // drawing without data.
    if (Player::instance()->hasTribe())
        UpdateView();
}

void MyTribeProfileView::UpdateView() {
    const auto& player = *Player::instance();
    // Fetched again on each update, because an upgrade replaces the tribe's data object and a kept
    // pointer would show the old one. It must be set before the shared drawing below.
    tribeData = player.hasTribe() ? player.tribe->tribeData : nullptr;
    TribeProfileView::UpdateView();
    if (!tribeData)
        return;
    const auto own = GetMyPlayerRecordInTribe();
    // Editing is offered to the creator. If the player's record is not found, the area is hidden
    // as well.
    descriptionEditArea->SetActive(own && Role(*own->tribeRole) == Role::CREATOR);
    if (tribeData->description.IsSet())
        descriptionEditField->SetText(*tribeData->description);
    else
        Ulvlogger::LogWarning("Tribe description is null deuring update it!");
}

// Runs as part of each redraw, so the upgrade button appears or vanishes together with a change of
// level or role.
void MyTribeProfileView::SetTribeMemberCount() {
    TribeProfileView::SetTribeMemberCount();
    memberCountUpgradeButton->node().SetActive(upgradeAvailable());
}

// Needs a tribe, a level below the script's maximum and authority in the tribe. With a maximum of
// 10, level 9 can still be upgraded and level 10 cannot.
bool MyTribeProfileView::upgradeAvailable() const {
    const auto& player = *Player::instance();
    if (!player.hasTribe())
        return false;
    const int maxLevel = ScriptEngine::instance()->GetVariable("@maxLevel", TribeContext()).AsInt();
    return player.tribe->level() < maxLevel && player.iAmTribeAuthority();
}

// Checks this view's data first, then searches the player's tribe. Null means either missing data
// or no member with the player's name.
std::shared_ptr<PlayerRecord> MyTribeProfileView::GetMyPlayerRecordInTribe() const {
    if (!tribeData || !tribeData->members.IsSet()) {
        Ulvlogger::LogWarning("tribe data is null when trying to get player record from it!");
        return nullptr;
    }
    return OwnRecord();
}

int MyTribeProfileView::SetTribeMembersRelationType() const {
    return static_cast<int>(RelationOfViewer(OwnRecord().get()));
}

// Applies the edit locally at once and does not wait for the server. A refusal is only logged, so
// the new text stays on screen until tribe data is next replaced.
void MyTribeProfileView::DescriptionEdited() {
    if (!tribeData)
        return;
    const std::string typed = descriptionEditField->text();
    // An empty text is dropped if the field has no focus. With focus it continues like any other
    // edit.
    if (typed.empty() && !descriptionEditField->isFocused())
        return;
    const std::string corrected = Toolbox::ChatMessageCorrection(typed);
    // Compared after correction, so an edit that the correction turns back into the present
    // description sends nothing.
    if (corrected == *tribeData->description)
        return;
    // The description is free text typed by the player, so the form is built with the escaping
    // variant, unlike the forms that carry ids and numbers.
    ServerLink::SendAPIRequest(this,
                               {.url = AppController::baseURL() + AppConfig::DEF_TRIBE_EDIT_DESCRIPTION,
                                .content = Toolbox::ConvertDicToKeyValueStringWithEscape({{"description", corrected}})},
                               [](const NetworkResult& result) {
                                   if (!result.ok() && !result.stale())
                                       Ulvlogger::LogWarning("Tribe description change response is : " +
                                                             HttpStatus::Name(result.response));
                               });
    tribeData->description = corrected;
    // Redraws the label and puts the corrected text back into the edit field.
    UpdateView();
}

// Offers the next level for gems and, once accepted, sends the upgrade. The tribe changes only
// after the server has agreed and the script's checks have passed.
void MyTribeProfileView::Upgrade() {
    // Tested again on the click, since level or authority may have changed since the button was
    // last drawn.
    if (!upgradeAvailable()) {
        Tell("tribe_upgrade_not_available", GUIUtils::Colors::availabledWhite, {}, LogManager::AlertPosition::middle);
        return;
    }
    const auto requirements = std::make_shared<Requirements>(
        ScriptEngine::instance()->GetVariable("@upgradeRequirements", TribeContext()).AsMap());
    // Picks the gem price out of the script's requirements. A list with a gem entry of 50 gives
    // 50, and one without gems leaves 0.
    int gemCost = 0;
    for (const Requirement& requirement : *requirements)
        if (requirement.type() == ResourceType::gem)
            gemCost = requirement.count;
    // Kept for the request, so the server receives the level the player was shown. At level 3 the
    // message gets the member limits of levels 3 and 4.
    const int level = tribeData->level;
    const AnyMap bundle{{"overlayEnabled", true},
                        {"title", "tribe_member_count_upgrade_title"},
                        {"message", "tribe_member_count_upgrade_message"},
                        {"buttonText", "button_text_upgrade"},
                        {"requirements", requirements},
                        {"gemCount", gemCost},
                        {"message_args", AnyList{Tribe::MaxMemberCount(level), Tribe::MaxMemberCount(level + 1)}},
                        {"payload", AnyMap{{"gem", Requirement(ResourceType::gem, gemCost)}}}};
    const auto popup = _popupManager()->Add<BaseConfirmPopup>(PopupType::confirmGem, bundle);
    if (!popup)
        return;
    popup->OnAccept.Add(this, [this, level, gemCost](BaseConfirmPopup* sender,
                                                     const BaseConfirmPopup::BasePopupArgs& args) {
        // Detached before sending, so accepting the same popup again does not send a second
        // upgrade. The disabled button blocks a new popup until the answer comes.
        sender->OnAccept.RemoveAll(this);
        memberCountUpgradeButton->SetInteractable(false);
        // The gem figure adds the number handed over by the popup to the price: 20 from the popup
        // and a price of 50 send "70". The pearl count is read at the moment of acceptance.
        const StringMap form{{"level", ToString(level)},
                             {"gems", ToString(args.data.GetOr<int>() + gemCost)},
                             {"cgem", ToString(_player()->pearl())}};
        ServerLink::SendAPIRequest(this,
                                   {.url = AppController::baseURL() + AppConfig::DEF_TRIBE_UPGRADE,
                                    .content = Toolbox::ConvertDicToKeyValueString(form),
                                    .expectedRefusal = HttpStatus::Conflict},
                                   [this](const NetworkResult& result) {
                                       // Comes before every early return, as the button would
                                       // otherwise stay disabled after a stale or failed answer.
                                       memberCountUpgradeButton->SetInteractable(true);
                                       if (result.stale())
                                           return;
                                       // Conflict is the refusal declared as expected above: the
                                       // tribe was already upgraded elsewhere. The player is told
                                       // and the local data stays.
                                       if (result.response == HttpStatus::Conflict) {
                                           LogManager::instance()->Alert("tribe_was_upgraded_from_other_side_alert",
                                                                         LogManager::Type::info, {},
                                                                         LogManager::AlertPosition::top);
                                           return;
                                       }
                                       if (!result.ok())
                                           return;
                                       // The script event runs against the tribe as it was before
                                       // the new data arrives. If its check or the event itself
                                       // fails, the answer is not applied.
                                       ExecutionContext context = TribeContext();
                                       context.Event = "OnUpgrade";
                                       if (!_scriptEngine()->FireCheck(context) || !_scriptEngine()->FireEvent(context))
                                           return;
                                       const auto& tribe = _player()->tribe;
                                       tribe->tribeData = Decode<TribeData>(result.data);
                                       // Must follow the assignment, because the listeners redraw
                                       // from the tribe's data, this view among them.
                                       tribe->FireDataChanged();
                                       _player()->UpdateGemGUI(true);
                                   });
    });
}

void MyTribeProfileView::Leave() {
    // The true flag also drops the player's last donation request. A null record makes the call do
    // nothing.
    ConfirmLeavingTribe(*this, GetMyPlayerRecordInTribe(), true);
}

void MyTribeProfileView::OnClickEventCalled(const ListEvent::ListCustomEventArgs& args) {
    ConfirmMemberOrder(*this, args);
}

void OtherTribeProfileView::OnCreated() {
    TribeProfileView::OnCreated();
    joinButton->Clicked.Add(this, &OtherTribeProfileView::Join);
    // The view does not close itself but raises an event, leaving the way back to whoever shows
    // the page.
    backButton->Clicked.Add(this, [] { OnBackButtonClicked.Raise(); });
    // Read once at creation and then used for each join attempt.
    tribeUnlockLevel = Tribe::unlockLevel();
}

// Expects the tribe as serialized bytes in a string. With any other payload the previous tribe is
// kept and drawn again.
void OtherTribeProfileView::SetData(const Any& data) {
    if (const auto bytes = data.Get<std::string>())
        tribeData = Decode<TribeData>(*bytes);
    UpdateView();
}

int OtherTribeProfileView::SetTribeMembersRelationType() const {
    return static_cast<int>(Relation::otherTribeMember);
}

void OtherTribeProfileView::Join() {
    if (!tribeData)
        return;
    // The level comes first, before the checks on membership and size. With an unlock level of 7,
    // a player at level 6 gets the alert and one at level 7 goes on.
    if (_player()->level() < tribeUnlockLevel) {
        Tell("tribe_not_available", GUIUtils::Colors::availabledWhite, {tribeUnlockLevel});
        return;
    }
    AskToJoinTribe(*tribeData);
}

void TribeMembersView::OnCreated() {
    TribeBaseView::OnCreated();
    leaveButton->Clicked.Add(this, &TribeMembersView::Leave);
    // A change rebuilds just the rows. The count, owner and tribe name are written by SetData.
    if (const auto& tribe = Player::instance()->tribe)
        tribe->DataChanged.Add(this, [this] {
            if (Player::instance()->hasTribe())
                RebuildList();
        });
    members->owner = this;
}

// Ignores its argument and reads the player's own tribe. Without a tribe the labels keep their
// text.
void TribeMembersView::SetData(const Any&) {
    RebuildList();
    const auto& player = *Player::instance();
    if (!player.hasTribe())
        return;
    const auto& tribe = *player.tribe->tribeData;
    memberCount->SetText(ToString(tribe.memberCount));
    // Stays empty when the creator's id matches no member, which leaves the owner label blank.
    std::string creator;
    for (const auto& member : tribe.members)
        if (member->id == tribe.creatorPlayerId)
            creator = *member->name;
    ownerName->SetText(false, creator);
    tribeName->SetText(false, *tribe.name);
}

void TribeMembersView::RebuildList() {
    const auto& player = *Player::instance();
    if (!player.hasTribe())
        return;
    const auto own = OwnRecord();
    const Relation relation = RelationOfViewer(own.get());
    std::vector<std::shared_ptr<PlayerRecord>> rows;
    for (const auto& member : player.tribe->tribeData->members) {
        // Without a known role the records keep the relation they already had, instead of being
        // reset to none.
        if (relation != Relation::none)
            member->relationType = static_cast<int>(relation);
        rows.push_back(member);
    }
    members->AddDataToSource(rows);
    members->RefillCells();
}

// Passes false, so the last donation request is kept, unlike when leaving from the profile.
void TribeMembersView::Leave() {
    // The same leave as the profile's, which does nothing without the player's own record.
    ConfirmLeavingTribe(*this, OwnRecord(), false);
}

// Called for this list because OnCreated made the view its owner.
void TribeMembersView::OnClickEventCalled(const ListEvent::ListCustomEventArgs& args) {
    ConfirmMemberOrder(*this, args);
}

} // namespace marnavo
