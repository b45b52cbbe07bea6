/*
 * Fills and shows one of three boxes that share a node. The Initialize methods go through Show,
 * which activates the wanted box, stores the callback and restarts the delay; then they write
 * their texts. A tap ends in Button_Clicked, which hides the node and runs the callback.
 */
#include "ui/panels/BuildingInfoLightBox.h"

#include "core/resources/ResourceManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/SkeletonImage.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void BuildingInfoLightBox::OnStart() {
    for (const Ref<Button>& button : node().GetAllInChildren<Button>(true))
        button->Clicked.Add(this, &BuildingInfoLightBox::Button_Clicked);
}

// One name serves as text key and skeleton name: "mill" gives the title key "mill" and the text
// key "mill_info".
void BuildingInfoLightBox::InitializeBuildingInfo(const std::string& buildingName, Dismiss dismissCallback) {
    InitializeLargeBox(true, buildingName, buildingName + "_info",
                       ResourceManager::GetSkeleton(buildingName, SkeletonType::world), std::move(dismissCallback));
}

void BuildingInfoLightBox::InitializeLargeBox(bool localized, const std::string& infoNameKey,
                                              const std::string& infoKey, std::shared_ptr<const SkeletonData> skeleton,
                                              Dismiss dismissCallback) {
    Show(*largeBox, std::move(dismissCallback));
    infoName->SetText(localized, infoNameKey);
    info->SetText(localized, infoKey);
    SetSkeleton(std::move(skeleton));
}

void BuildingInfoLightBox::InitializeSmallBox(bool localized, const std::string& infoKey, Dismiss dismissCallback) {
    Show(*smallBox, std::move(dismissCallback));
    smallInfo->SetText(localized, infoKey);
}

void BuildingInfoLightBox::InitializeAlertBox(bool localized, const std::string& infoKey, Dismiss dismissCallback) {
    Show(*alertBox, std::move(dismissCallback));
    alertInfo->SetText(localized, infoKey);
}

void BuildingInfoLightBox::SetSkeleton(std::shared_ptr<const SkeletonData> skeleton) {
    infoSkeleton->skeleton.SetData(std::move(skeleton));
    infoSkeleton->FitPose();
}

void BuildingInfoLightBox::Show(const Node& box, Dismiss dismissCallback) {
    dismiss = std::move(dismissCallback);
    node().SetActive(true);
    for (const Ref<Node>& each : {alertBox, smallBox, largeBox})
        each->SetActive(each.get() == &box);

    canDismiss = false;
    // A timer left from an earlier box would unlock this one too soon: shown 0.4 s after the
    // first, it could be dismissed after 0.1 s.
    CancelTimers();
    After(delayTime, [this] { canDismiss = true; });
}

void BuildingInfoLightBox::Button_Clicked() {
    if (!canDismiss)
        return;
    // Hidden before the callback runs, and the callback is a copy, because it may show another
    // box. That replaces `dismiss`, and hiding afterwards would hide the new box.
    node().SetActive(false);
    if (const Dismiss callback = dismiss)
        callback();
}

} // namespace marnavo
