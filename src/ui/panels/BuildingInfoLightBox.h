/*
 * Offers one method for each size of box and an optional callback for its dismissal. The
 * references must be set before those methods are called, as they are used without a null check.
 */
#pragma once

#include "engine/scene/Node.h"

namespace marnavo {

class SkeletonImage;
class TextLocalization;
struct SkeletonData;

// A box of information in one of three sizes. Once it has been up for `delayTime`, any of its buttons dismisses it.
class BuildingInfoLightBox : public Component {
public:
    using Dismiss = std::function<void()>;

    Seconds delayTime = 0.5s;
    // Showing one box needs all three, because Show switches each of them.
    Ref<Node> alertBox;
    Ref<Node> smallBox;
    Ref<Node> largeBox;
    Ref<TextLocalization> infoName;
    Ref<TextLocalization> info;
    Ref<TextLocalization> smallInfo;
    Ref<TextLocalization> alertInfo;
    Ref<SkeletonImage> infoSkeleton;

    void InitializeBuildingInfo(const std::string& buildingName, Dismiss dismissCallback = {});
    void InitializeLargeBox(bool localized, const std::string& infoNameKey, const std::string& infoKey,
                            std::shared_ptr<const SkeletonData> skeleton, Dismiss dismissCallback = {});
    void InitializeSmallBox(bool localized, const std::string& infoKey, Dismiss dismissCallback = {});
    void InitializeAlertBox(bool localized, const std::string& infoKey, Dismiss dismissCallback = {});
    // Changes only the picture; the open box, its delay and its callback stay as they are.
    void SetSkeleton(std::shared_ptr<const SkeletonData> skeleton);

private:
    void OnStart() override;
    void Show(const Node& box, Dismiss dismissCallback);
    void Button_Clicked();

    bool canDismiss = false;
    // Replaced by each Show, so a box shown over another drops the earlier callback uncalled.
    Dismiss dismiss;
};

} // namespace marnavo
