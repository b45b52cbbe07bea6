#pragma once

#include "progress/seasonpass/PassRoadItem.h"
#include "ui/renderers/BaseTabButtonItemRenderer.h"

namespace marnavo {

class Button;
class Image;
class Slider;
struct Perk;

// A tab of the season pass screen; its row is the tab's number.
class SeasonPassTabButtonItemRenderer : public BaseTabButtonItemRenderer {
public:
    float onClickScaleFactor = 0.95f;
    Ref<Image> tabImage;
    int tabIndex = 0;

    void SetData(const Any& data) override;
    void StateChanged(States newState, States oldState) override;
};

// A perk of the perks tab.
class PerkItemRenderer : public BaseItemRenderer {
public:
    Ref<TextLocalization> title;
    Ref<TextLocalization> subTitle;
    Ref<TextLocalization> frameText;
    Ref<Image> frameImage;
    Ref<Image> lockImage;
    std::shared_ptr<Perk> perk;

    void SetData(const Any& data) override;
};

// A row of the pass road: the pack's goal, its free and its paid reward with their buttons, and the bar that fills
// from the goal before to this one.
class PassRoadItemRenderer : public BaseItemRenderer {
public:
    using PassRoadItemState = PassRoadItem::PassRoadItemState;
    using PassRoadItemType = PassRoadItem::PassRoadItemType;

    Ref<Image> icon;
    Ref<Image> pricyPassRoadIcon;
    Ref<Node> pricyPassRoadGameObject;
    Ref<Image> pricyClaimImg;
    // Holds the "Collect" label.
    Ref<Node> pricyCollect;
    Ref<TextLocalization> pricyPassRoadCount;
    Ref<Button> pricyPassRoadButton;
    // The shade, then the lock.
    std::vector<Ref<Image>> pricyLock;
    Ref<Image> freePassRoadIcon;
    Ref<Node> freePassRoadGameObject;
    Ref<Image> freeClaimImg;
    Ref<Node> freeCollect;
    Ref<TextLocalization> freePassRoadCount;
    Ref<Button> freePassRoadButton;
    std::vector<Ref<Image>> freeLock;
    Ref<Node> premiumPreview;
    std::shared_ptr<PassRoadItem> pricyPassRoad;
    std::shared_ptr<PassRoadItem> freePassRoad;
    std::shared_ptr<PassRoadPack> passRoadPack;
    Ref<TextLocalization> passRoadGoal;
    Ref<Image> passRoadGoalBackground;
    // Below the goal, and reached.
    std::array<std::string, 2> passRoadGoalBackgroundSP;
    std::array<Color, 2> passRoadGoalColorFont;
    Ref<Slider> slider;
    Ref<Node> barSilderGO;
    Ref<Node> currencyGO;
    Ref<Image> currencyImage;

    void SetData(const Any& data) override;
    void OnDestroy() override { ++filling; }
    void SetSlideState(const std::string& keyGoalSelected, int currentGoalSelected, int nextGoalSelected);

private:
    void OnCreated() override;
    Task<> Fill(std::shared_ptr<PassRoadPack> pack, int fill);
    // One line of the row, the free or the paid one, from the parts that show it.
    Task<> InitPassRoads(std::shared_ptr<PassRoadItem> passRoad, PassRoadItemType type, std::vector<Ref<Image>> lockBtn,
                         Ref<Image> claimImg, Ref<Button> btn, Ref<Node> collect, int fill);
    Task<> SetPassRoadButtonData(std::shared_ptr<PassRoadItem> passRoad, Ref<Node> passRoadGameObject,
                                 Ref<Image> passRoadIcon, Ref<TextLocalization> passRoadCount, int fill);
    // The line of the item's type, filled anew.
    Task<> InitLine(std::shared_ptr<PassRoadItem> passRoad, PassRoadItemType type, int fill);
    Task<> OnPricyPassRoadButtonClickedHandler();
    Task<> OnFreePassRoadButtonClickedHandler();
    Task<> Collect(std::shared_ptr<PassRoadItem> item, PassRoadItemType type);
    // Whether the fill is still the cell's: a cell that the list has given another row, or taken back, drops the rest.
    bool Current(int fill) const { return fill == filling; }

    int filling = 0;
    // From a tap that collects until the cell, or the line collected, is filled again.
    bool collecting = false;
};

} // namespace marnavo
