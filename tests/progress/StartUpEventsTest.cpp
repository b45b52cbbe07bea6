#include "core/time/TimeManagerCore.h"
#include "map/SceneManager.h"
#include "map/buildings/Ports.h"
#include "net/thrift/FriendRecords.h"
#include "platform/KeyValueStore.h"
#include "progress/ProgressFixture.h"
#include "progress/training/TrainingManager.h"

namespace marnavo {
namespace {

class StartUpEventsTest : public ProgressFixture {
protected:
    static Club& club() { return *SceneManager::instance()->mapElements.Get<Club>(MapElementType::club); }

    // The sample game reminds of the e-mail address at the fifth start.
    void StartForTheFifthTime() {
        platform().preferences().SetInt("numberOfRuns", 4);
        Start();
    }
};

TEST_F(StartUpEventsTest, TheReminderWaitsForAClearScreenAndLeadsToTheAccount) {
    StartForTheFifthTime();
    Tap("HUD/menu");
    Play(4s);
    EXPECT_FALSE(Shows("mentorConfirm_Popup"));

    Back();
    WaitForText("Keep your city safe");
    Play(3s);
    Shot("reminder");
    Tap("mentorConfirm_Popup/accept");
    WaitFor("account_Popup");

    Restart();
    Play(4s);
    EXPECT_FALSE(Shows("mentorConfirm_Popup"));
}

// The reminder comes two seconds after the loading page has gone. A tap on the settings begun just before it still
// opens them, and the reminder waits for them to close, rather than taking the tap's release for its background.
TEST_F(StartUpEventsTest, TheReminderWaitsForATapUnderWay) {
    StartForTheFifthTime();
    Press(PointOf("HUD/settings"));
    Play(3s);
    EXPECT_FALSE(Shows("mentorConfirm_Popup"));
    Release();
    WaitFor("settings_Screen");
    Play(3s);
    EXPECT_FALSE(Shows("mentorConfirm_Popup"));

    Back();
    WaitForText("Keep your city safe");
}

TEST_F(StartUpEventsTest, AVerifiedPhoneNeedsNoReminder) {
    StartForTheFifthTime();
    player().loadedData->phoneVerified = true;
    Play(4s);
    EXPECT_FALSE(Shows("mentorConfirm_Popup"));
}

TEST_F(StartUpEventsTest, AMapWithoutAClubEndsTheQueueQuietly) {
    StartForTheFifthTime();
    SceneManager::instance()->mapElements.Remove(club());
    Play(4s);
    EXPECT_FALSE(Shows("mentorConfirm_Popup"));
}

TEST_F(StartUpEventsTest, AnInviteesRewardFollowsADailyRewardThatIsNotDue) {
    Start();
    Play(4s);
    const auto invitee = std::make_shared<InvitedPlayerRecord>();
    invitee->invitedPlayerPhase = 2;
    invitee->invitationRewardCollectPhase = 1;
    club().invitees.push_back(invitee);
    player().dailyRewardLastCollected = TimeManagerCore::UtcNowTimestamp() - 23 * 60 * 60;

    TrainingData data;
    data.events = {{.type = "each_runs", .key = "notification_and_events_check", .priorityValue = 2},
                   {.type = "each_runs", .key = "unknown", .priorityValue = 0},
                   {.type = "each_runs", .key = "daily_reward", .priorityValue = 1}};
    const StartUpEventManager events(data, 1);
    Play(2.5s);
    EXPECT_FALSE(Shows("mentorConfirm_Popup"));
    WaitForText("Your friend's city has grown");
}

} // namespace
} // namespace marnavo
