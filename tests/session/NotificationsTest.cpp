/*
 * These playtests cover what reaches the player from outside the running city: reminders, the push
 * token, server messages, requests for logs and deep links. Those with a fixture start the game
 * against the sandbox, move it on with a tap, a pause or a raised event, and read the outcome from
 * the recording platform or the sent requests. Leaving the game is played by NotifyPause(true) and
 * the return by NotifyPause(false). The reminder planner and the deep links are tested on their
 * own, without a started game.
 */
#include "core/device/DeepLinkManager.h"
#include "engine/scene/World.h"
#include "hud/HudFixture.h"
#include "map/SceneManager.h"
#include "map/buildings/Factory2.h"
#include "model/Player.h"
#include "model/Product.h"
#include "model/ProfileKeyValueManager.h"
#include "net/NetworkManager.h"
#include "net/thrift/EventRecords.h"
#include "net/thrift/InboxRecords.h"
#include "session/SettingsFixture.h"
#include "social/chat/UserMQTTNotificationManager.h"
#include "social/reminders/ReminderPlanner.h"

namespace marnavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Each test runs once as Android and once as iOS. The kind is set in the constructor, so that it
// stands before the test body calls Start().
struct PhoneTest : SettingsFixture, testing::WithParamInterface<PlatformKind> {
    PhoneTest() { platform().SetKind(GetParam()); }
};

TEST_P(PhoneTest, RemindersAreScheduledOnLeavingAndCancelledOnReturn) {
    Start();
    RecordingNotifications& device = platform().notifications();
    EXPECT_EQ(device.permission(), NotificationPermission::allowed);
    EXPECT_EQ(device.channels.at("notifChannel").importance, NotificationChannel::Importance::high);
    EXPECT_TRUE(device.channels.contains("firebase_channel"));

    // The reward was last collected 23 hours before the pause, and its reminder is expected 3
    // hours, or 10800 seconds, after it.
    Player::instance()->dailyRewardLastCollected = static_cast<int>(Clock::UnixSeconds()) - 23 * 3600;
    World::current().NotifyPause(true);
    Play(0.5s);
    // Keyed by the delay, so of two reminders for the same second only the later text would
    // remain. A delay that is absent reads as an empty text below and fails the comparison.
    std::map<std::int64_t, std::string> texts;
    for (const LocalNotification& notification : device.scheduled) {
        EXPECT_EQ(notification.title, "Marnavo");
        EXPECT_THAT(notification.text, testing::Not(HasSubstr("notification_")));
        texts[notification.delaySeconds] = notification.text;
    }
    EXPECT_EQ(texts[3 * 3600], "Your daily reward is ready!");
    // The delays are one, three and seven days in seconds.
    EXPECT_TRUE(texts.contains(86400) && texts.contains(259200) && texts.contains(604800));

    World::current().NotifyPause(false);
    EXPECT_THAT(device.scheduled, IsEmpty());
}

TEST_P(PhoneTest, ThePushTokenReachesTheProfileButNotTheLog) {
    Start();
    EXPECT_TRUE(platform().push().enabled);
    EXPECT_EQ(platform().push().externalUserId, ToString(Player::instance()->id()));

    platform().push().Subscribe("secret-push-token");
    Play(0.5s);
    // The token came after the first start had sent its load request, so it is the load request of
    // this restart that has to carry it.
    Restart();
    EXPECT_EQ(ProfileKeyValueManager::instance()->Settings().GetOr("push.token"), "secret-push-token");
    EXPECT_THAT(LastBodySentTo("player/load"), HasSubstr("secret-push-token"));
    EXPECT_FALSE(Logged("secret-push-token"));
}

INSTANTIATE_TEST_SUITE_P(Phones, PhoneTest, testing::Values(PlatformKind::android, PlatformKind::ios));

using ReminderTest = HudFixture;

TEST_F(ReminderTest, AConstructionIsAnnouncedForItsEndInPlaceOfTheComeBackReminders) {
    Start();
    const Ref<Building> hut = Pick("residentials", "hut");
    Tap("construction_Screen/accept");
    World::current().NotifyPause(true);

    const std::vector<LocalNotification>& scheduled = platform().notifications().scheduled;
    ASSERT_FALSE(scheduled.empty());
    EXPECT_THAT(scheduled[0].text, HasSubstr("is ready for its new residents"));
    // No time is played between the pause and this comparison, so both sides speak of the same
    // moment.
    EXPECT_EQ(scheduled[0].delaySeconds, hut->constructionRemainingTime());
    EXPECT_EQ(std::ranges::count(scheduled, 604800, &LocalNotification::delaySeconds), 0);
}

TEST_F(ReminderTest, OnlyAProductionOfOverAMinuteIsAnnounced) {
    Start();
    player().storage.Increase(ResourceType::flour, 2);
    player().storage.Increase(ResourceType::sugarBeet, 2);
    // Gives the delay of the first reminder that a pause schedules after the production has begun.
    // The list is emptied by hand, because the game is not resumed between the calls and the
    // second would otherwise read the first one's reminder.
    const auto firstReminderAfterStarting = [&](MapElementType factory, const char* product) {
        EXPECT_TRUE(
            SceneManager::instance()->mapElements.Get<Factory2>(factory)->Produce(std::make_shared<Product>(product)));
        World::current().NotifyPause(true);
        const std::int64_t delay = platform().notifications().scheduled.at(0).delaySeconds;
        platform().notifications().CancelAll();
        return delay;
    };
    // The stock above is the client's alone.
    AllowError("refused");
    // Bread leaves the one-day reminder in first place, so its production was not announced. Sugar
    // comes first with its own production time.
    EXPECT_EQ(firstReminderAfterStarting(MapElementType::bakery, "bread"), 86400);
    EXPECT_EQ(firstReminderAfterStarting(MapElementType::mill, "sugar"), Product("sugar").productionTime());
}

TEST(ReminderPlanner, EachTimeSlotIsGivenOutOnce) {
    // The order matters, as a granted claim uses up its slot: 300 is refused after 600, 10799
    // after 601 and 99999 after 10801. The refused 10800 uses up nothing, since 601 and 10801 are
    // both granted after it.
    const std::pair<int, bool> claims[] = {{0, false},  {600, true},    {300, false},  {10800, false},
                                           {601, true}, {10799, false}, {10801, true}, {99999, false}};
    ReminderPlanner planner;
    for (const auto& [seconds, granted] : claims)
        EXPECT_EQ(planner.CheckTimeSlot(seconds), granted) << seconds;
}

using MessagesTest = SettingsFixture;

TEST_F(MessagesTest, TwoServerMessagesWaitForAClearScreenAndEachIsShown) {
    Start();
    OpenSettings(settingsTab);
    for (const char* text : {"First news", "Second news"}) {
        const auto reply = std::make_shared<NetworkResultData>();
        reply->serverMessage = std::make_shared<InboxMessage>();
        reply->serverMessage->type = 1;
        reply->serverMessage->body = text;
        // The reply is handed straight to the listeners, so no request has to be answered with it.
        NetworkManager::instance()->EventsReceived.Raise(NetworkManager::instance(), {reply});
    }
    // Listeners must also bear an event with empty arguments.
    NetworkManager::instance()->EventsReceived.Raise(NetworkManager::instance(), {});
    Play(1s);
    EXPECT_FALSE(Shows("serverMessage_Popup"));

    // Closing the settings clears the screen for the first message. The second follows only when
    // the first popup is closed, so neither replaces the other.
    Tap("settings_Screen/close");
    WaitForText("First news");
    Tap("serverMessage_Popup/close");
    WaitForText("Second news");
}

TEST_F(MessagesTest, TheServerCanAskForTheLogs) {
    Start();
    // Both types are raised, yet exactly one upload report is expected.
    for (const int type : {2, 3}) {
        const auto notification = std::make_shared<UserMQTTNotification>();
        notification->type = type;
        UserMQTTNotificationManager::GeneralNotificationReceived.Raise(nullptr, {notification});
    }
    Play(1s);
    const std::vector<StringMap> reports = Sent("OnAutoLogUploadFinish");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].at("status"), "Success");
    EXPECT_EQ(reports[0].at("logKey"), SentByServer("under the key "));
}

TEST(DeepLinkManager, ALinkReachesEveryHandlerWhosePatternItContains) {
    RecordingPlatform device;
    World world;
    std::vector<std::string> heard;
    const auto note = [&](std::string who) {
        return [&heard, who](const std::string& url) { heard.push_back(who + url); };
    };
    // Set before Init(), which passes on the link that the app was launched with. Handlers 1 and 3
    // match it.
    device.shell().launchUrl = "marnavo://?popup=a";
    DeepLinkManager::RegisterDeepLinkHandler("popup=[a-z]", note("1 "));
    DeepLinkManager::RegisterDeepLinkHandler("screen", note("2 "));
    // This handler shares its pattern with handler 2 and stands before handler 3. Its exception
    // does not leave Raise(), but it ends the round: of screen=b only handler 2 is heard.
    DeepLinkManager::RegisterDeepLinkHandler("screen", [](const std::string&) { throw std::runtime_error("no"); });
    DeepLinkManager::RegisterDeepLinkHandler("^marnavo", note("3 "));

    DeepLinkManager::Init();
    // A second Init() must neither repeat the launch link nor subscribe again, or entries would
    // appear twice in `heard`.
    DeepLinkManager::Init();
    device.shell().OnLinkActivated.Raise("marnavo://?screen=b");
    // Both handlers of the pattern go, the throwing one too, which is why handler 3 hears
    // screen=c.
    DeepLinkManager::UnregisterDeepLinkHandler("screen");
    device.shell().OnLinkActivated.Raise("marnavo://?screen=c");
    EXPECT_THAT(heard, ElementsAre("1 marnavo://?popup=a", "3 marnavo://?popup=a", "2 marnavo://?screen=b",
                                   "3 marnavo://?screen=c"));
}

} // namespace
} // namespace marnavo
