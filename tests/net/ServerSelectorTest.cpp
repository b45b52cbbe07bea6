/*
 * Races two scripted servers for the same connection and checks which one becomes the base URL and
 * what the change event reports. StartRace sets the reply times and begins the race, and Winner
 * also plays it out. The chosen server carries over from one race to the next within a test, so
 * the order of the Winner calls matters.
 */
#include "net/ServerSelector.h"

#include "core/GameManager.h"
#include "support/BareGameTest.h"

namespace marnavo {
namespace {

class ServerSelectorTest : public BareGameTest {
protected:
    // Marks a server that answers 503 in place of a delay.
    static constexpr Seconds fails = -1s;

    ServerSelectorTest() {
        Configure(R"(<base_url><server connection="mycountry"><url>http://a/</url></server>
                               <server connection="dev"><url>http://d/</url></server>
                               <server connection="mycountry"><url>http://b/</url></server></base_url>)");
        ServerSelector::PreferredServerUpdated.Add(&listener,
                                                   [this](const auto& change) { changes.push_back(change); });
    }

    void StartRace(Seconds a, Seconds b) {
        server.answer = [=](const HttpRequest& request) {
            // Any address other than a's gets b's timing, the dev entry included.
            const Seconds delay = request.url == "http://a/event/timesync" ? a : b;
            return ScriptedServer::Reply{{.code = delay == fails ? 503 : 200}, delay};
        };
        ServerSelector::SelectBestServer();
    }

    std::string Winner(Seconds a, Seconds b) {
        StartRace(a, b);
        Play(5s);
        return AppController::baseURL();
    }

    Object listener;
    std::vector<PreferredServerUpdatedEventArgs> changes;
};

TEST_F(ServerSelectorTest, TheFirstInTheListWinsUnlessItIsClearlySlower) {
    EXPECT_EQ(Winner(fails, fails), "http://a/");
    EXPECT_FALSE(ServerSelector::IsEverInitialized());
    // In this race and in the 3.5s against 1.9s one below, b is 1.6s ahead, yet a wins the first
    // and loses the second, so the gap alone does not decide.
    EXPECT_EQ(Winner(1.9s, 0.3s), "http://a/");
    EXPECT_TRUE(ServerSelector::IsEverInitialized());
    EXPECT_TRUE(changes.empty());

    EXPECT_EQ(Winner(3.5s, 1.9s), "http://b/");
    // At 3.5s a did answer within the 5s played, so it counts as reachable though it lost.
    EXPECT_TRUE(changes.back().WasPreviousServerReachable);
    EXPECT_EQ(Winner(0.1s, fails), "http://a/");
    EXPECT_FALSE(changes.back().WasPreviousServerReachable);
    EXPECT_EQ(Winner(1h, 0.3s), "http://b/");
}

TEST_F(ServerSelectorTest, ARaceOfAnEndedSessionDoesNotBlockTheNext) {
    // No time is played here, so this race is still open when the session changes.
    StartRace(1s, 1s);
    GameManager::CurrentSessionGuid() = Guid::New();
    EXPECT_EQ(Winner(fails, 0.1s), "http://b/");
}

} // namespace
} // namespace marnavo
