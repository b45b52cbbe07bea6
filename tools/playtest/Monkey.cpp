#include "tools/playtest/Monkey.h"

#include "base/Random.h"
#include "core/AppController.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "map/MapElement.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/Screen.h"

namespace marnavo {
namespace {

template <class T>
T AnyOf(const std::vector<T>& choices) {
    return choices[Random::Range(0, CountOf(choices))];
}

Vec2 Anywhere() {
    return {Random::Range(0.f, Display::size().x), Random::Range(0.f, Display::size().y)};
}

Vec2 SomeControl() {
    std::vector<Vec2> points;
    for (const auto& button : World::current().FindAll<Button>())
        if (const auto point = screen::TouchPoint(button->node()))
            points.push_back(*point);
    return points.empty() ? Anywhere() : AnyOf(points);
}

Vec2 SomeBuilding() {
    const Rect view{0, 0, Display::size().x, Display::size().y};
    std::vector<Vec2> points;
    for (const auto& element : World::current().FindAll<MapElement>())
        if (const Vec3 seen = Camera::main()->WorldToScreen(element->node().position());
            view.Contains({seen.x, seen.y}))
            points.push_back({seen.x, seen.y});
    return points.empty() ? Anywhere() : AnyOf(points);
}

} // namespace

void Monkey::Act() {
    const int roll = Random::Range(0, 100);
    if (roll < 45)
        game.Tap(SomeControl());
    else if (roll < 70)
        game.Tap(SomeBuilding());
    else if (roll < 80)
        game.Drag(SomeControl(), SomeBuilding());
    else if (roll < 85)
        game.Drag(Anywhere(), Anywhere());
    else if (roll < 89)
        game.Hold(SomeBuilding());
    else if (roll < 97)
        game.Back();
    else
        game.Skip(std::min(Seconds(Random::Range(1, 600)), longestSkip));
    game.Play(AnyOf<Seconds>({0s, 0.1s, 0.4s}));
}

void Monkey::KeepPlaying() {
    if (game.app().engine().hasQuit())
        game.Start();
    else if (!AppController::isGameLoaded())
        game.WaitUntilLoaded();
}

void Monkey::Play(int actions) {
    for (; actions > 0; --actions) {
        Act();
        KeepPlaying();
    }
}

} // namespace marnavo
