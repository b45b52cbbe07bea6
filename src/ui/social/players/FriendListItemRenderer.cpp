/*
 * Fills the rows of the friend and tribe member lists from a shared player record. The base
 * SetData() stores the record and writes name, level and id; the two derived rows call it first,
 * stop if there is still no record, and then add their own columns. The friend row also words the
 * age of the last gift, by comparing day numbers with a limit that is shared by the rows.
 */
#include "ui/social/players/FriendListItemRenderer.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "base/ProcessState.h"
#include "core/AppController.h"
#include "core/time/TimeManagerCore.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/Player.h"
#include "model/Tribe.h"
#include "net/thrift/PlayerRecords.h"
#include "ui/localization/Localization.h"
#include "ui/text/TextLocalization.h"

#include <ctime>

namespace marnavo {
namespace {

constexpr std::int64_t secondsPerDay = 86400;

// With the starting value of 0 givers, a gift from yesterday already reads as long ago.
struct RecentGiftDays {
    int givers = 0;
    int helpers = 0;
};

std::int64_t UtcDay(std::int64_t unixSeconds) {
    // Integer division rounds toward zero, so negative times are shifted first to round down: -1
    // gives -86400 / 86400 = -1, the day before 1970, where plain division would give 0.
    return unixSeconds >= 0 ? unixSeconds / secondsPerDay : (unixSeconds - secondsPerDay + 1) / secondsPerDay;
}

// The device's calendar date, as days since 1970.
std::int64_t LocalToday() {
    const std::time_t now = Clock::UnixSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    // Only the date is copied, and timegm() reads it as UTC, which leaves the zone's offset out of
    // the day number. At 22:30 UTC on day 100, a device 3:30 ahead shows 02:00 of the next day and
    // gets 101.
    std::tm midnight{};
    midnight.tm_year = local.tm_year;
    midnight.tm_mon = local.tm_mon;
    midnight.tm_mday = local.tm_mday;
    return UtcDay(timegm(&midnight));
}

} // namespace

void FriendListItemRenderer::SetData(const Any& data) {
    // A payload without a record keeps the former one, which is then drawn again.
    if (auto record = data.GetOr<std::shared_ptr<PlayerRecord>>())
        _data = std::move(record);
    if (!_data)
        return;
    playerName->SetText(false, *_data->name);
    playerLevel->SetText(false, std::to_string(*_data->level));
    if (!playerId)
        return;
    const bool shown = AppController::instance() && AppController::instance()->moderatorMode;
    // Switched both ways, since a row can be filled again after moderatorMode has changed.
    playerId->node().SetActive(shown);
    if (shown)
        playerId->SetText(Format("ID: {0}", _data->id));
}

bool FriendListItemRenderer::IsCurrentPlayer(std::string_view name) {
    return Player::instance() && Player::instance()->playerName() == name;
}

int& SortableFriendListItemRenderer::GIVERS_OPPORTUNITY() {
    return ProcessState<RecentGiftDays>().givers;
}

int& SortableFriendListItemRenderer::HELPERS_OPPORTUNITY() {
    return ProcessState<RecentGiftDays>().helpers;
}

void SortableFriendListItemRenderer::SetData(const Any& data) {
    FriendListItemRenderer::SetData(data);
    if (!_data)
        return;
    if (IsCurrentPlayer(*_data->name)) {
        // No menu opens on the player's own row.
        _data->relationType = static_cast<int>(PlayerRelation::Type::none);
        background->SetColor(selectedColor);
        playerLastGift->SetText(false, "----------");
    } else {
        background->SetColor(normalColor);
        SetProperLastGiftMessageForFriend();
    }
    giverPart->SetActive(true);
    leaguePart->SetActive(true);
    orderPart->SetActive(true);
    playerLeaguePoint->SetText(false, Localization::GetIntegralNumber(*_data->leaguePoints));
    playerOrdersScore->SetText(false, Localization::GetIntegralNumber(*_data->orderCount));
}

std::pair<std::string, AnyList> SortableFriendListItemRenderer::LastGiftMessage(std::int64_t receivedAt,
                                                                                std::int64_t utcNow,
                                                                                std::int64_t localToday,
                                                                                int giversOpportunity) {
    // Zero marks a gift that never came; taken as a time it would be a gift on the first day of
    // 1970.
    if (receivedAt == 0)
        return {"last_gift_sent_never", {}};
    const std::int64_t giftDay = UtcDay(receivedAt);
    if (giftDay == localToday)
        return {"recently", {}};
    // For a gift on day 100, seen on day 103 by both clocks, a limit of 3 gives 103 >= 103 and the
    // message with 3 days, while a limit of 2 gives 102 and the long-ago text.
    if (giftDay + giversOpportunity >= localToday)
        return {"last_gift_message", {UtcDay(utcNow) - giftDay}};
    return {"last_gift_sent_long_time_ago", {}};
}

void SortableFriendListItemRenderer::SetProperLastGiftMessageForFriend() {
    const auto [key, args] = LastGiftMessage(*_data->lastGiftReceivedAt, TimeManagerCore::UtcNowTimestamp(),
                                             LocalToday(), GIVERS_OPPORTUNITY());
    playerLastGift->SetText(true, key, args);
}

void TribeMemberListItemRenderer::SetData(const Any& data) {
    FriendListItemRenderer::SetData(data);
    if (!_data)
        return;
    donationPoint->SetText(false, Localization::GetIntegralNumber(*_data->donationCount));
    const auto role = Tribe::TribeRole(*_data->tribeRole);
    // Both badges are set on each call, so a row filled again loses the badge of its former
    // member; other roles show neither.
    creatorImage->SetActive(role == Tribe::TribeRole::CREATOR);
    elderImage->SetActive(role == Tribe::TribeRole::ELDER);
    background->SetColor(IsCurrentPlayer(*_data->name) ? selectedColor : normalColor);
}

} // namespace marnavo
