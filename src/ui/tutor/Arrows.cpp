#include "ui/tutor/Arrows.h"

#include "core/resources/ResourceManager.h"
#include "engine/render/Roster.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/GUIUtils.h"
#include "ui/skin/Skin.h"
#include "ui/tutor/TrainingFocusListener.h"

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

Vec2 UIArrow::TipOn(const Rect& target, arrowDirection direction) {
    // A little inside the edge, so that the tip is seen to touch what it points at.
    const Vec2 heading = Heading(direction);
    const Vec2 side{heading.x == 0 ? 0 : std::copysign(1.0f, heading.x),
                    heading.y == 0 ? 0 : std::copysign(1.0f, heading.y)};
    return target.center() - side.Scaled(target.size()) * 0.4f;
}

UIArrow::arrowDirection UIArrow::SetDirection(const Rect& target, const Rect& screen, std::span<const Rect> texts,
                                              Vec2 extent) {
    using enum arrowDirection;
    // In the order tried: above, below, then beside, then at a corner.
    constexpr arrowDirection sides[] = {down, up, left, right, downLeft, downRight, upLeft, upRight};
    const auto cost = [&](arrowDirection side) {
        const Vec2 heading = Heading(side);
        const Vec2 tip = TipOn(target, side);
        const Vec2 tail = tip - heading * extent.x;
        // Along the arrow the body begins at the tip; a slanted one is as wide as the box around it.
        const Vec2 halfWidth{heading.x == 0 ? extent.y / 2 : 0, heading.y == 0 ? extent.y / 2 : 0};
        const Rect body = Rect::Between(Vec2{std::min(tip.x, tail.x), std::min(tip.y, tail.y)} - halfWidth,
                                        Vec2{std::max(tip.x, tail.x), std::max(tip.y, tail.y)} + halfWidth);
        const auto area = [](const Rect& rect) { return rect.empty() ? 0.0f : rect.width * rect.height; };
        // Leaving the screen is worse than covering a word.
        float covered = 4 * (area(body) - area(body.Intersection(screen)));
        for (const Rect& text : texts)
            covered += area(body.Intersection(text));
        return covered;
    };
    arrowDirection best = down;
    float least = cost(down);
    for (const arrowDirection side : sides)
        if (const float covered = cost(side); covered < least * 0.9f) {
            best = side;
            least = covered;
        }
    return best;
}

void UIArrow::ChooseDirection(const Rect& target) {
    Node& canvas = *node().parent();
    // What the player reads, and the other buttons, which a finger aimed at the target must not meet.
    const Node& pointed = shownBy->node();
    std::vector<Rect> obstacles;
    Roster<Canvas>::ForEach([&](const Canvas& each) {
        for (const Ref<Text>& text : each.node().GetAllInChildren<Text>())
            if (text->enabled() && !text->text().empty() && text->color().a > 0.1f)
                obstacles.push_back(RectOf(text->node()).RectIn(canvas));
        // Not the target's own parts, nor what lies under all of it, such as the overlay behind a screen.
        for (const Ref<Button>& button : each.node().GetAllInChildren<Button>())
            if (const Rect area = RectOf(button->node()).RectIn(canvas);
                !button->node().IsUnder(pointed) && !area.Contains(target.center()))
                obstacles.push_back(area);
    });
    const float size = RectOf(*picture).size().y * scale;
    direction = SetDirection(target, RectOf(canvas).rect(), obstacles, {size + bounceDistance, size * 0.6f});
    chosenFor = target;
    recheckIn = 0.25f;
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
    const Rect target = RectOf(shownBy->node()).RectIn(*node().parent());
    recheckIn -= DeltaTime();
    // The texts around may change while the target stands still: a banner comes, a screen slides in.
    if (target != chosenFor || recheckIn <= 0)
        ChooseDirection(target);

    const Vec2 heading = Heading(direction);
    node().SetLocalPosition(Vec3::From(TipOn(target, direction)) + shownBy->arrowLoacalPosition -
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
