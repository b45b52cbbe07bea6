#include "base/Random.h"
#include "base/Strings.h"
#include "core/AppController.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "map/MapElement.h"
#include "progress/training/TrainingManager.h"
#include "session/UserManager.h"
#include "support/PlaytestFixture.h"
#include "tools/playtest/Screen.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

// For a long run: MARNAVO_MONKEY_ACTIONS=100000 MARNAVO_MONKEY_SEED=7
int Setting(const char* variable, int usual) {
    const char* text = std::getenv(variable);
    return text ? ParseInt(text).value() : usual;
}

template <class T>
T AnyOf(const std::vector<T>& choices) {
    return choices[Random::Range(0, CountOf(choices))];
}

// Taps, drags, presses back and lets time pass at random. The same seed plays the same game.
class MonkeyTest : public PlaytestFixture, public testing::WithParamInterface<const char*> {
protected:
    MonkeyTest() : PlaytestFixture(GetParam()) { Random::Seed(Setting("MARNAVO_MONKEY_SEED", 1)); }

    void Act() {
        const int roll = Random::Range(0, 100);
        if (roll < 45)
            Tap(SomeControl());
        else if (roll < 70)
            Tap(SomeBuilding());
        else if (roll < 80)
            Drag(SomeControl(), SomeBuilding());
        else if (roll < 85)
            Drag(Anywhere(), Anywhere());
        else if (roll < 89)
            Hold(SomeBuilding());
        else if (roll < 97)
            Back();
        else
            Skip(Seconds(Random::Range(1, 600)));
        Play(AnyOf<Seconds>({0s, 0.1s, 0.4s}));
    }

    // The monkey may have left the game, or changed its language.
    void KeepPlaying() {
        if (app().engine().hasQuit())
            Start();
        else if (!AppController::isGameLoaded())
            WaitUntilLoaded();
    }

    static bool isMapCovered() {
        return !PopupManager::instance()->openPopups().empty() || Navigator::instance()->IsAnyScreenOpen();
    }

private:
    static Vec2 Anywhere() { return {Random::Range(0.f, Display::size().x), Random::Range(0.f, Display::size().y)}; }

    static Vec2 SomeControl() {
        std::vector<Vec2> points;
        for (const auto& button : World::current().FindAll<Button>())
            if (const auto point = screen::TouchPoint(button->node()))
                points.push_back(*point);
        return points.empty() ? Anywhere() : AnyOf(points);
    }

    static Vec2 SomeBuilding() {
        const Rect view{0, 0, Display::size().x, Display::size().y};
        std::vector<Vec2> points;
        for (const auto& element : World::current().FindAll<MapElement>())
            if (const Vec3 seen = Camera::main()->WorldToScreen(element->node().position());
                view.Contains({seen.x, seen.y}))
                points.push_back({seen.x, seen.y});
        return points.empty() ? Anywhere() : AnyOf(points);
    }
};

TEST_P(MonkeyTest, BreaksNothing) {
    Start();
    for (int left = Setting("MARNAVO_MONKEY_ACTIONS", 300); left > 0; --left) {
        Act();
        KeepPlaying();
    }
    Play(5s);
    KeepPlaying();
    if (TrainingManager::IsInputLocked())
        return;

    for (int presses = 0; presses < 20 && isMapCovered(); ++presses) {
        Back();
        Play(0.5s);
    }
    EXPECT_FALSE(isMapCovered()) << screen::Describe();
    ExpectSameAfterRestart();
}

TEST_P(MonkeyTest, LosesNoStoredEventToKillsAndABadNetwork) {
    for (const char* complaint : {"HttpRequest", "Request failed", "ServerErrorCode", "ServerSelector",
                                  "FlushBatchList failed", "NetworkRequestException", "CrashMonitoringManager"})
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
        for (int left = Random::Range(5, 50); left > 0; --left) {
            Act();
            KeepPlaying();
        }
        const auto recoveryCopy = UserManager::GetRecoveryBatch();
        for (const auto& event : recoveryCopy->events)
            stored.push_back(*event);
        Kill();
    }
    Start();
    for (const NetworkEvent& event : stored)
        EXPECT_EQ(std::ranges::count(server().appliedEvents(), event), 1) << event.ToString();
}

INSTANTIATE_TEST_SUITE_P(Cities, MonkeyTest, testing::Values("new", "grown"),
                         [](const auto& city) { return city.param; });

} // namespace
} // namespace marnavo
