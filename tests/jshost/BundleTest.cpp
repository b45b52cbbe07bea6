/*
 * Runs JavaScript bundles in the script host and follows them from the encrypted file through
 * cache and start-up to calls, events and the end of the game. Calls go through static functions,
 * but the engine behind them belongs to the scene: before it is initialized, after a failed start
 * and once it is destroyed, they end in NotInitialized. Asynchronous calls are queued and need
 * frames to run, which WaitUntil and Play provide, while synchronous ones answer on the spot.
 * Logged errors are part of the expected results.
 */
#include "base/Files.h"
#include "core/UserPrefs.h"
#include "jshost/JsScript.h"
#include "jshost/JsScriptClientEvents.h"
#include "jshost/bundle/JsScriptDecryptor.h"
#include "jshost/bundle/JsScriptLocalCache.h"
#include "net/NetworkManager.h"
#include "rules/ExecutionContext.h"
#include "support/BareGameTest.h"

#include <filesystem>

namespace marnavo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using NotInitialized = JsScriptEngine::JsScriptEngineNotInitializedException;

class BundleTest : public BareGameTest {
protected:
    BundleTest() { Create<NetworkManager>(); }

    // Puts an empty init in front, so that a test's bundle needs none of its own. It expects
    // success, so bundles meant to fail go to Initialize directly.
    void Start(const std::string& bundle) {
        const Task<bool> started = host.Initialize("function init() {}\n" + bundle);
        WaitUntil("the bundle to start", [&] { return started.done(); });
        EXPECT_TRUE(started.result());
    }

    // A failed call throws its error from result(), so this is for calls that should succeed.
    JsValue Await(const Task<JsValue>& call) {
        WaitUntil("the bundle's answer", [&] { return call.done(); });
        return call.result();
    }

    std::vector<std::string> errors() const { return log.messages(Ulvlogger::LogLevel::Error); }

    // As a member it is created before the constructor's body runs, and so before the
    // NetworkManager.
    JsScriptEngine& host = Create<JsScriptEngine>();
};

TEST_F(BundleTest, WhatOpensslEnciphersIsRunAndCached) {
    Configure("<js_bundle_key>key</js_bundle_key><js_cache_password>other</js_cache_password>");
    const std::string iv = "000102030405060708090A0B0C0D0E0F";
    const std::string file = platform.dataFolder() + "/bundle";
    // The script is zipped first and enciphered second, so Decrypt has to undo both. The key is
    // given in hex: 6b6579 is "key", and with 58 zeros it makes 64 digits, the 32 bytes of
    // AES-256. A shorter configured key must therefore be filled up with zero bytes.
    const std::string command = "echo 'const answer = 42' | gzip | openssl enc -aes-256-cbc -K 6b6579" +
                                std::string(58, '0') + " -iv " + iv + " > " + file;
    ASSERT_EQ(std::system(command.c_str()), 0);

    JsScriptLocalCache::SaveScript("outdated", "first");
    JsScriptLocalCache::SaveScript(JsScriptDecryptor::Decrypt(*ReadFile(file), iv), "second");
    // A hash that leads out of the cache folder is not taken: two files remain, and the script
    // saved as "second" is still the latest.
    JsScriptLocalCache::SaveScript("misplaced", "../third");
    const std::filesystem::directory_iterator cache(platform.dataFolder() + "/Script2");
    EXPECT_EQ(std::ranges::distance(cache), 2);
    Start(JsScriptLocalCache::GetLatestScript().script);
    EXPECT_EQ(JsScriptEngine::ExecuteRawJsSync("answer").AsInt(), 42);

    // Without its first digit the IV has 31 instead of 32 and must be refused, not filled up.
    EXPECT_ANY_THROW(JsScriptDecryptor::Decrypt(*ReadFile(file), iv.substr(1)));
    Configure("<js_bundle_key>wrong</js_bundle_key>");
    EXPECT_ANY_THROW(JsScriptDecryptor::Decrypt(*ReadFile(file), iv));
    // This path leads from the cache folder to the enciphered file written above, which exists, so
    // it is turned down for its form and the answer is an empty script. A well-formed hash without
    // a file throws instead.
    UserPrefs::SetString(UserPrefs::prefKey::latest_js_script_hash, "../bundle");
    EXPECT_EQ(JsScriptLocalCache::GetLatestScript().hash, "");
    UserPrefs::SetString(UserPrefs::prefKey::latest_js_script_hash, "missing");
    EXPECT_ANY_THROW(JsScriptLocalCache::GetLatestScript());
}

TEST_F(BundleTest, CallsRunInOrderAndOneFailureStopsNoOther) {
    EXPECT_THROW(JsScript::initAsync().result(), NotInitialized);
    // The start is not awaited, so the calls below are queued while the bundle is still starting.
    host.Initialize(
        "var seen = []; function init() {} function note(x) { if (!x) throw Error('nothing'); seen.push(x) }");
    // A quote, a backslash and a line break must reach the script unchanged. The null in the next
    // call makes note throw, and the third call, queued behind it, must still run.
    JsScriptEngine::ExecuteFunctionAsync("note", {"a\"\\\n"});
    const auto failing = JsScriptEngine::ExecuteFunctionAsync("note", {nullptr});
    JsScriptEngine::ExecuteFunctionAsync("note", {AnyMap{{"b", 1}}});
    WaitUntil("the failing call", [&] { return failing.done(); });
    EXPECT_THAT([&] { failing.result(); },
                ThrowsMessage<JsError>(HasSubstr("Error while executing JS (Async): Error: nothing")));
    EXPECT_EQ(Await(JsScriptEngine::ExecuteRawJsAsync("seen")).AsJsonString(), R"(["a\"\\\n",{"b":1}])");
}

TEST_F(BundleTest, NoCallWaitsForEverOnABundleThatCannotStart) {
    // The first bundle parses and throws when it runs; the second does not even parse.
    for (const char* bundle : {"throw Error('broken')", "let = = 1"}) {
        Start("");
        // Queued on the running bundle, which the next line replaces before a frame has passed.
        // The call named waiting is asked of the new bundle, which then fails to start. Both must
        // end with an error instead of staying pending.
        const auto dropped = JsScript::initAsync();
        const Task<bool> started = host.Initialize(bundle);
        const auto waiting = JsScript::initAsync();
        WaitUntil("the bundle to fail", [&] { return started.done(); });
        EXPECT_FALSE(started.result()) << bundle;
        EXPECT_THROW(dropped.result(), NotInitialized);
        EXPECT_THROW(waiting.result(), NotInitialized);
        EXPECT_THROW(JsScript::initAsync().result(), NotInitialized);
    }
    // The code itself loads here, but a throwing init counts as a failed start too.
    const Task<bool> started = host.Initialize("function init() { throw Error('no init') }");
    WaitUntil("the bundle to fail", [&] { return started.done(); });
    EXPECT_FALSE(started.result());
    EXPECT_THROW(JsScript::initAsync().result(), NotInitialized);
    // One error for each failed start, in order; the refused calls log nothing.
    EXPECT_THAT(errors(),
                ElementsAre(HasSubstr("Error while initializing"), HasSubstr("SyntaxError"), HasSubstr("no init")));
}

TEST_F(BundleTest, ItsEventsReachTheListenersBeforeTheCallReturns) {
    Start("");
    Object listener;
    std::vector<std::string> ids;
    JsScriptClientEvents::PassRoadStateUpdated.Add(
        &listener, [&](const Any& data) { ids.push_back(data["id"].As<std::string>()); });
    // The name and the number 3 stand for the same event. Names are case-sensitive, so the third
    // is not valid, and 11 is a known event that nothing handles. These two are only logged and do
    // not stop the script.
    JsScriptEngine::ExecuteRawJsSync("_emitEvent('PassRoadStateUpdated', {id: 'a'}); _emitEvent(3, {id: 'b'});"
                                     "_emitEvent('passRoadStateUpdated'); _emitEvent(11)");
    EXPECT_THAT(ids, ElementsAre("a", "b"));
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("is not valid"), HasSubstr("is not handled")));
    // The listener fails to read the id that is not there, and its failure comes back through the
    // script to the caller.
    EXPECT_THROW(JsScriptEngine::ExecuteRawJsSync("_emitEvent(3, {})"), JsError);
}

// The bundle's globals are the game's objects: a call that the game queued before it ended would meet them gone.
TEST_F(BundleTest, TheCallsOfAGameThatHasEndedAreCancelledWithIt) {
    Start("");
    Object listener;
    int heard = 0;
    JsScriptClientEvents::PassRoadStateUpdated.Add(&listener, [&](const Any&) { ++heard; });
    const auto queued = JsScriptEngine::ExecuteRawJsAsync("_emitEvent('PassRoadStateUpdated', {id: 'a'})");
    // As a restart unloads the game's scene, at the start of a frame.
    host.node().DestroyImmediately();
    // Enough frames for the queued call to have run if it were still alive. It ends as cancelled,
    // whereas calls made after the end are refused as not initialized.
    Play(3 * frameLength);
    EXPECT_EQ(heard, 0);
    EXPECT_THROW(queued.result(), TaskCancelled);
    EXPECT_THROW(JsScriptEngine::ExecuteRawJsAsync("1").result(), NotInitialized);
    EXPECT_THROW(JsScriptEngine::ExecuteRawJsSync("1"), NotInitialized);
    EXPECT_THAT(errors(), IsEmpty());

    // The next game's start-up takes calls again, those asked while it starts too.
    JsScriptEngine& next = Create<JsScriptEngine>();
    const Task<bool> started = next.Initialize("function init() {}");
    const auto early = JsScriptEngine::ExecuteRawJsAsync("_emitEvent('PassRoadStateUpdated', {id: 'b'}); 2");
    WaitUntil("the next bundle to start", [&] { return started.done(); });
    EXPECT_TRUE(started.result());
    EXPECT_EQ(Await(early).AsInt(), 2);
    // The listener added during the first game is still registered and hears the new game's event.
    // A count of 2 would mean that the cancelled call had run after all.
    EXPECT_EQ(heard, 1);
}

TEST_F(BundleTest, TheEventControllerAnswersAtOnceAndNeverThrows) {
    const ExecutionContext context("storage");
    // With no bundle started, the answer is null instead of an exception.
    EXPECT_TRUE(JsScript::EventController::GetVariable(context, "capacity").IsNull());
    Start(R"(var Events = {Controller: {getVariable: call => call.ec.getInstance() + '.' + call.parameters.name,
                                        checkEvent: call => call.parameters.answer}})");
    EXPECT_EQ(JsScript::EventController::GetVariable(context, "capacity").AsString(), "storage.capacity");
    EXPECT_TRUE(JsScript::EventController::CheckEvent(context, "OnOpen", AnyMap{{"answer", true}}));
    // Only a real boolean counts as a yes; the string "true" does not.
    EXPECT_FALSE(JsScript::EventController::CheckEvent(context, "OnOpen", AnyMap{{"answer", "true"}}));
    // The bundle defines no fireEvent. The failure becomes false for the caller and an entry in
    // the log, whose text is matched below exactly as it is written.
    EXPECT_FALSE(JsScript::EventController::FireEvent(context, "OnOpen"));
    EXPECT_THAT(errors(), Contains(HasSubstr("Error in chfireeck event OnOpen from model storage")));
}

} // namespace
} // namespace marnavo
