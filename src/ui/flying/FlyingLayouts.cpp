/*
 * Builds the node trees of the flying items and lists them as templates under the keys by which
 * GUIAnimator asks for them. The builders share BuildFace, which makes the icon and count and
 * stores them in the item, where the flight code expects them.
 */
#include "engine/widgets/Canvas.h"
#include "ui/flying/FlyingItems.h"
#include "ui/skin/Skin.h"

namespace marnavo {
namespace {

using namespace skin;

void BuildFace(FloatingItem& item, Node& face, float size, Look look) {
    MakeArea(face).Size(size, size);
    item.icon = Icon(face, "Image", {}, size);
    item.label = Number(face, "label", look).At(Anchor::bottom, {0, -size * 0.35f});
}

template <class Item>
void BuildItem(Node& root) {
    BuildFace(root.Add<Item>(), root, 130, Look::lightLarge);
}

// It starts at twice this size.
void BuildCost(Node& root) {
    BuildFace(root.Add<ReducedItem>(), root, 70, Look::lightSmall);
}

void BuildCostOnMap(Node& root) {
    auto& item = root.Add<ReducedItem>();
    // Makes Create place the item by the rules for the world.
    item.is3D = true;
    Node& face = root.AddChild("face");
    // Brings interface units down to world size: the icon of 130 becomes 1.3 units, before the
    // scale that the flight gives the root.
    face.SetLocalScale(Vec3::Uniform(0.01f));
    face.Add<WorldCanvas>().SetSortingLayer("Top");
    BuildFace(item, face, 130, Look::lightLarge);
}

void BuildReward(Node& root) {
    auto& item = root.Add<RewardItem>();
    // Made before the face, so that it lies behind the icon.
    item.shine = Shine(root, 640);
    BuildFace(item, root, 240, Look::lightHuge);
    item.button = MakeButton(root);
}

const Template templates[] = {
    {"floatings", "AchievedItem", BuildItem<AchievedItem>},
    {"floatings", "ExplodeItem", BuildItem<ExplodeItem>},
    {"floatings", "ReducedItem", BuildCost},
    {"floatings", "ReducedItem_3D", BuildCostOnMap},
    {"floatings", "RewardItem", BuildReward},
};

} // namespace

} // namespace marnavo
