#pragma once

#include "tools/playtest/Playtest.h"

namespace marnavo {

// Fills the tribe screen's create tab and presses its button, which asks to confirm the cost.
inline void AskToFoundTribe(Playtest& game, const std::string& name, const std::string& description) {
    const std::string create = "tribe_Screen/pages/create";
    game.Tap("TribeButton");
    game.Tap("tribe_Screen/tabs/item_1");
    game.Tap(create + "/name/input");
    game.Type(name);
    game.Tap(create + "/description/input");
    game.Type(description);
    game.Tap(create + "/create");
}

// Founds a tribe through the tribe screen's create tab and confirms its cost, leaving the screen at the new tribe's
// chat.
inline void FoundTribe(Playtest& game, const std::string& name, const std::string& description) {
    AskToFoundTribe(game, name, description);
    game.Tap("confirmRequirements_Popup/accept");
    game.WaitFor("tribe_Screen/pages/chat/input");
}

} // namespace marnavo
