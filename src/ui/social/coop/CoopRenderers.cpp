/*
 * Fills the cells of three coop lists: ships on offer, reward options and the ship's ranking.
 * SetData unpacks the row; the ship cell then sets its labels and starts its motion, while the
 * reward cell builds its icons anew and fades them in. Both animate through tweens on the cell's
 * own node, so a single Tween::Stop there clears them before the cell is reused.
 */
#include "ui/social/coop/CoopRenderers.h"

#include "core/resources/ResourceManager.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/Product.h"
#include "net/thrift/CoopRecords.h"
#include "social/coop/CoopManager.h"
#include "ui/lists/ListUI.h"
#include "ui/localization/Localization.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

// The ship

void CoopShipItemRenderer::OnCreated() {
    BaseItemRenderer::OnCreated();
    // Read at creation, because the bob later overwrites the picture's local position.
    startingShipPos = shipImage->node().localPosition();
}

void CoopShipItemRenderer::OnDisabled() {
    BaseItemRenderer::OnDisabled();
    StopShipAnimation();
}

void CoopShipItemRenderer::SetData(const Any& row) {
    data = row.GetOr<ShipItemRendererData>();
    if (!data.shipProposal)
        return;
    // Tribe id 0 means that the ship is free. Both calls below read this flag, so it is set first.
    _isReserved = data.shipProposal->assignedToTribeId != 0;
    SetAppearance();
    StartShipAnimaton();
}

void CoopShipItemRenderer::SetAppearance() {
    const CoopShipProposal& proposal = *data.shipProposal;
    waitingImageObject->SetActive(data.waitingMode);
    requirementsList->SetData(Requirements(*proposal.products));
    score->SetText(false, Localization::GetNumbers(static_cast<int>(proposal.finishScore), false));
    tribeTag->node().SetActive(_isReserved && !data.waitingMode);
    if (!_isReserved)
        return;
    const auto manager = CoopManager::instance();
    if (!manager)
        return;
    tribeTag->SetColor(manager->GetTribeTagColorById(proposal.assignedToTribeId));
    tribeName->SetText(false, manager->GetTribeNameById(proposal.assignedToTribeId));
}

void CoopShipItemRenderer::StopShipAnimation() {
    // The delayed start of the sway is a timer, not a tween: stopping the tweens alone would let
    // Sway begin later on a disabled or reused cell.
    swayStart.Cancel();
    Tween::Stop(node());
}

// A pooled cell starts again from where its picture was built, wherever the last row left it.
void CoopShipItemRenderer::StartShipAnimaton() {
    StopShipAnimation();
    Node& picture = shipImage->node();
    picture.SetLocalPosition(startingShipPos);
    picture.SetLocalAngles({});
    if (_isReserved) {
        Bob(shipAnimationHeight / 2);
        return;
    }
    // The picture takes the angle from which Sway starts, so the delayed start makes no jump. By
    // default that is after 1 s, when the 2 s bob is halfway up.
    picture.SetLocalAngles({0, 0, shipAnimationRotationDegree});
    swayStart = After(shipAnimationDuration / 2, [this] { Sway(); });
    Bob(shipAnimationHeight);
}

void CoopShipItemRenderer::Bob(float height) {
    // The current y becomes the middle of the bob, so the picture must be back at its start
    // position by now. From y 10 with height 3 it moves between 7 and 13.
    const float y = shipImage->node().localPosition().y;
    Tween::Value(node(), y - height, y + height, shipAnimationDuration)
        .PingPong()
        .Easing(Ease::inOutCubic)
        .OnStep(this, [this](float value) {
            Node& picture = shipImage->node();
            Vec3 position = picture.localPosition();
            position.y = value;
            picture.SetLocalPosition(position);
        });
}

void CoopShipItemRenderer::Sway() {
    Tween::Value(node(), shipAnimationRotationDegree, -shipAnimationRotationDegree, shipAnimationDuration)
        .PingPong()
        .Easing(Ease::inOutSine)
        .OnStep(this, [this](float value) { shipImage->node().SetLocalAngles({0, 0, value}); });
}

// A reward option

void CoopRewardButtonItemRenderer::SetData(const Any& row) {
    for (const Ref<Image>& icon : std::exchange(resourceImages, {}))
        if (icon)
            icon->node().Destroy();
    Tween::Stop(node());
    SetAlpha(0);

    const auto items = row.Get<std::vector<std::shared_ptr<Requirement>>>();
    // Items are copied by value and null entries dropped. CoopRewardPopup reads this member on a
    // click, so it must match the icons shown.
    requirements.clear();
    if (items)
        for (const auto& item : *items)
            if (item)
                requirements.push_back(*item);
    for (const Requirement& item : requirements) {
        Node& holder = resourceGrid->AddChild("reource");
        auto& icon = holder.Add<Image>(ResourceManager::GetSprite(std::string(EnumName(item.type()))));
        icon.keepsProportions = true;
        // SetAlpha(0) ran before this icon existed, so it has to be hidden separately until the
        // fade starts.
        icon.SetAlpha(0);
        holder.SetLocalScale({1, 1, 0});
        resourceImages.emplace_back(icon);
    }
    if (!requirements.empty())
        count->SetText(false, Localization::GetNumbers(requirements.front().count, false));
    Tween::Value(node(), 0, 1, 1.5s).Easing(Ease::outSine).OnStep(this, &CoopRewardButtonItemRenderer::SetAlpha);
}

void CoopRewardButtonItemRenderer::SetAlpha(float alpha) {
    button->SetAlpha(alpha);
    if (const auto text = count->node().Get<Text>())
        text->SetAlpha(alpha);
    for (const Ref<Image>& icon : resourceImages)
        if (icon)
            icon->SetAlpha(alpha);
}

// A row of the ship's board

void CoopShipRankingItemRenderer::SetData(const Any& row) {
    const auto record = row.GetOr<CoopShipRankingItemData>();
    playerName->SetText(false, record.playerName);
    point->SetText(Localization::GetNumbers(record.point, false));
}

} // namespace marnavo
