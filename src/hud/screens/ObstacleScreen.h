#pragma once

#include "hud/MapElementScreen.h"

namespace marnavo {

class Button;
class Image;
class TextLocalization;

// Offers to clear an obstacle, or to restore a building of level 0.
class ObstacleScreen : public MapElementScreen {
public:
    Ref<Button> upgradeButton;
    Ref<Image> upgradeButtonImage;
    Ref<Image> upgradeButtonIconImage;
    Ref<TextLocalization> titleText;

    void RefershElements() override;
    void ShowUpgradeAppearance() override;

private:
    void OnCreated() override;

    // Of the text keys: "remove" or "unlock".
    std::string prefix;
    std::string popupTitle;
    std::string popupMessage;
};

} // namespace marnavo
