#include "tools/playtest/Monkey.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "core/AppController.h"
#include "model/Player.h"
#include "progress/training/TrainingManager.h"
#include "session/UserManager.h"
#include "support/CoopSteps.h"
#include "support/LongRuns.h"
#include "support/PlaytestFixture.h"
#include "support/TribeSteps.h"
#include "tools/playtest/Screen.h"

namespace marnavo {
namespace {

template <class T>
T AnyOf(const std::vector<T>& choices) {
    return choices[Random::Range(0, CountOf(choices))];
}

// A seeded monkey plays each sample city. For a long run: MARNAVO_MONKEY_ACTIONS=100000 MARNAVO_MONKEY_SEED=7
class MonkeyTest : public PlaytestFixture, public testing::WithParamInterface<const char*> {
protected:
    MonkeyTest() : PlaytestFixture(GetParam()) { Random::Seed(Setting("MARNAVO_MONKEY_SEED", 1)); }

    // Presses back until the map is clear, unless a tutorial holds the game.
    void ExpectMapReachable(int actions) {
        Play(5s);
        monkey.KeepPlaying();
        if (TrainingManager::IsInputLocked())
            return;
        // A lesson can begin once the screen is clear, while the keys still go back, and then it holds the game.
        const bool cleared = BackToMap();
        EXPECT_TRUE(cleared || TrainingManager::IsInputLocked()) << "after " << actions << " actions\n"
                                                                 << screen::Describe();
    }

    // A tribe of the player's own, which the sandbox's tribesmen join within its first minute, so that the chat, the
    // donations and the members' lines are there to play with, enrolled in a tribes' ship event that runs. Where the
    // harbor stands, in the full city, the tribe has taken a ship of the event, so that its screens are there too.
    void FoundATribe() {
        if (std::string_view(GetParam()) == "new")
            return;
        FoundTribe(*this, "Monkeys", "We tap everything");
        Back();
        StartCoopEvent(*this);
        if (std::string_view(GetParam()) == "full")
            if (const auto proposal = FreeCoopProposal())
                ASSERT_EQ(ChooseCoopShip(*this, proposal->id), 200);
    }

    Monkey monkey{*this};
};

TEST_P(MonkeyTest, BreaksNothing) {
    Start();
    FoundATribe();
    // The map is looked for every thousand actions of a long run, and at the end.
    const int actions = Setting("MARNAVO_MONKEY_ACTIONS", 300);
    for (int played = 0; played < actions;) {
        const int run = std::min(1000, actions - played);
        monkey.Play(run);
        played += run;
        ExpectMapReachable(played);
    }
    if (!TrainingManager::IsInputLocked())
        ExpectSameAfterRestart();
}

TEST_P(MonkeyTest, LosesNoStoredEventToKillsAndABadNetwork) {
    for (const char* complaint :
         {"HttpRequest", "Request failed", "ServerErrorCode", "ServerSelector", "FlushBatchList failed",
          "NetworkRequestException", "CrashMonitoringManager", "SendAttributionInfo"})
        AllowError(complaint);
    network().latency = 0.2s;
    network().intercept = [this](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (!AppController::isGameLoaded() || Random::Value() > 0.3f)
            return std::nullopt;
        // Half of the time it is only the answer that gets lost.
        if (Random::Value() < 0.5f)
            network().Forward(request);
        return AnyOf<HttpResponse>(
            {{.outcome = HttpResponse::Outcome::connectionFailed}, {.code = 502}, {.code = 503}});
    };

    std::vector<NetworkEvent> stored;
    for (int kills = Setting("MARNAVO_MONKEY_KILLS", 4); kills > 0; --kills) {
        Start();
        monkey.Play(Random::Range(5, 50));
        const auto recoveryCopy = UserManager::GetRecoveryBatch();
        for (const auto& event : recoveryCopy->events)
            stored.push_back(*event);
        Kill();
    }
    Start();
    for (const NetworkEvent& event : stored)
        EXPECT_EQ(std::ranges::count(server().appliedEvents(), event), 1) << event.ToString();
}

INSTANTIATE_TEST_SUITE_P(Cities, MonkeyTest, testing::Values("new", "grown", "full"),
                         [](const auto& city) { return city.param; });

} // namespace
} // namespace marnavo
