/*
 * These playtests go through the settings screen, the visits to other cities and the crash
 * reports. They tap as a player would, then compare what the screen shows with what the recording
 * platform, the sandbox server or the next start of the game holds. Several actions restart the
 * game by themselves, such as a language change or a visit, and go through ExpectRestartAfter,
 * which returns only when the new game has loaded. Restart() and Kill() instead end the game from
 * outside, to see what outlives it.
 */
#include "base/Strings.h"
#include "core/AppController.h"
#include "core/GameManager.h"
#include "core/Toolbox.h"
#include "core/resources/SoundManager.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "model/Player.h"
#include "model/ProfileKeyValueManager.h"
#include "net/thrift/LoadRecords.h"
#include "session/RateUsSystem.h"
#include "session/SettingsFixture.h"

namespace marnavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;

struct SettingsTest : SettingsFixture {
    // The locale is also the name of its entry in the language list. Choosing it changes nothing
    // yet: only the tap on "apply" restarts the game, so only that tap stands inside
    // ExpectRestartAfter.
    void SwitchLanguageTo(const std::string& locale) {
        OpenSettings(settingsTab);
        Shot("settings");
        Tap("languageRow/language");
        Tap(locale);
        Shot("language");
        ExpectRestartAfter([&] { Tap("apply"); });
    }

    // Whether the tab that opens first, which is the last row, is the rightmost.
    bool TabsRunLeftwards() {
        OpenSettings(profileTab);
        Shot("settings-profile");
        OpenSettings(contactTab);
        Shot("settings-contact");
        // Item 2 is the settings tab and item 0 the contact tab. True means that the settings tab
        // lies to the right, as is expected in Persian.
        return PointOf("tabs/item_2").x > PointOf("tabs/item_0").x;
    }

    std::string ReportBug() {
        // The list keeps the pages of earlier reports. Without this count the wait in a second
        // call would end at once and give back the first report's page.
        const std::size_t opened = platform().shell().openedUrls.size();
        OpenSettings(contactTab);
        Tap("bug_report");
        WaitUntil("the report page", [&] { return platform().shell().openedUrls.size() > opened; });
        return platform().shell().openedUrls.back();
    }
};

TEST_F(SettingsTest, ALanguageChangeTakesEffectInBothDirectionsOfWriting) {
    Start();
    SwitchLanguageTo("fa_IR");
    EXPECT_TRUE(TabsRunLeftwards());
    WaitForText("گزارش مشکل");

    SwitchLanguageTo("en_US");
    EXPECT_FALSE(TabsRunLeftwards());
    WaitForText("Report a problem");
}

// The loading page that follows the change already speaks the new language, before the server has sent its texts.
TEST_F(SettingsTest, TheLoadingPageAfterALanguageChangeIsInTheNewLanguage) {
    Start();
    OpenSettings(settingsTab);
    Tap("languageRow/language");
    Tap("fa_IR");
    // The steps of ExpectRestartAfter are written out here, because it would wait until the game
    // has loaded and so run past the loading page. The reference turns false once the old
    // controller is gone.
    const Ref<AppController> before = AppController::instance();
    Tap("apply");
    WaitUntil("the game to restart", [&] { return !before; });
    WaitFor("LoadingPage");
    WaitUntil("the story", [&] { return !TextOf("LoadingPage/foot/story").empty(); });
    Shot("loading-after-switch");
    // A single Latin letter would betray a text left in the old language.
    for (const std::string part : {"LoadingPage/foot/story", "LoadingPage/foot/tip"})
        EXPECT_THAT(TextOf(part), testing::Not(testing::ContainsRegex("[A-Za-z]"))) << part;
    WaitUntilLoaded();
}

TEST_F(SettingsTest, TheSoundSwitchesOutliveTheGame) {
    Start();
    OpenSettings(settingsTab);
    Tap("musicRow/music");
    Restart();
    EXPECT_FALSE(SoundManager::instance()->backgroundMusicEnabled());
    // Only the music was switched off, so the effects must still be on: each switch is kept by
    // itself.
    EXPECT_TRUE(SoundManager::instance()->sfxSoundsEnabled());
}

TEST_F(SettingsTest, ALinkSaysThatItsPageOpensOrCopiesItsAddress) {
    Start();
    OpenSettings(contactTab);
    Tap("website");
    WaitForText("The page opens in your browser.");

    // The shell still records the address that it refuses to open, which lets the clipboard be
    // compared with it.
    platform().shell().opensUrls = false;
    Tap("website");
    WaitForText("The page could not be opened");
    EXPECT_EQ(platform().shell().clipboard(), platform().shell().openedUrls.back());
}

TEST_F(SettingsTest, ABugReportCarriesTheKeyOfTheUploadedLogsOrTheFailure) {
    Start();
    // Both reports end in the same parameters, whether or not the upload succeeded.
    const std::string tail = Format("pid={0}&l=en&", Player::instance()->id());
    EXPECT_THAT(ReportBug(), MatchesRegex(".*/report\\?logKey=[0-9a-f]{32}&logUploadStatus=Success&" + tail));
    WaitForText("Your logs have been sent.");
    EXPECT_THAT(Toolbox::GZipDecompress(LastBodySentTo("v1/upload")), HasSubstr("player initialized"));

    // Of an answer that is no key, the log quotes only the beginning.
    const std::string answer = "x&evil=1\n" + std::string(100'000, 'y');
    network().intercept = [&](const HttpRequest& request) {
        const bool isUpload = SandboxTransport::PathOf(request) == "v1/upload";
        // An empty optional lets the request go on to the sandbox. The faked answer has code 200,
        // so the failure can be told only from its body.
        return isUpload ? std::optional(HttpResponse{.code = 200, .body = answer}) : std::nullopt;
    };
    EXPECT_THAT(ReportBug(), testing::EndsWith("/report?logUploadStatus=UploadFailed&" + tail));
    WaitForText("Your logs could not be sent");
    // The first report needs one upload. The second tries twice before it gives up.
    EXPECT_EQ(network().CountRequests("v1/upload"), 3);
    EXPECT_THAT(Join(log().messages(), "\n"),
                testing::AllOf(HasSubstr("Invalid response 'x&evil=1'"), testing::Not(HasSubstr("yyyy"))));
}

TEST_F(SettingsTest, RatingOpensTheStoreAndIsRemembered) {
    Start();
    OpenSettings(contactTab);
    Tap("rate");
    Restart();
    // Exactly one address, so the restart did not open the store again.
    EXPECT_THAT(platform().shell().openedUrls, ElementsAre(HasSubstr("/rate?id=")));
    EXPECT_EQ(ProfileKeyValueManager::instance()->rateUsDone(), 1);
}

// The recording service has no signed-in user, as the desktop has no games service.
TEST_F(SettingsTest, AGamesAccountThatCannotBeReachedIsToldAndTheButtonFreed) {
    Start();
    OpenSettings(profileTab);
    Tap("gamesAccountRow/gamesAccount");
    WaitForText("The games account can't be reached on this device.");
    EXPECT_TRUE(WaitFor("gamesAccountRow/gamesAccount").Get<Button>()->interactable());
    EXPECT_FALSE(Shows("gamesAccountRow/waiting"));
}

TEST_F(SettingsTest, ADeclinedRatingIsAskedForAgainAndAnAcceptedOneIsNot) {
    Start();
    for (const char* answer : {"simpleConfirm_Popup/cancel", "simpleConfirm_Popup/accept"}) {
        // Checked at the head of each round: the second time it shows that the declined request
        // opened no store. The second tap also needs a new popup, so declining must not have
        // silenced the question.
        EXPECT_THAT(platform().shell().openedUrls, IsEmpty());
        RateUsSystem::instance()->Request();
        Tap(answer);
        WaitUntilGone("simpleConfirm_Popup");
    }
    EXPECT_THAT(platform().shell().openedUrls, SizeIs(1));
    EXPECT_FALSE(RateUsSystem::ratesLeft());
}

using VisitButtonsTest = SettingsFixture;

TEST_F(VisitButtonsTest, ALikeCanBeTakenBackAndTheHomeButtonEndsTheVisit) {
    const std::int64_t host = server().AddPlayer("grown", "Shiraz");
    // Loads the host's record afresh at each call, so it tells what the server has stored and not
    // what the client believes.
    const auto likes = [&] { return *server().players().Load(host)->likesReceivedTotal; };
    Start();
    ExpectRestartAfter([] { GameManager::instance()->VisitMap("Shiraz", true); });

    // The first tap gives the like and the second takes it back. The button and the server must
    // agree after each.
    for (const int expected : {1, 0}) {
        Tap("visit/like");
        EXPECT_EQ(TextOf("visit/like"), ToString(expected));
        EXPECT_EQ(likes(), expected);
    }
    ExpectRestartAfter([&] { Tap("visit/home"); });
    EXPECT_NE(Player::instance()->id(), host);
}

TEST_F(VisitButtonsTest, TheOtherPlayersLikesReachEveryCityAndShowToAVisitor) {
    server().AddPlayer("grown", "Shiraz");
    Start();
    // Twice each, so that both real cities get a like from each of them.
    for (const std::int64_t other : server().otherPlayers().ids())
        for (int round = 0; round < 2; ++round)
            server().ActNow(other, "like");

    // With five other players, for instance, the ten likes above leave five in each of the two
    // cities.
    const int others = CountOf(server().otherPlayers().ids());
    ExpectRestartAfter([] { GameManager::instance()->VisitMap("Shiraz", true); });
    EXPECT_EQ(TextOf("visit/like"), ToString(others));
    ExpectRestartAfter([&] { Tap("visit/home"); });
    EXPECT_EQ(Player::instance()->likesReceivedTotal(), others);

    for (const char* locale : {"en_US", "fa_IR"}) {
        // Set before Restart(), since the new game takes its language from the options when it
        // starts.
        options().locale = locale;
        Restart();
        ExpectRestartAfter([] { GameManager::instance()->VisitMap("کوروش", true); });
        EXPECT_EQ(Player::instance()->id(), server().otherPlayers().ids().front());
        Shot("visit-other-player");
    }
}

TEST_F(VisitButtonsTest, TheOwnersPanelOpensTheOwnersCardAndTheRankings) {
    server().AddPlayer("grown", "Shiraz");
    Start();
    ExpectRestartAfter([] { GameManager::instance()->VisitMap("Shiraz", true); });
    EXPECT_EQ(TextOf("cityOwner/name"), "Shiraz");

    Tap("cityOwner/profile");
    WaitUntil("the owner's card", [&] { return Shows("playerProfile_Popup/profile/name"); });
    EXPECT_EQ(TextOf("playerProfile_Popup/profile/name"), "Shiraz");
    Play(1s);
    Shot("visit-profile");
    Back();
    WaitUntilGone("playerProfile_Popup");

    Tap("cityOwner/ranking");
    WaitFor("allrankings_Screen/board0");
}

using CrashReportTest = SettingsFixture;

TEST_F(CrashReportTest, AKillIsReportedOnceWithTheLogsAndAClosedWindowIsNot) {
    Start();
    // An orderly restart leaves nothing to report, even after some seconds of play.
    Restart();
    Play(3s);
    EXPECT_THAT(Sent("OnCrashReportReceived"), IsEmpty());

    Kill();
    Start();
    Play(3s);
    // The kill was reported by the start before this one. A further start must not report it
    // again.
    Restart();
    Play(3s);
    const std::vector<StringMap> reports = Sent("OnCrashReportReceived");
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_THAT(reports[0].at("lastAvailableStatus"), MatchesRegex("Status:Ok,CurrentTime:.*,Market:GooglePlay"));
    EXPECT_EQ(reports[0].at("logUploadStatus"), "Success");
    EXPECT_EQ(network().CountRequests("v1/upload"), 1);
}

TEST_F(CrashReportTest, AKillInTheBackgroundIsNoCrashEvenAfterFocusAndResumeBothCame) {
    Start();
    World::current().NotifyFocus(true);
    World::current().NotifyPause(false);
    // One pause has to outweigh both signals of a return that came before it. If the game still
    // counted as being in front, the kill below would be reported as a crash.
    World::current().NotifyPause(true);
    Play(4s);
    Kill();
    Start();
    Play(3s);
    EXPECT_THAT(Sent("OnCrashReportReceived"), IsEmpty());
}

} // namespace
} // namespace marnavo
