/*
 * Flips one flag on the image from two sides: an event subscribed at the start raises it, a
 * loading hook clears it.
 */
#include "hud/GUIBlocker.h"

#include "core/GameManager.h"
#include "engine/widgets/Image.h"

namespace marnavo {

void GUIBlocker::OnStart() {
    _gameManager()->OnStartingGameRestart.Add(this, [this] { blockImage->takesTouches = true; });
}

Task<> GUIBlocker::OnLoaderKilled() {
    blockImage->takesTouches = false;
    return {};
}

} // namespace marnavo
