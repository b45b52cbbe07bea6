/*
 * Checks what FirebaseManager logs when the messaging service raises its events, and that it stays
 * unsubscribed when the service is unavailable. The tests raise events on the fake platform and
 * compare the manager's log lines as a whole and in order.
 */
#include "core/device/FirebaseManager.h"
#include "platform/CloudMessaging.h"
#include "support/BareGameTest.h"

namespace marnavo {
namespace {

using testing::ElementsAre;

// Narrows the shared log to the lines of the manager under test.
class FirebaseManagerTest : public BareGameTest {
protected:
    // Other objects may log during a test too; filtering by prefix lets the tests compare complete
    // lists.
    std::vector<std::string> Heard() {
        std::vector<std::string> lines;
        for (std::string& line : log.messages())
            if (line.starts_with("FirebaseManager/"))
                lines.push_back(std::move(line));
        return lines;
    }
};

TEST_F(FirebaseManagerTest, AMessageIsLoggedLineByLineAndATokenWithoutItsValue) {
    Create<FirebaseManager>();
    CloudMessaging& messaging = platform.cloudMessaging();
    // The list below is exact, so a manager line that contained the token's value would fail the
    // test.
    messaging.OnTokenReceived.Raise("secret-token");
    // One message gives a line for its sender and id, one for the notification and one for each
    // data entry. The empty value of "c" still gets its line, ending after the equals sign.
    messaging.OnMessageReceived.Raise({.sender = "1234",
                                       .id = "m-1",
                                       .notification = CloudMessage::Notification{"Harvest", "The wheat is ripe"},
                                       .data = {{"a", "1"}, {"b", "2"}, {"c", ""}}});
    // Without a notification or data only the sender line is written.
    messaging.OnMessageReceived.Raise({.sender = "1234", .id = "m-2"});
    EXPECT_THAT(Heard(), ElementsAre("FirebaseManager/InitFirebaseMessaging: Firebase Messaging initialized.",
                                     "FirebaseManager/OnTokenReceived: Received a token from Firebase.",
                                     "FirebaseManager/OnMessageReceived: FCM message from: 1234, id: m-1",
                                     "FirebaseManager/OnMessageReceived: Title: Harvest Body: The wheat is ripe",
                                     "FirebaseManager/OnMessageReceived: msg.Data a = 1",
                                     "FirebaseManager/OnMessageReceived: msg.Data b = 2",
                                     "FirebaseManager/OnMessageReceived: msg.Data c = ",
                                     "FirebaseManager/OnMessageReceived: FCM message from: 1234, id: m-2"));
}

TEST_F(FirebaseManagerTest, WithoutTheServiceNothingIsSubscribed) {
    // This has to come before Create, since the manager looks for the service while it is being
    // set up.
    platform.cloudMessaging().available = false;
    FirebaseManager& manager = Create<FirebaseManager>();
    // Nobody listens to this message, so the failed start stays the only line.
    platform.cloudMessaging().OnMessageReceived.Raise({.sender = "1234", .id = "m-1"});
    EXPECT_FALSE(manager.IsFireBaseReady());
    EXPECT_THAT(Heard(), ElementsAre("FirebaseManager/Init: Could not resolve all Firebase dependencies: Unavailable"));
}

} // namespace
} // namespace marnavo
