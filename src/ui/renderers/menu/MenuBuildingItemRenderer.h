#pragma once

#include "ui/renderers/MenuItemRenderer.h"

namespace marnavo {

class Image;
class MenuBuildingData;
class SkeletonImage;
class Text;
class TextLocalization;

// A card of the build menu: a kind with its price, or with the reason why it can't be built.
class MenuBuildingItemRenderer : public MenuItemRenderer {
public:
    Ref<Image> backgroundImage;
    Ref<TextLocalization> titleTextLocalization;
    Ref<SkeletonImage> icon;
    // The price. The other two lie on the background.
    Ref<Image> reqBackgroundImage;
    Ref<Image> reqImage;
    Ref<TextLocalization> reqTextLocalization;
    Ref<Image> peopleImage;
    Ref<Text> peopleText;
    Ref<Text> availablesText;
    Ref<TextLocalization> unavailableText;
    Color availableColor;
    Color unavailableColor;
    Color errorColor{1, 0, 0, 1};

    void SetData(const Any& data) override;
    void StateChanged(States newState, States oldState) override;
    void OnDestroy() override { punchNew.Cancel(); }
    const std::shared_ptr<MenuBuildingData>& GetData() const { return _data; }

private:
    // The level's limit is reached, and a later level allows another.
    bool waitsForNextLevel() const;
    void StopAnimations();
    void ShowCost();
    void ShowPopulation();
    void ShowReason();
    void PunchNew();
    void PunchTexts();

    std::shared_ptr<MenuBuildingData> _data;
    Timer punchNew;
};

} // namespace marnavo
