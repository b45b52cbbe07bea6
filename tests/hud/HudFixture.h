#pragma once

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
};

} // namespace marnavo
