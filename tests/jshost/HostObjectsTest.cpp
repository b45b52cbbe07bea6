/*
 * Evaluates short scripts in a running game and compares their answers with the C++ model or with
 * fixed values. Each test starts the game before its first script and later restarts it with
 * Reload, Step and WaitUntilLoaded, in that order. What a script sees belongs to one run of the
 * game, so the tests look at both sides of that restart.
 */
#include "base/Format.h"
#include "core/GameManager.h"
#include "jshost/JsScriptEngine.h"
#include "model/Player.h"
#include "model/Product.h"
#include "support/PlaytestFixture.h"

namespace marnavo {
namespace {

using HostObjectsTest = PlaytestFixture;

TEST_F(HostObjectsTest, TheBundleSeesTheGameUntilARestartTakesItAway) {
    Start();
    const auto ask = JsScriptEngine::ExecuteRawJsSync;
    EXPECT_EQ(ask("_player.level").AsInt(), Player::instance()->level());
    EXPECT_EQ(ask("_game.getProductType(1).productionTime").AsInt(), Product(1).productionTime());
    EXPECT_EQ(ask("_game.getBuildingIds().length").AsInt(), CountOf(Player::instance()->buildings));
    EXPECT_EQ(ask("_game.getBuildingType(103).type").AsInt(), 103);
    EXPECT_TRUE(ask("_game.getBuilding(-5)").IsNull());
    // The unknown key must add no text of its own: a null or undefined there would be joined on
    // and give "null3d" or "undefined3d".
    EXPECT_EQ(ask("_getMetadata('unknown') + _localize('countdown_format_days', [3])").AsString(), "3d");

    const JsValue warehouse = ask("_game.getBuildingsOfType(2)[0]");
    EXPECT_EQ(warehouse.Get("typeString").AsString(), "storage");
    GameManager::instance()->Reload(false);
    Step();
    WaitUntilLoaded();
    // The handle was taken before the restart, so its building belongs to the game that has gone.
    // Reading it must throw, not answer from the old city.
    EXPECT_THROW(warehouse.Get("typeString"), JsError);
}

// A call that the game queues as it restarts would otherwise run once its player has gone, and its failure would reach
// nobody.
TEST_F(HostObjectsTest, ACallQueuedAsTheGameRestartsEndsWithThatGame) {
    Start();
    Object listener;
    Task<JsValue> queued;
    GameManager::instance()->OnGameRestarted.Add(&listener,
                                                 [&] { queued = JsScriptEngine::ExecuteRawJsAsync("_player.level"); });
    GameManager::instance()->Reload(false);
    Step();
    WaitUntilLoaded();
    EXPECT_THROW(queued.result(), TaskCancelled);
    // The cancelled call must not hurt the engine: the same question, asked of the new game, is
    // answered at once.
    EXPECT_EQ(JsScriptEngine::ExecuteRawJsSync("_player.level").AsInt(), Player::instance()->level());
}

// The sample server can ask for a verified phone before a player writes in a chat, so that the refusal can be reached.
TEST_F(HostObjectsTest, TheSampleChatRulesRefuseAPlayerWithoutAPhoneWhenTheServerAsks) {
    const auto canSend = [](bool phoneVerified) {
        // The doubled braces come out as single ones, which the script needs for its object, while
        // {0} becomes true or false.
        return JsScriptEngine::ExecuteRawJsSync(
            Format("ChatController.canSendChatMessage({{playerId: 1, phoneVerified: {0}, region: 'IR'}})",
                   phoneVerified ? "true" : "false"));
    };
    Start();
    EXPECT_TRUE(canSend(false).Get("eligible").AsBoolean());

    // The option is changed on the server side, so the game is loaded again before the second
    // question.
    server().options().chatNeedsPhone = true;
    GameManager::instance()->Reload(false);
    Step();
    WaitUntilLoaded();
    const JsValue refused = canSend(false);
    EXPECT_FALSE(refused.Get("eligible").AsBoolean());
    EXPECT_EQ(refused.Get("reason").AsString(), "phone_verify_required");
    EXPECT_TRUE(canSend(true).Get("eligible").AsBoolean());
}

} // namespace
} // namespace marnavo
