/*
 * Shows one tribe, fetched from the server by id, with its members, score and donations. Set
 * stores the id and puts up the waiting state, the end of the push transition starts the request,
 * and the answer fills the widgets or closes the screen.
 */
#include "ui/social/tribe/TribeProfileScreen.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/net/ServerLink.h"
#include "engine/widgets/Text.h"
#include "model/Tribe.h"
#include "net/thrift/PlayerRecords.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/localization/Localization.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void TribeProfileScreen::Set(const ScreenArgs* args) {
    BaseScreen::Set(args);
    // Contents stay hidden behind the wait object until an answer has been decoded, so values from
    // an earlier tribe are not seen.
    waitObject->SetActive(true);
    tribeProfileContents->SetActive(false);
    const Any id = args ? args->payload["tribeId"] : Any();
    // Missing arguments or a missing entry give an empty id, which is still sent.
    tribeId = id.isNull() ? "" : id.ToString();
}

// Reads tribeId, so Set must have run before.
void TribeProfileScreen::OnPushTransitionCompleted() {
    BaseScreen::OnPushTransitionCompleted();
    ServerLink::SendAPIRequest(this,
                               {.url = AppController::baseURL() + AppConfig::DEF_TRIBE_PROFILE_VIEW_BY_ID,
                                .content = Toolbox::ConvertDicToKeyValueStringWithEscape({{"tribeId", tribeId}}),
                                .expectedRefusal = HttpStatus::NotFound},
                               [this](const NetworkResult& result) { UpdateView(result); });
}

void TribeProfileScreen::UpdateView(const NetworkResult& result) {
    // A stale answer leaves the screen as it is, neither filled nor closed.
    if (result.stale())
        return;
    if (!result.ok()) {
        Ulvlogger::LogWarning("Tribe profile view api faild " + HttpStatus::Name(result.response));
        Close();
        return;
    }
    waitObject->SetActive(false);
    tribeData = Decode<TribeData>(result.data);
    std::vector<std::shared_ptr<PlayerRecord>> rows;
    for (const auto& member : tribeData->members) {
        // Marks the row as having no relation to the viewer, as this screen offers no member
        // orders.
        member->relationType = static_cast<int>(PlayerRelation::Type::none);
        rows.push_back(member);
    }
    membersList->AddDataToSource(rows);
    membersList->RefillCells();
    // Current count over the limit for the level: 12 members with a limit of 30 read "12/30".
    memberCount->SetText(false,
                         ToString(tribeData->memberCount) + "/" + ToString(Tribe::MaxMemberCount(tribeData->level)));
    tribeDescription->SetText(false, *tribeData->description);
    tribeName->SetText(false, *tribeData->name);
    totalScore->SetText(false, Localization::GetIntegralNumber(tribeData->score));
    tribeDonationNumber->SetText(false, Localization::GetIntegralNumber(tribeData->donatesNumber));
    tribeProfileContents->SetActive(true);
}

} // namespace marnavo
