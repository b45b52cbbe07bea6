#pragma once

#include "engine/render/Sprite.h"
#include "ui/popups/BasePopup.h"

namespace marnavo {

class Image;
class TextLocalization;

// The ways back into an existing account.
class RestorePopup : public BasePopup {
public:
    SpritePtr gpImage;
    SpritePtr gcImage;
    Ref<TextLocalization> oauthText;
    Ref<Image> oauthImage;

    void LoadByUsername();
    void LoadByGamesAccount();

protected:
    void OnStart() override;
};

} // namespace marnavo
