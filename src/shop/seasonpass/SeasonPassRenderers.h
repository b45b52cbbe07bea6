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

    // One line of the row: the free or the paid reward.
    struct Line {
        Ref<Image> icon;
        Ref<Node> gameObject;
        Ref<Image> claimImg;
        Ref<Node> collect;
        Ref<TextLocalization> count;
        Ref<Button> button;
        // The shade, then the lock.
        std::vector<Ref<Image>> lock;
    };

    Ref<Image> icon;
    Line pricy;
    Line free;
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
    Task<> InitPassRoads(std::shared_ptr<PassRoadItem> passRoad, PassRoadItemType type, int fill);
    Task<> SetPassRoadButtonData(std::shared_ptr<PassRoadItem> passRoad, PassRoadItemType type, int fill);
    Task<> OnPricyPassRoadButtonClickedHandler();
    Task<> OnFreePassRoadButtonClickedHandler();
    Task<> Collect(std::shared_ptr<PassRoadItem> item, PassRoadItemType type);
    Line& LineOf(PassRoadItemType type) { return type == PassRoadItemType::Pricy ? pricy : free; }
    // Whether the fill is still the cell's: a cell that the list has given another row, or taken back, drops the rest.
    bool Current(int fill) const { return fill == filling; }

    int filling = 0;
    // From a tap that collects until the cell, or the line collected, is filled again.
    bool collecting = false;
};

} // namespace marnavo
