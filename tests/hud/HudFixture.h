#pragma once

#include "engine/scene/World.h"
#include "map/SceneManager.h"
#include "map/buildings/Building.h"
#include "map/tiles/TileManager2.h"
#include "model/Player.h"
#include "support/PlaytestFixture.h"
#include "ui/screens/Navigator.h"

namespace marnavo {

class HudFixture : public PlaytestFixture {
protected:
    static ScreenType shownScreen() { return Navigator::instance()->GetLastScreenType(); }

    // Picks a kind from the build menu, and gives its preview.
    Ref<Building> Pick(const std::string& category, const std::string& kind) {
        Tap("HUD/menu");
        Tap("menu_Screen/" + category);
        Tap("buildings/" + kind);
        WaitFor("construction_Screen");
        return Navigator::instance()->Peek()->owner.As<Building>();
    }

    // After a pause the queue numbers no event until the server has told the time again, which here takes seconds:
    // what the player starts meanwhile reaches the server late. EndClockCheck waits for the answer.
    void PauseAndResumeWithASlowClockCheck() {
        World::current().NotifyPause(true);
        Play(1s);
        network().travel = [](const HttpRequest& request) {
            return SandboxTransport::PathOf(request) == "event/timesync" ? clockCheck : 0s;
        };
        World::current().NotifyPause(false);
    }

    void EndClockCheck() {
        Play(clockCheck + 1s);
        network().travel = {};
        SendEvents();
    }

private:
    // Within the time that a request of the clock may take.
    static constexpr Seconds clockCheck = 4s;
};

} // namespace marnavo
