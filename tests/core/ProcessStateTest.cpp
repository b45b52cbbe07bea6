/*
 * Checks that flags kept in statics are reset for a new Engine, by setting them under one engine
 * and reading them under the next.
 */
#include "core/AppController.h"
#include "core/InputManager.h"
#include "engine/Engine.h"
#include "map/buildings/Building.h"

#include <gtest/gtest.h>

namespace marnavo {
namespace {

TEST(ProcessStateTest, AGameInANewWorldFindsTheStaticsAsANewProcessWould) {
    {
        // The inner scope ends this engine before the second begins.
        Engine engine({.headless = true});
        AppController::MAP_VISIT() = true;
        InputManager::disableForBuildingManipulation() = true;
        Building::SetEditMode(true);
    }
    Engine engine({.headless = true});
    EXPECT_FALSE(AppController::MAP_VISIT());
    EXPECT_FALSE(InputManager::disableForNow());
    EXPECT_FALSE(Building::EDIT_MODE());
}

} // namespace
} // namespace marnavo
