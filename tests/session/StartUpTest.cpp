/*
 * These tests follow the start of the game from the launch to the loaded city, with a sound
 * server, with failing answers and with records that cannot be used. A fault is set first, with
 * Break() or by editing the load record on its way. Start() is used where the city must load, and
 * Launch() where the test has to step in before that or meet a popup. SignUp() comes first
 * wherever the start has to load an existing account, since a fresh device signs up instead. Most
 * failures must end in a popup from which the player still gets a city.
 */
#include "base/Files.h"
#include "base/Strings.h"
#include "core/GameManager.h"
#include "core/Toolbox.h"
#include "core/config/AppConfig.h"
#include "jshost/bundle/JsScriptDecryptor.h"
#include "jshost/bundle/SimpleAESEncryption.h"
#include "map/SceneManager.h"
#include "model/Player.h"
#include "net/thrift/CityRecords.h"
#include "net/thrift/EventRecords.h"
#include "net/thrift/LoadRecords.h"
#include "net/thrift/ScriptRecords.h"
#include "session/UserManager.h"
#include "support/ChildProcess.h"
#include "support/FaultyNetworkTest.h"
#include "ui/popups/PopupManager.h"

#include <filesystem>
#include <regex>

namespace marnavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Only a telling part of each popup's text, which Retry() looks for.
constexpr char loadError[] = "could not be loaded";
constexpr char noConnection[] = "cannot reach its server";

class StartUpTest : public FaultyNetworkTest {
protected:
    // Leaves an account on the device, and gives its player's id.
    std::int64_t SignUp() {
        Start();
        const std::int64_t id = Player::instance()->id();
        // The account stays on the device after the game has quit, so the next start loads this
        // player.
        Quit();
        return id;
    }

    // The sandbox's load records pass through `edit` on their way.
    void EditLoadRecord(const std::function<void(LoadData&)>& edit) {
        // Both functions are held by copy, because the interceptor outlives this call. A later
        // call replaces it, so edits do not add up: each begins with the sandbox's own record.
        network().intercept = [=, this](const HttpRequest& request) {
            HttpResponse response = network().Forward(request);
            // A fresh device gets its first record from the sign-up and a known one from the load,
            // so both are edited.
            if (request.url.ends_with("player/load") || request.url.ends_with("player/signup")) {
                const auto record = Decode<LoadData>(response.body);
                edit(*record);
                response.body = record->Write();
            }
            return response;
        };
    }

    // The sandbox's bundle with `tail` after it, enciphered as the server does.
    void AppendToBundle(const std::string& tail) {
        EditLoadRecord([=](LoadData& record) {
            // The tail can only be added to the plain text. The result is then compressed first
            // and enciphered second, and the new initialisation vector must travel with it in
            // hexadecimal.
            const std::string text = JsScriptDecryptor::Decrypt(record.jsScript, record.jsScriptIV) + "\n" + tail;
            const auto sealed =
                SimpleAESEncryption::Encrypt(Toolbox::GZipCompress(text), AppConfig::current().js_bundle_key);
            record.jsScript = sealed.EncryptedText;
            record.jsScriptIV = ToHex(sealed.IV);
            // The old hash would no longer match the changed script.
            record.jsScriptHash = "edited";
        });
    }
};

TEST(StartUpOverSocketsTest, AFreshDeviceSignsUpAndThenLoadsTheSamePlayer) {
    const SandboxProgram sandbox("--city grown --broker-port 1");
    Playtest game({.assetsFolder = MARNAVO_ASSETS_DIR, .server = Format("http://127.0.0.1:{0}/", sandbox.port)});
    game.Start();
    const std::string name = UserManager::instance()->loadedData()->name;
    game.Restart();
    EXPECT_EQ(UserManager::instance()->loadedData()->name, name);
    // Exactly one sign-up for two starts: the second has to load the account that the first one
    // made.
    EXPECT_THAT(game.log().messages(), testing::Contains(HasSubstr("player/signup, ResponseTime")).Times(1));
    EXPECT_THAT(game.log().messages(Ulvlogger::LogLevel::Error), ElementsAre());
}

TEST_F(StartUpTest, EveryManagerGetsItsHooksOnceAndInOrder) {
    // Notes the name of each hook as it is called, so that a hook which is repeated, left out or
    // out of turn shows in the list.
    struct Witness : LoadingStateHandler {
        std::vector<std::string> hooks;

        Task<> OnSceneLoaded() override { co_return hooks.push_back("scene"); }
        Task<> OnLoaderKilled() override { co_return hooks.push_back("loader"); }
        Task<> OnMapLoaded() override {
            // Noted before the throw, so the list shows that the hook ran. The loader's hook must
            // still come after the failure.
            hooks.push_back("map");
            throw std::runtime_error("a failing hook");
        }
    };
    AllowError("a failing hook");
    // Start() would return only after the hooks had run, too late to add the early witness.
    Launch();
    WaitUntil("the main scene", [] { return GameManager::instance() != nullptr; });
    // It subscribes after the scene manager, which asks for the next state from inside its own hook.
    const Witness& early = GameManager::instance()->node().Add<Witness>();
    WaitUntilLoaded();
    EXPECT_THAT(early.hooks, ElementsAre("scene", "map", "loader"));
    // A witness that joins after the load gets the last hook at once, within Add, and none of the
    // earlier ones.
    EXPECT_THAT(GameManager::instance()->node().Add<Witness>().hooks, ElementsAre("loader"));
}

// The server's clock stands behind the device's, then ahead of it: the time sync in the middle of the start steps
// the game's "now", and the log still gives each phase the time that it took.
TEST_F(StartUpTest, ThePhasesOfTheStartAreTimedByAClockThatNeverSteps) {
    // The groups are the sign, the hours, the minutes and the seconds with their fraction. " -
    // 0:01:02.5 seconds since " gives 0, 1 and 2.5, which is 62.5 seconds.
    const std::regex span(R"( - (-?)(\d+):(\d+):(\d+(\.\d+)?) seconds since )");
    for (const int lead : {-3, 3}) {
        network().intercept = [lead](const HttpRequest& request) -> std::optional<HttpResponse> {
            if (SandboxTransport::PathOf(request) != "event/timesync")
                return std::nullopt;
            NetworkResultData reply;
            reply.serverTime = static_cast<int>(Clock::UnixSeconds()) + lead;
            return HttpResponse{.code = 200, .body = reply.Write()};
        };
        log().Clear();
        const Seconds began = Clock::Monotonic();
        // The first round finds no game running, the second has to replace the one from the first.
        lead < 0 ? Start() : Restart();
        const Seconds took = Clock::Monotonic() - began;
        Seconds total = 0s;
        int phases = 0;
        for (const std::string& line : log().messages()) {
            std::smatch found;
            if (!std::regex_search(line, found, span))
                continue;
            // A clock that was set back during a phase would give it a negative length.
            EXPECT_TRUE(found[1].str().empty()) << line;
            total += Seconds(std::stoi(found[2]) * 3600 + std::stoi(found[3]) * 60 + std::stod(found[4]));
            ++phases;
        }
        // Without a least number of phases, a changed wording of the log would match nothing and
        // pass the other checks.
        EXPECT_GE(phases, 5) << lead;
        // A step forward would be counted as time spent: with a lead of 3 seconds, a start of 2
        // seconds could add up to 5.
        EXPECT_LE(total, took) << lead;
    }
}

TEST_F(StartUpTest, NoSecretReachesTheLogOrThePlainPreferences) {
    options().settings = {{"developmentMode", "true"}};
    platform().push().Subscribe("the-push-token");
    SignUp();
    Start();
    const std::string credential = UserManager::GetSalt();
    // An empty text is contained in every other, so the searches below would say nothing about the
    // credential.
    ASSERT_FALSE(credential.empty());
    // The token must really have been sent, or its absence from the log would prove nothing.
    EXPECT_THAT(network().requests, testing::Contains(testing::Field(&HttpRequest::body, HasSubstr("the-push-token"))));
    Quit();

    EXPECT_THAT(Join(log().messages(), "\n"),
                testing::AllOf(Not(HasSubstr(credential)), Not(HasSubstr("the-push-token"))));
    // Read after the game has quit, so that what it writes on closing is searched too.
    for (const auto& file : std::filesystem::recursive_directory_iterator(platform().dataFolder()))
        EXPECT_FALSE(file.is_regular_file() && Contains(*ReadFile(file.path()), credential)) << file.path();
}

TEST_F(StartUpTest, ADataFolderThatTakesNothingIsComplainedAboutButPlayGoesOn) {
    std::filesystem::remove_all(platform().dataFolder());
    // With a plain file in the folder's place, nothing can be created beneath it, whatever rights
    // the test runs with.
    WriteFile(platform().dataFolder(), "a file where the folder should be");
    AllowError(platform().dataFolder());
    Start();
    EXPECT_TRUE(Logged("Could not cache"));
}

// One way in which the server can fail: the request it strikes, the answer given in its place and
// the words that the popup must then show.
struct Fault {
    const char* name;
    const char* path;
    HttpResponse answer;
    const char* text;
    // During a sign-up, whose every other failure counts as one of the connection.
    const char* signUpText = noConnection;
};

class LoadFaultTest : public StartUpTest, public testing::WithParamInterface<Fault> {
public:
    // Only code 500 is put down to the server, while 502 and 403 give the general text. During a
    // sign-up those three show the connection text, and only the garbled answer names its own.
    static std::vector<Fault> All() {
        return {{"NoServer", "", noServer, noConnection},
                {"Timeout", "player/load", timeout, noConnection},
                {"ServerError", "player/load", {.code = 500}, "went wrong on the server"},
                {"BadGateway", "player/load", {.code = 502}, loadError},
                {"Refusal", "player/load", {.code = 403}, loadError},
                {"Garbled", "player/load", garbled, loadError, loadError}};
    }
};

TEST_P(LoadFaultTest, EndsInAPopupFromWhichThePlayerGetsTheCityBack) {
    // Without an account the launch would sign up, and a fault of the load request would not be
    // met.
    const std::int64_t id = SignUp();
    AllowError("reading thrift data");
    AllowError("WireError");
    Break(GetParam().path, GetParam().answer);
    Launch();
    Retry(GetParam().text);
    // The same id shows that the fault did not make the client sign up anew and lose the city.
    EXPECT_EQ(Player::instance()->id(), id);
}

TEST_P(LoadFaultTest, EndsInAPopupDuringSignUpToo) {
    AllowError("reading thrift data");
    // Turns "player/load" into "player/signup". The empty path of the first fault stays as it is.
    Break(Replace(GetParam().path, "load", "signup"), GetParam().answer);
    Launch();
    Retry(GetParam().signUpText);
}

// The fault's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Faults, LoadFaultTest, testing::ValuesIn(LoadFaultTest::All()),
                         [](const auto& fault) { return fault.param.name; });

TEST_F(StartUpTest, TheBundleStartsAlsoWhenTheSeasonsDataCannotBeHad) {
    Break("player/getLastSeasonPassData", {.code = 502});
    Start();
    EXPECT_TRUE(Logged("JsScriptEngine: Initialization complete"));
}

TEST_F(StartUpTest, APlayerWhomTheServerDoesNotKnowIsSignedUpAnew) {
    const std::int64_t id = SignUp();
    Break("player/load", {.code = 404});
    Launch();
    WaitUntilLoaded();
    Retry(loadError);
    EXPECT_NE(Player::instance()->id(), id);
    // One sign-up is that of SignUp(), the other follows the 404.
    EXPECT_EQ(network().CountRequests("player/signup"), 2);
}

TEST_F(StartUpTest, TooManyRequestsAreWaitedOutEvenAcrossAStart) {
    SignUp();
    Break("player/load", {.code = 429});
    Launch();
    WaitForText("A short rest");
    Play(1s);
    Shot("rate-limit");
    // The server would answer again from here on, but the wait is remembered across the launch.
    // The count of one shows that the second launch sent no load request.
    Mend();
    Launch();
    WaitForText("A short rest");
    EXPECT_EQ(network().CountRequests("player/load"), 1);
    // Once the time has been skipped the game restarts by itself, without a tap.
    Restarting([&] { Skip(100s); }, 30s);
    EXPECT_FALSE(Shows("waitedConfirm_Popup"));
}

TEST_F(StartUpTest, ARestartInTheMiddleOfARequestIgnoresItsAnswer) {
    const std::int64_t id = SignUp();
    AllowError("ServerSelectorNoServerAvailableA");
    // Long enough for the reload to come while the request is still open.
    network().latency = 2s;
    Launch();
    WaitUntil("the load request", [&] { return network().CountRequests("player/load") == 1; });
    Restarting([] { GameManager::instance()->Reload(true); });
    // The answer does arrive, but it belongs to the session before the reload and must not be
    // applied to the new one.
    EXPECT_TRUE(Logged("player/load succeded, but game session is invalidated"));
    EXPECT_EQ(Player::instance()->id(), id);
    EXPECT_THAT(log().messages(), testing::Contains(testing::StartsWith("startInitPlayer at")).Times(2));
}

TEST_F(StartUpTest, ARestartNeedsNoSceneManager) {
    Launch();
    WaitUntil("the main scene", [] { return SceneManager::instance() != nullptr; });
    SceneManager::instance()->DestroyComponent();
    // A frame has to pass for the destruction to take effect before the reload.
    Step();
    AllowError("ServerSelectorNoServerAvailableA");
    Restarting([] { GameManager::instance()->Reload(true); });
}

TEST_F(StartUpTest, AReloadPopupThatIsClosedByTheBackKeyStillReloads) {
    Start();
    GameManager::instance()->OpenLoadErrorPopUp();
    Play(0.5s);
    Restarting([&] { Back(); });
}

TEST_F(StartUpTest, AnUnreadableRecoveryCopyIsDropped) {
    SignUp();
    // The JSON breaks off inside a list, so it can't be parsed. The start must log this and go on.
    platform().preferences().SetString("events_mycountry", "{\"5\":{\"lst\":[");
    AllowError("stored events can't be read");
    Start();
}

TEST_F(StartUpTest, TheCachesStandInForWhatTheServerLeavesOut) {
    // This first start fills the caches. Without it there would be nothing to stand in for the
    // script and the bundle that the record leaves out.
    SignUp();
    EditLoadRecord([](LoadData& record) {
        record.scriptAST = nullptr;
        record.jsScript = "";
    });
    Start();
    EXPECT_TRUE(Logged("Trying to load cached js script"));
}

// Within the interpreter's time limit, and once the player has retried, the sandbox's own bundle plays.
TEST_F(StartUpTest, ABundleThatThrowsOrNeverReturnsEndsInThePopup) {
    AllowError("Error while initializing");
    AllowError("The bundle could not be started");
    // An error and an endless loop, each once while the bundle is being read and once inside
    // init(). A function declared later under the same name takes the place of the earlier one, so
    // these init() run instead of the bundle's.
    for (const char* tail :
         {"throw Error('broken')", "function init() { null.x }", "while (true) {}", "function init() { for (;;); }"}) {
        AppendToBundle(tail);
        Launch();
        Retry(loadError);
        EXPECT_TRUE(Logged("Running init() finished")) << tail;
    }
}

TEST_F(StartUpTest, ARecordWithoutARulesScriptIsTriedTwiceAndThenLeftToThePlayer) {
    AllowError("Server did not send an script");
    // No SignUp() comes before this, so no cached script can stand in.
    EditLoadRecord([](LoadData& record) { record.scriptAST = nullptr; });
    Launch();
    WaitUntil("the popup", [&] { return Shows("noInternetConnection_Popup"); }, 30s);
    // Time enough for a third attempt, which must not come.
    Play(2s);
    Shot("load-failed");
    // The sum is taken because the second attempt may be a load of the account that the first has
    // signed up.
    EXPECT_EQ(network().CountRequests("player/signup") + network().CountRequests("player/load"), 2);
    Retry(loadError);
}

TEST_F(StartUpTest, AnElementOffTheMapIsLeftOutAndTheRestOfTheCityPlays) {
    AllowError("stands off the map");
    std::vector<std::int64_t> moved;
    EditLoadRecord([&](LoadData& record) {
        BuildingData& decoration = *record.decorations.front();
        // The extremes of the type, where adding a size or an offset would overflow. The factory
        // stands just one field beyond the edge.
        decoration.x = std::numeric_limits<std::int32_t>::max();
        decoration.y = std::numeric_limits<std::int32_t>::min();
        BuildingData& factory = *record.factories.front()->baseData;
        factory.x = -1;
        // Assigned and not appended, so a record that passes through twice still leaves two ids.
        moved = {*decoration.id2, *factory.id2};
    });
    Start();
    // With an empty list the loop below would check nothing and pass.
    ASSERT_EQ(moved.size(), 2);
    for (const std::int64_t id : moved)
        EXPECT_FALSE(Player::instance()->buildings.contains(id)) << id;
    EXPECT_GT(Player::instance()->buildings.size(), 10);
}

TEST_F(StartUpTest, ARecordThatCannotBeUsedEndsInThePopup) {
    AllowError("The settings data is null or empty!");
    AllowError("initialisation vector");
    EditLoadRecord([](LoadData& record) { record.settingsData->isFilled = false; });
    Launch();
    Retry(loadError);
    // Replaces the edit above, so the settings are whole again and only the vector is at fault.
    // Three hexadecimal digits do not make whole bytes.
    EditLoadRecord([](LoadData& record) { record.jsScriptIV = "abc"; });
    Launch();
    Retry(loadError);
}

TEST_F(StartUpTest, AVisitThatFailsLeadsHome) {
    Start();
    const std::int64_t id = Player::instance()->id();
    // During a load, 404 makes the client sign up anew. During a visit it must not, which the
    // single sign-up at the end confirms.
    for (const int code : {404, 504}) {
        Break("player/visit", {.code = code});
        GameManager::instance()->VisitMap("Shiraz", true);
        Retry(loadError);
        EXPECT_EQ(Player::instance()->id(), id);
    }
    EXPECT_EQ(network().CountRequests("player/signup"), 1);
}

TEST_F(StartUpTest, AVisitKeepsTheAccountAndEndsWithTheProcess) {
    const std::int64_t host = server().AddPlayer("grown", "Shiraz");
    Start();
    const std::string credential = UserManager::GetSalt();
    Restarting([] { GameManager::instance()->VisitMap("Shiraz", true); });
    EXPECT_EQ(Player::instance()->id(), host);
    // The player is now the host, but the credential is still the visitor's own, so the way home
    // stays open.
    EXPECT_EQ(UserManager::GetSalt(), credential);
    // The visit lasts through the reload inside the process but not through a new start.
    Restart();
    EXPECT_NE(Player::instance()->id(), host);
}

TEST_F(StartUpTest, AFailedSignInDuringPlayLeavesTheGameLoaded) {
    Start();
    Break("player/load", {.code = 403});
    // Called directly in the running game. The same refusal during a start would end in the popup,
    // but here the city must stay loaded.
    UserManager::instance()->Load();
    Play(1s);
    EXPECT_TRUE(AppController::isGameLoaded());
}

TEST_F(StartUpTest, TheConnectionWithoutAServerPlaysTheBuiltInCity) {
    options().settings = {{"connection", "serverLess"}};
    Start();
    EXPECT_EQ(network().CountRequests("player/signup") + network().CountRequests("player/load"), 0);
}

TEST_F(StartUpTest, AClientThatIsTooOldCanOnlyUpdate) {
    options().settings = {{"bundleVersion", "0.9.0"}};
    Launch();
    WaitForText("too old");
    Play(2s);
    Shot("forced-update");
    // After two seconds the start still stands at the same state, so nothing goes on behind the
    // popup.
    EXPECT_EQ(AppController::instance()->loadingState(), LoadingStates::startInitPlayer);
    Tap("confirmList2_Popup/item_0");
    // The popup's one tapped choice both opens the store and ends the game.
    EXPECT_TRUE(app().engine().hasQuit());
    EXPECT_THAT(platform().shell().openedUrls, ElementsAre(HasSubstr("/store?id=")));
}

TEST_F(StartUpTest, TheNoticeOfANewVersionCanBeClosed) {
    EditLoadRecord([](LoadData& record) {
        // Raises the announced version far above the client's own. Unlike the forced update, this
        // notice holds nothing back once it is closed.
        for (const auto& constant : record.scriptAST->constants)
            if (constant->name == "NOTICE_VERSION")
                constant->expression->constant->stringValue = "9.0.0";
    });
    Launch();
    WaitForText("new version of the game is out");
    PopupManager::instance()->RemoveLast();
    WaitUntilLoaded();
}

} // namespace
} // namespace marnavo
