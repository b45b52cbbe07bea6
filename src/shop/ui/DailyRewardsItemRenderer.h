#pragma once

#include "ui/renderers/BaseItemRenderer.h"

namespace marnavo {

class Image;
class SPGoldenTicketPrefab;
class Text;
class TextLocalization;
struct DailyRewardsData;

// One day of the daily rewards, in the shop's tab: its reward, and a collect button on the day that can be taken.
class DailyRewardsItemRenderer_new : public BaseItemRenderer {
public:
    Ref<Image> backgroundImage;
    Ref<Image> rewardImage;
    Ref<Image> dayCountTextBackground;
    Ref<Image> disableCoverImage;
    Ref<Text> rewardCountText;
    Ref<TextLocalization> dayCountText;
    Ref<TextLocalization> collectRewardButtonText;
    Ref<Node> collectedImage;
    Ref<Node> collectRewardButton;
    Ref<SPGoldenTicketPrefab> goldenTicketPrefab;

    void SetData(const Any& data) override;
    void SeasonPassGoldenTicketUpdate(bool rewardIsCollectable);

private:
    std::shared_ptr<DailyRewardsData> _data;
};

// The older form of the cell, which covers the days that cannot be taken.
class DailyRewardsItemRenderer : public BaseItemRenderer {
public:
    Ref<Image> backgroundImage;
    Ref<Image> rewardImage;
    Ref<Image> state;
    Ref<Text> rewardCountText;
    Ref<TextLocalization> dayCountText;
    Ref<Node> collectedImage;
    Ref<Node> availableReward;
    Ref<Node> coverImage;

    void SetData(const Any& data) override;

private:
    std::shared_ptr<DailyRewardsData> _data;
};

} // namespace marnavo
