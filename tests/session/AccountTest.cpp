/*
 * Plays the account forms through the real popups against a sandbox server: linking an address or
 * phone, signing in by password, restore code, confirmation code or games account, and choosing a
 * name. A typical test starts the game, notes its city's id, moves to a second device with a new
 * city, and signs in with a word taken from what the server sent. The game then restarts, and the
 * id must be the old one, also after one more restart. Options, allowed errors and the market are
 * set before the start.
 */
#include "core/UserPrefs.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "model/Player.h"
#include "net/NetworkManager.h"
#include "session/SettingsFixture.h"
#include "session/UserManager.h"
#include "session/account/ModeratorPassword.h"
#include "ui/localization/Localization.h"
#include "ui/popups/PopupManager.h"

namespace marnavo {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

// Of the password "password" with the salt "salt".
constexpr char moderatorSetting[] = "2$73616c74$ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43";

// Holds the steps that the tests share. ownCity has to be noted while the first device is still
// running, because playerId() reads the city being played at the moment.
struct AccountTest : SettingsFixture {
    static std::int64_t playerId() { return Player::instance()->id(); }

    // The address, phone, code, password and name forms are all states of the same popup, so only
    // the field's name differs.
    void Submit(const std::string& field, const std::string& text) {
        Fill("userPass_Popup/" + field, text);
        Tap("userPass_Popup/accept");
    }

    void OpenAccount() {
        OpenSettings(profileTab);
        Tap("accountRow/account");
    }

    void OpenSignIn() {
        OpenSettings(profileTab);
        Tap("recoveryRow/recovery");
    }

    // Leaves a city with an e-mail address on the server, and starts a new one in another data folder.
    void LinkEmailAndChangeDevice() {
        Start();
        ownCity = playerId();
        OpenAccount();
        Tap("account_Popup/email");
        Submit("email", email);
        WaitForText("Check your mail");
        // Waits for the server to count the address as confirmed before the device changes.
        EXPECT_EQ(SentByServer("Message to " + email + ": the address is "), "confirmed");
        ChangeDevice();
    }

    // The second device has the same kind and the same games account as the first but an empty
    // data folder, so its start creates a new city. The account's id must be set before that
    // start.
    void ChangeDevice() {
        Quit();
        secondDevice.emplace("", platform().device().kind);
        secondDevice->gamesAccount().user.id = platform().gamesAccount().user.id;
        Start();
        // A failed assertion leaves only this helper, not the test that called it. Without two
        // different cities, the later checks for ownCity would prove nothing.
        ASSERT_NE(playerId(), ownCity);
    }

    // Cancels once at the end, which leads back to the password form. A test that wants another
    // way to sign in has to cancel once more.
    void AskForRecoveryMail() {
        OpenSignIn();
        Tap("usePassword");
        Tap("forgotPassword");
        Submit("email", email);
        WaitForText("We have sent you an e-mail.");
        Tap("userPass_Popup/cancel");
    }

    // The second look, after a restart, shows that the sign-in was saved and not just held in
    // memory.
    void ExpectOwnCityForGood() {
        EXPECT_EQ(playerId(), ownCity);
        Restart();
        EXPECT_EQ(playerId(), ownCity);
    }

    // The + and & have a meaning of their own in form bodies, so an address sent without escaping
    // would reach the server changed.
    const std::string email = "sara+city&co@example.com";
    std::int64_t ownCity = 0;
    std::optional<RecordingPlatform> secondDevice;
};

TEST_F(AccountTest, APasswordBringsTheCityToAnotherDevice) {
    LinkEmailAndChangeDevice();
    AskForRecoveryMail();
    Fill("userPass_Popup/username", SentByServer("your city is "));
    Fill("userPass_Popup/password", SentByServer("its new password is "));
    Shot("sign-in-password");
    ExpectRestartAfter([&] { Tap("userPass_Popup/accept"); });
    ExpectOwnCityForGood();
    // The password was typed into the form and sent, but must not turn up in the log.
    EXPECT_FALSE(Logged(SentByServer("its new password is ")));
}

TEST_F(AccountTest, ARestoreCodeBringsTheCityToAnotherDevice) {
    // Has to come before the next call, which starts the game for the first time.
    options().settings.Set("developmentMode", "true");
    LinkEmailAndChangeDevice();
    AskForRecoveryMail();
    Tap("userPass_Popup/cancel");
    Shot("sign-in");
    Tap("useRestoreCode");
    ExpectRestartAfter([&] { Submit("restoreCode", SentByServer("its restore code is ")); });
    ExpectOwnCityForGood();
}

TEST_F(AccountTest, AConfirmationCodeBringsTheCityAfterAWrongOne) {
    AllowError("Failure: confirmationCode");
    LinkEmailAndChangeDevice();
    OpenSignIn();
    // The blanks around the address must be dropped, or the server would find no city for it.
    Submit("emailOrPhone", " " + email + " ");
    Submit("code", "x");
    WaitForText("That code is wrong");
    Shot("sign-in-code");

    // Goes back to the address form and accepts it again, with the address still filled in.
    Tap("userPass_Popup/cancel");
    Tap("userPass_Popup/accept");
    // Filling a field adds to the text already there, so the field is emptied first to keep a
    // leftover "x" out of the right code.
    WaitFor("userPass_Popup/code").Get<InputField>()->SetText("");
    ExpectRestartAfter([&] { Submit("code", SentByServer("your code is ")); });
    WaitForText("Signed in. Your city: " + Player::instance()->playerName());
    ExpectOwnCityForGood();
}

// A confirmed address is told apart from a button that does nothing, and signing in with its code where the city is
// already played says so, rather than showing the same city again without a word.
TEST_F(AccountTest, TheConfirmedAddressAndASignInToTheSameCityExplainThemselves) {
    Start();
    ownCity = playerId();
    OpenAccount();
    EXPECT_FALSE(Shows("account_Popup/emailConfirmed"));
    Tap("account_Popup/email");
    Submit("email", email);
    WaitForText("Check your mail");
    Tap("confirmList_Popup/item_0");
    WaitUntilGone("confirmList_Popup");
    Tap("accountRow/account");
    WaitForText("A code sent to this address");
    Play(1s);
    Shot("account-confirmed");
    Back();
    WaitUntilGone("account_Popup");

    OpenSignIn();
    Submit("emailOrPhone", email);
    // The game restarts here too, although the city stays the same, which is why the message
    // afterwards has to explain it.
    ExpectRestartAfter([&] { Submit("code", SentByServer("your code is ")); });
    WaitForText("is the city that you were already playing");
    Shot("signed-in-same-city");
    ExpectOwnCityForGood();
}

TEST_F(AccountTest, AfterAWrongPasswordPlayIsStillSaved) {
    AllowError("Failure: loadPlayer");
    Start();
    ownCity = playerId();
    OpenSignIn();
    Tap("usePassword");
    Fill("userPass_Popup/username", Player::instance()->playerName());
    Submit("password", "guess");
    WaitForText("No city matches");

    // An event added after the failed sign-in must still reach the server, and just once: the
    // failure may not leave the game without its own city's login.
    NetworkManager::instance()->AddEvent("OnStressTest", {});
    EXPECT_THAT(Sent("OnStressTest"), SizeIs(1));
    ExpectOwnCityForGood();
}

TEST_F(AccountTest, ARefusedAddressIsNotShownAsTheAccounts) {
    AllowError("Failure: registerEmail");
    LinkEmailAndChangeDevice();
    OpenAccount();
    Tap("account_Popup/email");
    // The address already belongs to the city left on the first device, so the server refuses it
    // for this one.
    Submit("email", email);
    WaitForText("can't be used");
    EXPECT_EQ(UserManager::instance()->registeredEmail(), "");
}

TEST_F(AccountTest, APhoneIsLinkedByItsCodeWhichCanBeResentOnlyAfterAWhile) {
    UseMarket("Cafebazaar");
    Start();
    OpenAccount();
    PointOf("account_Popup/phone");
    Shot("account");
    Tap("account_Popup/phone");
    Submit("phone", "09121234567");
    WaitForText("You can ask for a new code");
    Shot("phone-code");
    EXPECT_FALSE(Shows("userPass_Popup/resend"));
    // One second more than a minute, after which the button to resend is there.
    Step(61s);
    Tap("userPass_Popup/resend");
    // The code has to come from the second message, since another one was sent after the first.
    Submit("code", SentByServer("your code is "));
    WaitUntilGone("userPass_Popup");

    // The linked number is shown masked: of 09121234567 the ending 567 may be seen, but not the
    // 1234 in the middle.
    EXPECT_THAT(TextOf("account_Popup/phone"), testing::AllOf(HasSubstr("567"), Not(HasSubstr("1234"))));
}

TEST_F(AccountTest, ATakenNameOffersOthers) {
    AllowError("Failure: selectName");
    // Takes the name on the server before the game starts, so that choosing it must fail.
    server().AddPlayer("grown", "A&B +C");
    Start();
    PopupManager::instance()->Add(PopupType::userPass, AnyMap{{"state", "selectName"}});
    Submit("cityName", "A&B +C");
    WaitForText("That name is taken.");
    Tap("suggestions/item_1");
    Shot("name-taken");
    Tap("userPass_Popup/accept");
    WaitUntilGone("userPass_Popup");

    Restart();
    // The tapped suggestion is the taken name with a 3 added. Its &, + and blank have survived the
    // way to the server and back.
    EXPECT_EQ(Player::instance()->playerName(), "A&B +C3");
}

TEST_F(AccountTest, AnAnswerThatCannotBeReadLeavesTheFormUsable) {
    for (const char* error : {"reading thrift data", "Failure: loadPlayer", "WireError"})
        AllowError(error);
    Start();
    // Only the answer to player/load is replaced, by a success whose body cannot be decoded. For
    // other requests the empty optional means that nothing is replaced.
    network().intercept = [](const HttpRequest& request) {
        const bool isLoad = SandboxTransport::PathOf(request) == "player/load";
        return isLoad ? std::optional(HttpResponse{.code = 200, .body = "junk"}) : std::nullopt;
    };
    OpenSignIn();
    Tap("usePassword");
    Fill("userPass_Popup/username", "Shiraz");
    Submit("password", "secret");
    // The answer had status 200, yet the player sees the text for a server error, as the body was
    // useless.
    WaitForText(Localization::instance()->GetString("response_500"));
    Tap("userPass_Popup/cancel");
    WaitFor("userPass_Popup/emailOrPhone");
}

TEST_F(AccountTest, TheModeratorSignsInWithoutARequest) {
    options().settings = {{"moderator_user", "mod"}, {"moderator_pass", moderatorSetting}};
    Start();
    OpenSignIn();
    Tap("usePassword");
    Fill("userPass_Popup/username", "mod");
    Submit("password", "password");
    EXPECT_TRUE(AppController::instance()->moderatorMode);
    // The password is checked on the device against the setting, so neither the start nor this
    // sign-in asks the server to load a player.
    EXPECT_EQ(network().CountRequests("player/load"), 0);
}

TEST(ModeratorPassword, OnlyTheRightOneMatchesAndOnlyAWellFormedSetting) {
    const std::string setting = moderatorSetting;
    EXPECT_TRUE(MatchesModeratorPassword("password", setting));
    // Whoever can read the setting must not be able to use it as the password.
    EXPECT_FALSE(MatchesModeratorPassword(setting, setting));
    // The variants are empty, plain text, without a hash, with a changed first character, with the
    // hash cut to two digits, and with a $ too many. The cut one matters most: a comparison of
    // only the digits present would accept it.
    for (const std::string& malformed : std::vector<std::string>{"", "password", "2$73616c74$", "0" + setting.substr(1),
                                                                 setting.substr(0, 13), setting + "$"})
        EXPECT_FALSE(MatchesModeratorPassword("password", malformed)) << malformed;
}

TEST_F(AccountTest, TheLeagueTakesAPhoneACodeAndAName) {
    Start();
    PopupManager::instance()->Add(PopupType::fendaroregisterphone);
    Fill("fendaroregisterphone_Popup/phone", "+98912123");
    Tap("fendaroregisterphone_Popup/accept");
    WaitForText("not a valid phone number");
    // Added to what the field holds: +98912123 and 4567 make +989121234567, the number in the last
    // check.
    Fill("fendaroregisterphone_Popup/phone", "4567");
    Tap("fendaroregisterphone_Popup/accept");

    const std::string code = SentByServer("your code is ");
    Fill("code", code);
    Fill("firstName", "A&B");
    Fill("lastName", "C");
    Shot("league");
    Tap("fendarocompleteregistration_Popup/accept");
    WaitForText("The game will restart");
    // The + of the phone and the & of the name are escaped. A bare & would end the first name
    // after "A".
    EXPECT_EQ(LastBodySentTo("fendaro/completeRegistration"),
              "phone=%2B989121234567&verifyCode=" + code + "&firstName=A%26B&lastName=C&");
}

TEST_F(AccountTest, AMobileNumberGetsItsLeadingZeroAndIsRemembered) {
    Start();
    PopupManager::instance()->Add(PopupType::mobileNumberRequest, AnyMap{{"invalidError", "invalid_phone_number"}});
    Fill("mobileNumberRequest_Popup/phone", "912123456");
    Tap("mobileNumberRequest_Popup/accept");
    WaitForText("not a valid phone number");
    // The field now holds 9121234567, and the stored number gets a 0 in front of it.
    Fill("mobileNumberRequest_Popup/phone", "7");
    Tap("mobileNumberRequest_Popup/accept");
    EXPECT_EQ(platform().preferences().GetString("PlayerMobileNumber"), "09121234567");
}

// Runs each test once per platform. Trust, platform kind and account id are set in the
// constructor, because the game signs in with them soon after its start.
struct GamesAccountTest : AccountTest, testing::WithParamInterface<PlatformKind> {
    // The second device is then asked which city to play.
    GamesAccountTest() {
        server().options().trustGamesAccounts = true;
        platform().SetKind(GetParam());
        platform().gamesAccount().user.id = "g-7";
    }

    void LinkAndChangeDevice() {
        Start();
        ownCity = playerId();
        // The link is made by a request that nobody taps for. Quitting before it is sent would
        // leave the first city without an account, and the second device would have nothing to
        // offer.
        WaitUntil("the link", [&] { return network().CountRequests("player/signin") > 0; });
        EXPECT_THAT(LastBodySentTo("player/signin"),
                    HasSubstr(GetParam() == PlatformKind::android ? "google" : "gamecenter"));
        ChangeDevice();
        WaitFor("socialAccountLogin_Popup");
    }
};

TEST_P(GamesAccountTest, ChoosingTheLinkedCityLeavesThisOnesEventsWithIt) {
    LinkAndChangeDevice();
    // The button cannot be pressed at first, so some time has to pass before the tap below.
    EXPECT_FALSE(WaitFor("cloud/choose").Get<Button>()->interactable());
    Play(2s);
    Shot("account-switch");
    NetworkManager::instance()->AddEvent("OnStressTest", {});
    // Counted before the tap, so that the wait afterwards ends only with a new load and not with
    // an earlier one.
    const int loads = network().CountRequests("player/load");

    Tap("cloud/choose");
    WaitUntil("the other city's load", [&] { return network().CountRequests("player/load") > loads; });
    // The event was made in the new city. Sent along with the load of the linked city it would
    // land in the wrong one, so it has to go out in a request of its own.
    EXPECT_THAT(LastBodySentTo("player/load"), Not(HasSubstr("OnStressTest")));
    EXPECT_THAT(LastBodySentTo("event/fire"), HasSubstr("OnStressTest"));
    WaitUntil("the linked city", [&] { return AppController::isGameLoaded() && playerId() == ownCity; });
    EXPECT_FALSE(Logged(UserManager::GetSalt()));
}

TEST_P(GamesAccountTest, ACancelledSwitchCountsTwiceAndIsNotOfferedAgain) {
    LinkAndChangeDevice();
    Tap("socialAccountLogin_Popup/close");
    WaitUntilGone("socialAccountLogin_Popup");
    // One cancelled offer raises the count by 2.
    EXPECT_EQ(UserPrefs::GetInt(UserPrefs::prefKey::account_switch_confirmation_shown_count), 2);

    // The account is signed out, so the restarted game has to sign in again. That sign-in happens,
    // yet it must not bring the offer back.
    secondDevice->gamesAccount().user.authenticated = false;
    Restart();
    Play(7s);
    EXPECT_EQ(secondDevice->gamesAccount().signInCount, 2);
    EXPECT_FALSE(Shows("socialAccountLogin_Popup"));
}

INSTANTIATE_TEST_SUITE_P(Phones, GamesAccountTest, testing::Values(PlatformKind::android, PlatformKind::ios));

} // namespace
} // namespace marnavo
