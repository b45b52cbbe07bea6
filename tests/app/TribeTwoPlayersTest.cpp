#include "base/Format.h"
#include "base/ScopeGuard.h"
#include "base/Strings.h"
#include "core/AppController.h"
#include "engine/input/Input.h"
#include "model/Player.h"
#include "model/Tribe.h"
#include "net/thrift/ChatRecords.h"
#include "net/thrift/InboxRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "sandbox/OtherPlayers.h"
#include "session/ServerMessageManager.h"
#include "social/chat/TribeChatController.h"
#include "support/SecondGame.h"
#include "support/TribeSteps.h"
#include "support/WritingSystems.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/Screen.h"
#include "ui/lists/ListUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/social/inbox/InboxIndicator.h"
#include "ui/social/tribe/TribeChatView.h"

#include <gmock/gmock.h>

namespace marnavo {
namespace {

const std::string search = "tribe_Screen/pages/search";
const std::string chat = "tribe_Screen/pages/chat";
// An open tribe of the sandbox's world, which has room for two more.
constexpr char openTribe[] = "Harvest Moon";
constexpr Seconds patience = 120s;

// The lines that find a tribe by its name and ask to join it: the row that shows the name, whether the list is still
// the recent tribes or already the search's answer, which may come as the row is tapped and close its menu.
std::vector<std::string> AskToJoinLines(const std::string& tribe) {
    return {"tap TribeButton",           "wait " + search,
            "tap " + search + "/query",  "type " + tribe,
            "tap " + search + "/search", "retry tap text " + tribe + " | tap ButtonListTooltip/buttons/item_0"};
}

// The open tribe's answer turns the open screen to its chat. One of the sandbox's members gives it, seconds after the
// request, when the sandbox's world next goes on, which on a busy machine is late.
std::vector<std::string> JoinLines() {
    auto lines = AskToJoinLines(openTribe);
    lines.push_back(Format("wait {0} {1}", patience.count(), chat));
    return lines;
}

// The tribe screen turns to its chat whenever the tribe changes, as when one of the sandbox's members enrols it in
// the ship event: a player who was about to leave begins again.
const std::string leaveLine = "retry tap tribe_Screen/tabs/item_1 | tap tribe_Screen/pages/profile/leave | "
                              "tap simpleConfirm_Popup/accept | gone tribe_Screen";

std::string TribeName() {
    const auto& player = *Player::instance();
    return player.hasTribe() ? std::string(*player.tribe->tribeData->name) : "";
}

// The member who is neither the player nor one of the sandbox's own.
std::shared_ptr<PlayerRecord> OtherRealMember() {
    const auto& player = *Player::instance();
    return player.hasTribe() ? SecondPlayerAmong(player.tribe->tribeData->members) : nullptr;
}

// The line of the chat that the condition picks, the newest first.
std::shared_ptr<ChatMessageData> LineWhere(const std::function<bool(const ChatMessageData&)>& condition) {
    const auto& lines = TribeChatController::instance()->GetChatList();
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        if (condition(**line))
            return *line;
    return nullptr;
}

// The newest line of that kind from that player, or none.
std::shared_ptr<ChatMessageData> LineOfKindFrom(std::int32_t sender, TribeChatController::ChatMessageType kind) {
    return LineWhere([&](const ChatMessageData& line) {
        return line.player && line.player->id == sender && TribeChatController::GetMessageType(line) == kind;
    });
}

// Acts on the profile tab and confirms, until it is done: the sandbox's members who join a new tribe turn the screen
// back to its chat, and close its popups, whenever they come.
void OnProfile(Playtest& game, const std::function<void()>& act, const std::function<bool()>& done) {
    for (int tries = 0; tries < 10 && !done(); ++tries) {
        try {
            game.Tap("tribe_Screen/tabs/item_1");
            game.Play(0.5s);
            if (game.Shows("tribe_Screen/pages/profile")) {
                act();
                game.Tap("simpleConfirm_Popup/accept");
            }
        } catch (const PlaytestFailure&) {
            // The screen turned back to the chat meanwhile.
        }
        for (int wait = 0; wait < 10 && !done(); ++wait)
            game.Play(0.5s);
    }
    ASSERT_TRUE(done());
}

// The second asks to join the tribe that this game's player has founded, and this one takes it in from the inbox,
// which it leaves open. The second hears of it at its next start.
void TakeIn(Playtest& game, SecondGame& second, const std::string& tribe) {
    second.Play(AskToJoinLines(tribe));
    const auto joinRequest = [] {
        const auto& messages = InboxIndicator::instance()->messages;
        const auto found = std::ranges::find_if(messages, [](const auto& message) {
            return message->type == static_cast<int>(ServerMessageManager::MessageType::MESSAGE_EVENT_JOIN_REQUEST);
        });
        return found == messages.end() ? -1 : static_cast<int>(found - messages.begin());
    };
    game.Tap("tribe_Screen/close");
    game.WaitUntilGone("tribe_Screen");
    game.WaitUntil("the join request in the inbox", [&] { return joinRequest() >= 0; }, patience);
    game.Tap("InboxButton");
    game.Tap(Format("inbox_Screen/list/rows/item_{0}/acceptReject/accept", joinRequest()));
    game.WaitUntil("the second player in the tribe", [] { return OtherRealMember() != nullptr; }, patience);
}

// Both players are real clients of one sandbox and one broker: this one in the test, the other in a program of its
// own, in Persian. What one does in the tribe, the other sees.
TEST(TribeTwoPlayersTest, ASecondRealClientInTheTribeSeesTheLinesTheDonationsAndTheLeaving) {
    const RealServers servers;
    const std::string& address = servers.address;
    SecondGame second(address, servers.folder);
    second.Play(JoinLines());

    Playtest game(RealClient(address));
    game.Start();
    game.Tap("TribeButton");
    game.WaitFor(search);
    game.Tap(search + "/query");
    game.Type(openTribe);
    game.Tap(search + "/search");
    game.WaitUntilTextOf(search + "/tribes/rows/item_0/text/name", openTribe);
    game.Tap(search + "/tribes/rows/item_0");
    game.Tap("ButtonListTooltip/buttons/item_0");
    // The tribe's answer reaches the inbox, and the open screen turns to the tribe without a restart; the restart
    // then shows that the membership is kept.
    game.WaitUntil("the tribe", [] { return TribeName() == openTribe; }, patience);
    game.WaitFor(chat);
    game.Restart();
    game.WaitUntil("the tribe", [] { return TribeName() == openTribe; }, patience);
    game.WaitUntil("the other player in it", [] { return OtherRealMember() != nullptr; }, patience);
    const std::string other = *OtherRealMember()->name;
    const std::int32_t otherId = OtherRealMember()->id;
    game.Tap("TribeButton");
    game.WaitFor(chat);

    // A line each way.
    game.Tap(chat + "/input");
    game.Type("Hello from the first city");
    game.PressKey(Key::enter);
    // Until the broker has it, which a client that has just started reaches late: then the other hears it at once.
    game.WaitUntil(
        "the line on the broker",
        [] {
            return LineWhere([](const ChatMessageData& line) {
                       return !line.NotDeliveredYet && *line.message == "Hello from the first city";
                   }) != nullptr;
        },
        patience);
    auto reply = SayLines(chat, "سلام از شهر دوم");
    reply.insert(reply.begin(), "expect Hello from the first city");
    reply.push_back("shot tribe-two-players-chat-fa_IR");
    second.Play(reply);
    game.WaitUntil(
        "the other player's line",
        [&] {
            return LineWhere([&](const ChatMessageData& line) {
                       return line.player && line.player->id == otherId && *line.message == "سلام از شهر دوم";
                   }) != nullptr;
        },
        patience);
    game.WaitForText("سلام از شهر دوم");
    Shot(game, "tribe-two-players-chat");

    // This player asks for a good that both cities have, and the other gives one of it.
    game.Tap(chat + "/header/request");
    game.WaitFor("donateRequest_Popup");
    const auto popup = PopupManager::instance()->GetPopup(PopupType::donateRequest).As<DonateRequestPopup>();
    game.WaitUntil("the products", [&] { return !popup->products.empty(); });
    const auto stocked = std::ranges::find_if(popup->products, [](const Requirement& product) {
        return Player::instance()->storage.Count(product.type()) >= product.count;
    });
    ASSERT_NE(stocked, popup->products.end());
    const int index = static_cast<int>(stocked - popup->products.begin());
    popup->list->scrollTo(index, 0s);
    game.Play(1s);
    game.Tap("donateRequest_Popup/products/item_" + std::to_string(index));
    game.Tap("donateRequest_Popup/accept");
    const auto own = [&]() {
        return LineWhere([&](const ChatMessageData& line) {
            return line.donationRequest && line.donationRequest->owner &&
                   line.donationRequest->owner->id == static_cast<std::int32_t>(Player::instance()->id());
        });
    };
    game.WaitUntil("the request", [&] { return own() != nullptr; }, patience);
    // Among the requests that the sandbox's members post too.
    const std::string name = Player::instance()->playerName();
    second.Play({"expect " + name, "play 2", "tap " + chat + "/request/donate by " + name, "play 2",
                 "shot tribe-two-players-donation-fa_IR"});
    game.WaitUntil(
        "the other player's gift",
        [&] { return LineOfKindFrom(otherId, TribeChatController::ChatMessageType::donationNotification) != nullptr; },
        patience);
    game.WaitForText(other + " gave you");
    game.Play(1s);
    Shot(game, "tribe-two-players-donation");

    // The other player leaves, and this one sees it go.
    second.Play({leaveLine, "restart", "tap TribeButton", "wait " + search});
    game.WaitUntil(
        "the other player's leaving",
        [&] {
            return LineOfKindFrom(otherId, TribeChatController::ChatMessageType::tribeMemberLeftNotification) !=
                   nullptr;
        },
        patience);
    // Lines that land together can leave the newest below the fold, and then the arrow shows: a player follows it.
    if (game.Shows("tribe_Screen/goDown"))
        game.Tap("tribe_Screen/goDown");
    game.WaitForText(other + " left the tribe");
    game.WaitUntil("the member list without the other player", [] { return OtherRealMember() == nullptr; }, patience);
    game.Play(1s);
    Shot(game, "tribe-two-players-left");
    EXPECT_EQ(second.Finish(), 0) << second.log();

    game.Restart();
    game.WaitUntil("the tribe after a restart", [] { return TribeName() == openTribe; }, patience);
    EXPECT_EQ(OtherRealMember(), nullptr);
    EXPECT_THAT(game.log().messages(Ulvlogger::LogLevel::Error), testing::ElementsAre());
}

// The first player founds a tribe and lets the second in from the inbox, then sends it away and leaves.
TEST(TribeTwoPlayersTest, TheCreatorTakesInASecondRealClientKicksItAndLeaves) {
    const RealServers servers;
    SecondGame second(servers.address, servers.folder);
    Playtest game(RealClient(servers.address));
    game.Start();
    FoundTribe(game, "Twin Bakers", "Two cities, one oven");
    ASSERT_EQ(TribeName(), "Twin Bakers");

    TakeIn(game, second, "Twin Bakers");
    auto arrival = SayLines(chat, "رسیدم");
    arrival.insert(arrival.begin(), {"play 2", "restart", "tap TribeButton", "wait " + chat});
    arrival.push_back("shot tribe-two-players-taken-fa_IR");
    second.Play(arrival);
    game.Back();
    game.WaitUntilGone("inbox_Screen");
    game.Tap("TribeButton");
    game.WaitFor(chat);
    game.WaitForText("رسیدم");

    // The creator sends it away: the row goes, the notice says so, and the other is told.
    const auto other = OtherRealMember();
    ASSERT_TRUE(other);
    OnProfile(
        game,
        [&] {
            // By its id: a member who joins meanwhile brings the tribe's record again, with records of its own.
            const auto& members = Player::instance()->tribe->tribeData->members;
            const auto row = std::ranges::find_if(members, [&](const auto& member) { return member->id == other->id; });
            if (row == members.end())
                return;
            const std::string path = Format("tribe_Screen/pages/profile/members/rows/item_{0}", row - members.begin());
            game.WaitFor(path);
            Shot(game, "tribe-two-players-members");
            game.Tap(path);
            game.Tap("ButtonListTooltip/buttons/item_2");
        },
        [] { return OtherRealMember() == nullptr; });
    game.WaitForText(*other->name + " was removed from the tribe");
    second.Play({"wait confirmList_Popup", "shot tribe-two-players-kicked-fa_IR",
                 "tap confirmList_Popup/buttons/item_0", "gone tribe_Screen", "restart", "tap TribeButton",
                 "wait " + search});
    EXPECT_EQ(second.Finish(), 0) << second.log();
    Shot(game, "tribe-two-players-kicked");

    // Then it leaves, and after a restart it has no tribe.
    OnProfile(game, [&] { game.Tap("tribe_Screen/pages/profile/leave"); }, [&] { return !game.Shows("tribe_Screen"); });
    game.Restart();
    game.WaitUntil("the tribe's data", [] { return Player::instance()->tribe->IsTribeDataCatched(); }, patience);
    EXPECT_EQ(TribeName(), "");
    EXPECT_THAT(game.log().messages(Ulvlogger::LogLevel::Error), testing::ElementsAre());
}

// The creator founds its tribe while it plays in English and plays in Russian after that: the tribe's members still
// write in English, and the second real client, in Persian, reads the same lines.
TEST(TribeTwoPlayersTest, TheMembersWriteInTheLanguageThatTheTribeWasFoundedInForEveryClient) {
    const RealServers servers;
    SecondGame second(servers.address, servers.folder);
    PlaytestOptions options = RealClient(servers.address);
    options.locale = "en_US";
    Playtest game(options);
    game.Start();
    FoundTribe(game, "Word Keepers", "One tongue for all");
    const auto simulatedMember = [] {
        const auto& player = *Player::instance();
        return player.hasTribe() && std::ranges::any_of(player.tribe->tribeData->members, [](const auto& member) {
                   return sandbox::OtherPlayers::IsOne(member->id);
               });
    };
    game.WaitUntil("a member of the sandbox's world", simulatedMember, patience);
    game.Play(1s);
    Shot(game, "tribe-language-founded");

    game.Tap("tribe_Screen/close");
    game.WaitUntilGone("tribe_Screen");
    game.Tap("HUD/settings");
    game.Tap("settings_Screen/tabs/item_2");
    game.Tap("languageRow/language");
    game.Tap("ru_RU");
    const Ref<AppController> before = AppController::instance();
    game.Tap("apply");
    game.WaitUntil("the game to restart", [&] { return !before; }, patience);
    game.WaitUntilLoaded();
    game.WaitUntil("the tribe", [] { return TribeName() == "Word Keepers"; }, patience);
    const std::int64_t switched = std::time(nullptr);
    game.Tap("TribeButton");
    game.WaitFor(chat);

    // The second arrives and greets the tribe, and one of the sandbox's members answers it.
    TakeIn(game, second, "Word Keepers");
    auto arrival = SayLines(chat, "سلام به همه");
    arrival.insert(arrival.begin(), {"play 2", "restart", "tap TribeButton", "wait " + chat});
    second.Play(arrival);
    const auto answer = [&] {
        return LineWhere([&](const ChatMessageData& line) {
            const std::string& text = *line.message;
            return line.timestamp >= switched && line.player && sandbox::OtherPlayers::IsOne(line.player->id) &&
                   !line.donationRequest && !text.empty() && !text.starts_with("[");
        });
    };
    game.WaitUntil("a member's line", [&] { return answer() != nullptr; }, patience);
    const std::string said = *answer()->message;
    EXPECT_EQ(ScriptOf(said), "Latin") << said;
    second.Play({"expect " + said, "play 1", "shot tribe-language-second-fa_IR"});
    game.Back();
    game.WaitUntilGone("inbox_Screen");
    game.Tap("TribeButton");
    game.WaitFor(chat);
    game.WaitForText(said);
    if (game.Shows("tribe_Screen/goDown"))
        game.Tap("tribe_Screen/goDown");
    game.Play(1s);
    if (const auto shots = SecondGame::Shots())
        game.SaveScreenshot(*shots + "/tribe-language-after-switch-ru_RU.png");
    EXPECT_EQ(second.Finish(), 0) << second.log();
}

} // namespace
} // namespace marnavo
