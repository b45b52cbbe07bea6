#include "base/Format.h"
#include "map/SceneManager.h"
#include "map/buildings/Ports.h"
#include "model/Player.h"
#include "net/thrift/InboxRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "sandbox/OtherPlayers.h"
#include "session/ServerMessageManager.h"
#include "support/SecondGame.h"
#include "tools/playtest/Playtest.h"
#include "ui/social/inbox/InboxIndicator.h"

#include <gmock/gmock.h>

namespace marnavo {
namespace {

using MessageType = ServerMessageManager::MessageType;

constexpr char club[] = "club_Screen";
constexpr char discovery[] = "club_Screen/pages/discovery";
constexpr char menu[] = "ButtonListTooltip";
constexpr Seconds patience = 120s;

// The newest message of the kind that a player who is no simulated one sent, or -1.
int RowFromRealPlayer(MessageType kind) {
    const auto& messages = InboxIndicator::instance()->messages;
    const auto found = std::ranges::find_if(messages, [&](const auto& message) {
        return message->type == static_cast<int>(kind) && !sandbox::OtherPlayers::IsOne(message->senderId) &&
               message->senderId > 0;
    });
    return found == messages.end() ? -1 : static_cast<int>(found - messages.begin());
}

std::vector<std::string> FriendNames() {
    const Ref<SceneManager> scene = SceneManager::instance();
    const Ref<Club> found = scene ? scene->mapElements.Get<Club>(MapElementType::club) : nullptr;
    std::vector<std::string> names;
    if (found)
        for (const auto& record : found->friends)
            if (record->id != Player::instance()->id())
                names.push_back(*record->name);
    return names;
}

void OpenFriends(Playtest& game) {
    game.Tap(Playtest::Element("club"));
    game.WaitFor(club);
    game.Tap(std::string(club) + "/tabs/item_0");
}

// The lines that open the club at its friends' tab.
std::vector<std::string> FriendsLines() {
    return {"tap building club", "wait " + std::string(club), "tap " + std::string(club) + "/tabs/item_0"};
}

// Two real clients of one sandbox: the other, in Persian, finds this one in the club's discovery and asks for its
// friendship, which this one accepts from the inbox; then it sends a gift, which this one collects once. Both keep the
// friendship after a restart.
TEST(FriendTwoPlayersTest, ASecondRealClientFoundBySearchBecomesAFriendAndItsGiftIsCollectedOnce) {
    const RealServers servers;
    Playtest game(RealClient(servers.address));
    game.Start();
    const std::string me = Player::instance()->playerName();
    SecondGame second(servers.address, servers.folder);
    second.Play({"tap building club", "wait " + std::string(club), "tap " + std::string(club) + "/tabs/item_2",
                 "tap " + std::string(discovery) + "/bar/query", "type " + me,
                 "tap " + std::string(discovery) + "/bar/search", "play 2", "tap text " + me,
                 "wait " + std::string(menu), "shot friend-two-players-menu-fa_IR",
                 "tap " + std::string(menu) + "/buttons/item_2", "play 1"});

    // The request comes into the inbox, and is accepted there.
    ASSERT_NO_THROW(game.WaitUntil(
        "the other player's request", [] { return RowFromRealPlayer(MessageType::MESSAGE_EVENT_FRIEND_REQUEST) >= 0; },
        patience))
        << second.log();
    const auto request =
        InboxIndicator::instance()->messages[RowFromRealPlayer(MessageType::MESSAGE_EVENT_FRIEND_REQUEST)];
    const std::string other = *request->senderName;
    const std::int64_t otherId = request->senderId;
    game.Tap("InboxButton");
    game.WaitFor("inbox_Screen");
    game.Play(0.5s);
    Shot(game, "friend-two-players-request");
    game.Tap(Format("inbox_Screen/list/rows/item_{0}/acceptReject/accept",
                    RowFromRealPlayer(MessageType::MESSAGE_EVENT_FRIEND_REQUEST)));
    game.Back();
    game.WaitUntilGone("inbox_Screen");
    OpenFriends(game);
    game.WaitUntil(
        "the other player among the friends", [&] { return std::ranges::count(FriendNames(), other) == 1; }, patience);
    game.WaitForText(other);
    Shot(game, "friend-two-players-friends");
    game.Back();
    game.WaitUntilGone(club);

    // The other sees the acceptance, and sends a gift from its friends' tab.
    const int coins = Player::instance()->money();
    second.Play({"play 3", "tap " + std::string(club) + "/tabs/item_0", "tap text " + me, "wait " + std::string(menu),
                 "tap " + std::string(menu) + "/buttons/item_0", "play 1", "shot friend-two-players-gift-fa_IR",
                 // Until its batch of events has gone: the game plays only while it has lines.
                 "play 12"});
    const auto gift = [&] {
        const auto& messages = InboxIndicator::instance()->messages;
        return std::ranges::find_if(messages, [&](const auto& message) {
                   return message->type == static_cast<int>(MessageType::MESSAGE_EVENT_GIFT) &&
                          message->senderId == otherId;
               }) != messages.end();
    };
    ASSERT_NO_THROW(game.WaitUntil("the other player's gift", gift, patience)) << second.log();
    game.Tap("InboxButton");
    game.WaitFor("inbox_Screen");
    game.Play(0.5s);
    Shot(game, "friend-two-players-gift");
    game.Tap(Format("inbox_Screen/list/rows/item_{0}/more", RowFromRealPlayer(MessageType::MESSAGE_EVENT_GIFT)));
    game.Play(1s);
    const int collected = Player::instance()->money();
    EXPECT_GT(collected, coins);
    EXPECT_FALSE(gift());
    game.Back();
    game.WaitUntilGone("inbox_Screen");

    // Once collected it stays so: neither a restart nor the other player's restart brings it back.
    auto again = FriendsLines();
    again.insert(again.begin(), "restart");
    again.insert(again.end(), {"expect " + me, "play 1", "shot friend-two-players-after-restart-fa_IR"});
    second.Play(again);
    EXPECT_EQ(second.Finish(), 0) << second.log();
    game.SendEvents();
    game.Restart();
    game.WaitUntil(
        "the inbox", [] { return InboxIndicator::instance() && InboxIndicator::instance()->data; }, patience);
    EXPECT_FALSE(gift());
    EXPECT_EQ(Player::instance()->money(), collected);
    OpenFriends(game);
    game.WaitUntil(
        "the friends after a restart", [&] { return FriendNames() == std::vector<std::string>{other}; }, patience);
    game.WaitForText(other);
    EXPECT_THAT(game.log().messages(Ulvlogger::LogLevel::Error), testing::ElementsAre());
}

} // namespace
} // namespace marnavo
