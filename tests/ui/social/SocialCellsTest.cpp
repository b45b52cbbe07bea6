/*
 * Checks three calculations behind the friend list and the tribe screens by calling static
 * functions with literal values, so no screen, player or server has to exist. The tests share no
 * state and can run in any order. Where a test loops over a table, the failure message names the
 * row that broke.
 */
#include "ui/social/players/FriendListItemRenderer.h"
#include "ui/social/tribe/TribeButton.h"
#include "ui/social/tribe/TribeChatView.h"

#include <gtest/gtest.h>

namespace marnavo {
namespace {

constexpr std::int64_t day = 86400;
// 2026-12-31 at noon, UTC.
constexpr std::int64_t newYearsEve = 1798718400;
// The integer division drops the half day: 1798718400 / 86400 is 20818.5, which leaves day 20818
// since the epoch.
constexpr std::int64_t eveDay = newYearsEve / day;

struct GiftCase {
    const char* what;
    std::int64_t receivedAt;
    std::int64_t now;
    std::int64_t localToday;
    // At 0 a gift one day old already gets the long-ago key; the other rows pass 3.
    int opportunity;
    std::string key;
    // The message's first argument as text, empty when the key comes without arguments.
    std::string days;
};

TEST(FriendRowTest, TheLastGiftLineCountsTheDaysBetweenTheTwoDates) {
    const GiftCase cases[] = {
        {"never", 0, newYearsEve, eveDay, 3, "last_gift_sent_never", ""},
        {"today", newYearsEve - 3600, newYearsEve, eveDay, 3, "recently", ""},
        {"two days ago", newYearsEve - 2 * day, newYearsEve, eveDay, 3, "last_gift_message", "2"},
        {"yesterday without a window", newYearsEve - day, newYearsEve, eveDay, 0, "last_gift_sent_long_time_ago", ""},
        // The days of the year would give 1 - 365 here.
        {"across New Year", newYearsEve, newYearsEve + day, eveDay + 1, 3, "last_gift_message", "1"},
        {"two days across New Year", newYearsEve - day, newYearsEve + day, eveDay + 1, 3, "last_gift_message", "2"},
    };
    for (const GiftCase& one : cases) {
        const auto [key, args] =
            SortableFriendListItemRenderer::LastGiftMessage(one.receivedAt, one.now, one.localToday, one.opportunity);
        EXPECT_EQ(key, one.key) << one.what;
        EXPECT_EQ(args.empty() ? "" : args.front().ToString(), one.days) << one.what;
    }
}

TEST(TribeBadgeTest, CountsTheLinesAfterTheNewestSeenOne) {
    const std::vector<std::string> chat{"a", "b", "c", "d"};
    // "b" is at index 1 of four lines, which leaves "c" and "d" unread.
    EXPECT_EQ(TribeIndicator::UnreadCount({"a", "b"}, chat), 2);
    EXPECT_EQ(TribeIndicator::UnreadCount({"d"}, chat), 0);
    // The newest seen id that the chat still holds counts, even when a later one has gone.
    EXPECT_EQ(TribeIndicator::UnreadCount({"c", "gone"}, chat), 1);
    EXPECT_EQ(TribeIndicator::UnreadCount({"gone"}, chat), 4);
    EXPECT_EQ(TribeIndicator::UnreadCount({}, {}), 0);
}

TEST(DonateRequestTest, TheQuantityFollowsTheProductionLevelAsText) {
    // "1.50" gives 1 although "1.5" gives 3, so parsing the level as a number would break this;
    // "1,5" and empty text give 1 too.
    const std::pair<const char*, int> cases[] = {{"1", 10}, {"1.2", 5},  {"1.5", 3}, {"1.8", 2},
                                                 {"2", 1},  {"1.50", 1}, {"1,5", 1}, {"", 1}};
    for (const auto& [level, count] : cases)
        EXPECT_EQ(DonateRequestPopup::CalculateCount(level), count) << level;
}

} // namespace
} // namespace marnavo
