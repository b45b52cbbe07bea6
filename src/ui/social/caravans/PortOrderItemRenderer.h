#pragma once

#include "map/caravans/PortLine.h"
#include "ui/renderers/BaseItemRenderer.h"

namespace marnavo {

class Image;
class SkeletonImage;
class TextLocalization;

MARNAVO_ENUM(DonkeyIdleAnimation, braying, chewing, itching);

// One wagon with its donkey: the good and count that it asks for, the goods on board, or the reward that it brought.
// Its order's changes of state load the cargo and collect the rewards.
class PortOrderItemRenderer : public BaseItemRenderer {
public:
    using donkeyIdleAnimation = DonkeyIdleAnimation;

    Ref<Image> productImage;
    Ref<Image> doneImage;
    Ref<Image> goodsImage;
    Ref<Image> blackAndWhiteGoodsImage;
    Ref<Image> boardImage;
    Ref<TextLocalization> countText;
    Color normalColor;
    Color missColor;
    Ref<SkeletonImage> donkeySkeleton;
    int donkeyIdleAnimationProbabilityPercentage = 100;
    int donkeyIdleAnimLoopTime = 10;

    void SetData(const Any& data) override;
    void OnDestroy() override;

    const std::shared_ptr<PortOrder>& order() const { return orderData; }

private:
    void SetElements();
    void SetDonkeyAnimation();
    void AddTrainingKeys();
    void TryAnimationPlay();
    void Order_StateChange(PortOrder* sender, const PortOrderStateChangeArgs& args);
    void LoadCargo(const PortOrderStateChangeArgs& args);
    void CollectRewards();

    std::shared_ptr<PortOrder> orderData;
    Timer idleTimer;
};

} // namespace marnavo
