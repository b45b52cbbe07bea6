#include "ui/tutor/Arrows.h"

#include "core/resources/ResourceManager.h"
#include "engine/render/WorldSprite.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "progress/training/TrainingFocusListener.h"
#include "ui/GUIUtils.h"
#include "ui/skin/Skin.h"

namespace marnavo {
namespace {

Vec2 Heading(UIArrow::arrowDirection direction) {
    constexpr Vec2 headings[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 1}, {-1, -1}, {1, 1}, {1, -1}};
    return headings[static_cast<int>(direction)].normalized();
}

void BuildUIPointer(Node& root) {
    auto& arrow = root.Add<UIArrow>();
    arrow.bounceDistance = 44;
    arrow.picture = skin::Icon(root, "picture", "pointer-arrow", 200);
    RectOf(*arrow.picture).SetPivot({0.5f, 0});
    RectOf(*arrow.picture).SetAnchorOffset({});
}

void BuildWorldPointer(Node& root) {
    root.Add<WorldArrow>().scale = 0.42f;
    Node& picture = root.AddChild("picture");
    picture.Add<WorldSprite>(ResourceManager::GetSprite("pointer-arrow")).SetSortingLayer("Balloon");
    picture.Get<WorldSprite>()->SetSortingOrder(1000);
    picture.SetLocalPosition({0, 0.6f, 0});
    Tween::MoveLocalTo(picture, {.y = 1.1f}, 0.5s).Easing(Ease::inOutSine).PingPong();
}

const Template templates[] = {
    {"others", "UI_Pointer", BuildUIPointer},
    {"others", "World_Pointer", BuildWorldPointer},
};

} // namespace

void UIArrow::ShowArrow(TrainingFocusListener& listener) {
    shownBy = listener;
    node().SetParent(GUIUtils::_canvas());
    node().SetLocalScale(Vec3::Uniform(scale));
    // The target may still be waiting for its layout.
    picture->SetActive(false);
    After(0.1s, [this] { BounceAnim(); });
}

UIArrow::arrowDirection UIArrow::SetDirection(Vec2 position, Vec2 middle) {
    using enum arrowDirection;
    // Most targets are approached from above, where the finger does not hide the arrow.
    const bool nearTop = position.y > middle.y * 1.5f;
    if (position.x < middle.x * 0.9f)
        return nearTop ? upLeft : downLeft;
    return nearTop ? upRight : downRight;
}

void UIArrow::BounceAnim() {
    picture->SetActive(true);
    Tween::Value(node(), 0, bounceDistance, 0.5s).Easing(Ease::inOutSine).PingPong().OnStep(this, [this](float value) {
        swing = value;
    });
}

void UIArrow::OnLateFrame() {
    if (shownBy)
        SetPosition();
    else
        node().Destroy();
}

void UIArrow::SetPosition() {
    Node& canvas = *node().parent();
    const Rect target = RectOf(shownBy->node()).worldRect();
    const Vec2 centre = target.center();
    direction = SetDirection(centre, RectOf(canvas).worldRect().center());

    const Vec2 heading = Heading(direction);
    const Vec2 tip = centre - heading.Scaled(target.size()) * 0.4f;
    node().SetLocalPosition(canvas.ToLocal(Vec3::From(tip)) + shownBy->arrowLoacalPosition -
                            Vec3::From(heading * swing));
    node().SetLocalAngles({0, 0, std::atan2(heading.x, -heading.y) / radiansPerDegree});
    picture->Get<Image>()->SetEnabled(shownBy->running());
}

void WorldArrow::ShowArrow(TrainingFocusListener& listener) {
    shownBy = listener;
    node().SetLocalScale(Vec3::Uniform(scale));
    OnLateFrame();
}

// It follows without being a child, because a balloon pops and pulses.
void WorldArrow::OnLateFrame() {
    if (shownBy)
        node().SetPosition(shownBy->node().position() + positionDelta);
    else
        node().Destroy();
}

} // namespace marnavo
