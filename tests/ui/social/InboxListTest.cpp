/*
 * Checks the inbox's list and link rules directly through static functions, with no screen or
 * server. Small inboxes built from id and time pairs go through the arranging of rows and the
 * pruning of exclusions, and the results are compared as ids or marker strings. The last test
 * feeds link strings to the functions that pick a row's button and read a tribe id.
 */
#include "net/thrift/InboxRecords.h"
#include "ui/social/inbox/InboxIndicator.h"
#include "ui/social/inbox/ServerMessageItem.h"

#include <gmock/gmock.h>

namespace marnavo {
namespace {

using testing::ElementsAre;

InboxData Inbox(std::initializer_list<std::pair<std::int64_t, int>> messages) {
    InboxData inbox;
    inbox.messageList = {};
    // Only id and time differ between messages, so nothing else can account for their order. Type
    // 10 also sets them apart from the reminder, which has type 17.
    for (const auto& [id, createdAt] : messages)
        inbox.messageList.push_back(std::make_shared<InboxMessage>(id, 7, "Arash", 10, "", "gift", "", createdAt, 0));
    return inbox;
}

std::vector<std::int64_t> Ids(const InboxIndicator::Messages& messages) {
    std::vector<std::int64_t> ids;
    for (const auto& message : messages)
        ids.push_back(message->id);
    return ids;
}

TEST(InboxListTest, NewestFirstWithoutTheExcludedAndTheReminderBeforeTheTwoOldest) {
    const InboxData inbox = Inbox({{4, 300}, {12, 250}, {40, 100}, {5, 200}, {6, 200}});
    // The marker holds the brackets, so 4 is not taken for a part of 40.
    EXPECT_THAT(Ids(InboxIndicator::Arrange(inbox, "<12><40>", false)), ElementsAre(4, 5, 6));
    // By time the order is 4, 12, 5, 6, 40, with 5 ahead of 6 at the equal time 200. The reminder,
    // id 1, goes in before the last two.
    EXPECT_THAT(Ids(InboxIndicator::Arrange(inbox, "", true)), ElementsAre(4, 12, 5, 1, 6, 40));
}

TEST(InboxListTest, AnExclusionLastsUntilTheServerNoLongerSendsTheMessage) {
    const InboxData inbox = Inbox({{4, 300}, {40, 100}});
    // 12 is dropped because the inbox lacks it, and the rest come out in the inbox's order, not
    // the old string's.
    EXPECT_EQ(InboxIndicator::KeepExclusions(inbox, "<12><40><4>"), "<4><40>");
    EXPECT_EQ(InboxIndicator::KeepExclusions(inbox, "<400>"), "");
    EXPECT_EQ(InboxIndicator::KeepExclusions(Inbox({}), "<4>"), "");
}

TEST(InboxListTest, WithFewerThanTwoMessagesTheReminderComesFirstAndTheRestStillHolds) {
    const std::pair<InboxData, std::vector<std::int64_t>> cases[] = {
        {Inbox({}), {1}},
        {Inbox({{9, 50}}), {1, 9}},
        {Inbox({{9, 50}, {3, 80}}), {1, 3, 9}},
        // Fewer once the dismissed one has gone.
        {Inbox({{9, 50}, {8, 60}}), {1, 9}},
    };
    for (const auto& [inbox, ids] : cases) {
        const auto shown = InboxIndicator::Arrange(inbox, "<8>", true);
        EXPECT_EQ(Ids(shown), ids);
        // Its time of 0 means the first row can't be taken for the latest message.
        EXPECT_EQ(shown.front()->type, 17);
        EXPECT_EQ(shown.front()->createdAt, 0);
    }
}

TEST(InboxListTest, AnUnreadableLinkStillHasItsButtonAndTheTribeIdIsTheTextAfterItsMark) {
    const std::pair<const char*, const char*> buttons[] = {
        {"marnavo://open?screen=shop&buttonType=go_shop", "go_shop"},
        {"https://example.org/news", "more"},
        // A piece without "=" and a repeated key can't be read.
        {"marnavo://open?screen=shop&buttonType=go_shop&flag", "more"},
        {"marnavo://open?buttonType=a&buttonType=b", "more"},
        {"", "more"},
    };
    for (const auto& [url, button] : buttons)
        EXPECT_EQ(ServerMessageItem::GetButtonTypeFromUrl(url), button) << url;
    EXPECT_EQ(ServerMessageItem::TribeIdOf("?tribeId=42"), "42");
    // The id runs to the end of the string, past any later "&".
    EXPECT_EQ(ServerMessageItem::TribeIdOf("x?a=1&tribeId=42&b=2"), "42&b=2");
    EXPECT_EQ(ServerMessageItem::TribeIdOf("?tribe=42"), "");
}

} // namespace
} // namespace marnavo
