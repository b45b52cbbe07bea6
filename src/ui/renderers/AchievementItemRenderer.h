#pragma once

#include "ui/renderers/BaseItemRenderer.h"

#include <array>

namespace marnavo {

class AchievementData;
class Button;
class CustomSlider;
class Image;
class TextLocalization;
struct AchievementInfo;

// The step of an achievement that is next to be collected, with a star for each step. The row is an AchievementData.
class AchievementItemRenderer : public BaseItemRenderer {
public:
    static constexpr int starCount = 4;

    Ref<Image> icon;
    Ref<TextLocalization> headerText;
    Ref<TextLocalization> messageText;
    Ref<Node> starsGrid;
    std::array<Ref<Image>, starCount> starImages;
    Ref<Button> collectButton;
    Ref<ListUI> rewardList;
    Ref<CustomSlider> progressbar;
    Ref<Node> achievementCompletedImage;

    void SetData(const Any& data) override;
    void OnDestroy() override { achievementData = nullptr; }

private:
    void OnCreated() override;
    void ShowState(const AchievementInfo& step);
    void ShowStars();
    void CelebrateStar(Node& star);
    void PunchCollectButton();
    void CollectButtonPushed();
    void RecordCollection();

    std::shared_ptr<AchievementData> achievementData;
    std::string subAchievementKey;

    // As the template built them.
    std::array<Vec2, starCount> starPositions;
    Vec2 starsGridPosition;
    Vec3 collectButtonReservedScale;
};

} // namespace marnavo
