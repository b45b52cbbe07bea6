/*
 * Puts a picture of the gui atlas on the object's image, at once if the rules script is loaded and
 * otherwise when the player's LoadComplete event fires, after which the handler takes itself off
 * that event.
 */
#include "shop/ui/SplitTestSprites.h"

#include "core/resources/ResourceManager.h"
#include "engine/widgets/Image.h"
#include "model/Player.h"
#include "rules/ScriptEngine.h"

namespace marnavo {

void SplitTestSpriteAssigner::OnCreated() {
    const auto rules = ScriptEngine::instance();
    if (rules && rules->Script())
        SetSprite();
    else if (const auto player = Player::instance())
        player->LoadComplete.AddIfAbsent(this, &SplitTestSpriteAssigner::Player_LoadComplete);
}

void SplitTestSpriteAssigner::Player_LoadComplete() {
    _player()->LoadComplete.Remove(this, &SplitTestSpriteAssigner::Player_LoadComplete);
    SetSprite();
}

void SplitTestSpriteAssigner::SetSprite() {
    // An object without an image is left as it is.
    if (const auto image = node().Get<Image>())
        image->SetSprite(ResourceManager::GetSprite(sprite, AtlasName::gui));
}

} // namespace marnavo
