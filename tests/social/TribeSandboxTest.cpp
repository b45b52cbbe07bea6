/*
 * Plays the beginning of a tribe's life against the sandbox: the player founds it, simulated
 * members join, a donation request is filled and collected, and the game restarts. The phases run
 * in one test because each works on what the one before it left behind. The fixture's helpers post
 * requests, let game time pass and search the chat list, which is where the test reads the
 * arrivals, the request and the donors' notices.
 */
#include "base/Strings.h"
#include "core/AppController.h"
#include "core/net/ServerLink.h"
#include "model/Player.h"
#include "model/Product.h"
#include "model/Requirements.h"
#include "model/Tribe.h"
#include "net/thrift/ChatRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "rules/ScriptEngine.h"
#include "sandbox/OtherPlayers.h"
#include "social/chat/DonationRequestManager.h"
#include "social/chat/TribeChatController.h"
#include "support/PlaytestFixture.h"

namespace marnavo {
namespace {

// The tribe chat against the sandbox's tribes as they are: what its simulated members do must read as a real
// second player's acts.
class TribeSandboxTest : public PlaytestFixture {
protected:
    static TribeChatController& chat() { return *TribeChatController::instance(); }
    static Tribe& tribe() { return *Player::instance()->tribe; }

    NetworkResult Post(const std::string& path, const std::string& form = {}) {
        const Task<NetworkResult> sent =
            ServerLink::SendAPIRequestAsync({.url = AppController::baseURL() + path, .content = form});
        WaitUntil(path, [&] { return sent.done(); });
        return sent.result();
    }

    // Minute by minute, the player asking for its tribe now and then as a player in the chat would.
    void Stay(int minutes) {
        for (int minute = 0; minute < minutes; ++minute) {
            Skip(60s);
            Post("tribe/getmytribe");
        }
    }

    // Sender and owner must both be the player, so an entry about the player's request that
    // somebody else sent does not count. Gives the first match, or null.
    std::shared_ptr<ChatMessageData> OwnRequest() {
        for (const auto& entry : chat().GetChatList())
            if (entry->donationRequest && entry->donationRequest->owner->id == Player::instance()->id() &&
                entry->player->id == entry->donationRequest->owner->id)
                return entry;
        return nullptr;
    }
};

TEST_F(TribeSandboxTest, SimulatedMembersJoinTheNewTribeAndFillTheRequestThatTheChatShows) {
    Start();
    // As the creation view does: the cost is spent by the rules once the server has founded the tribe.
    ASSERT_TRUE(Post("tribe/create", "name=Simorgh&description=Friends&status=2&gems=0&cgem=0").ok());
    // The check runs before the event, and a refusal ends the test here with nothing spent.
    ASSERT_TRUE(ScriptEngine::instance()->FireCheck(ExecutionContext("tribe", nullptr, "OnCreate")));
    ASSERT_TRUE(ScriptEngine::instance()->FireEvent(ExecutionContext("tribe", nullptr, "OnCreate")));
    tribe().RequestTribeData();
    // No time is skipped before the chat is subscribed, as the arrivals are counted from its list.
    WaitUntil("the tribe's topic", [&] { return chat().IsSubscribeToChatChannel(); });

    Stay(1);
    WaitUntil("the new members", [&] { return tribe().tribeData && tribe().tribeData->memberCount >= 3; });
    const auto joined = std::ranges::count_if(chat().GetChatList(), [](const auto& entry) {
        return TribeChatController::GetMessageType(*entry) ==
               TribeChatController::ChatMessageType::tribeChangeNotification;
    });
    // The founder is a member without a notice: three members make two notices.
    EXPECT_EQ(joined, tribe().tribeData->memberCount - 1) << "each arrival is told in the chat";

    const auto product = std::make_shared<Product>("wheat");
    // Taken before the request, so that the collection shows as a difference of exactly 10.
    const int stock = product->numAvailables();
    const Task<> asked = DonationRequestManager::instance()->SendDonationRequst(Requirement("wheat", 10));
    WaitUntil("the request", [&] { return asked.done(); });
    ASSERT_TRUE(DonationRequestManager::instance()->lastDoantionRequestOfCurrentPlayer);
    Stay(6);

    const auto request = OwnRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->donationRequest->currentValue, 10);
    int notified = 0;
    for (const auto& entry : chat().GetChatList())
        if (TribeChatController::GetMessageType(*entry) == TribeChatController::ChatMessageType::donationNotification) {
            EXPECT_TRUE(sandbox::OtherPlayers::IsOne(entry->player->id));
            // The number follows the word directly: "Notification7" adds 7. Text that is no number
            // adds 0 and so leaves the sum short of 10.
            notified += ParseInt(entry->message.substr(std::string("Notification").size())).value_or(0);
        }
    EXPECT_EQ(notified, 10) << "the notices count every unit, by donor";

    const Task<> collected = DonationRequestManager::instance()->TryToCollectDonation(request, {});
    WaitUntil("the collection", [&] { return collected.done(); });
    EXPECT_EQ(product->numAvailables(), stock + 10);
    ExpectSameAfterRestart();
    WaitUntil("the tribe after the restart",
              [&] { return tribe().tribeData && *tribe().tribeData->name == "Simorgh"; });
    // An empty list would also hold no request, so the last check means something only once
    // entries are back.
    WaitUntil("the chat after the restart", [&] { return !chat().GetChatList().empty(); });
    EXPECT_FALSE(OwnRequest()) << "a collected request is not shown again";
}

} // namespace
} // namespace marnavo
