/*
 * Checks from which side an arrow comes to its target and where its tip lands. A direction names
 * where the arrow points, so down means that it stands above; y grows upwards.
 */
#include "ui/tutor/Arrows.h"

namespace marnavo {
namespace {

using enum UIArrow::arrowDirection;

constexpr Rect screen{0, 0, 1920, 1080};
// 184 long with its swing, 84 wide.
constexpr Vec2 extent{184, 84};

struct Case {
    const char* what;
    Rect target;
    std::vector<Rect> obstacles;
    UIArrow::arrowDirection expected;
};

TEST(UIArrowTest, ComesFromTheSideWhereItHidesNothing) {
    constexpr Rect button{900, 500, 120, 120};
    // The first four cases block one side after another and so show the order of preference: down,
    // up, left, right. The text at y 640 is only 20 above the button's top at 620, too near for an
    // arrow 184 long.
    const Case cases[] = {
        {"open space: from above", button, {}, down},
        {"a text above: from below", button, {{860, 640, 200, 60}}, up},
        {"texts above and below: from beside", button, {{860, 640, 200, 60}, {860, 380, 200, 60}}, left},
        {"and a neighbour on the right",
         button,
         {{860, 640, 200, 60}, {860, 380, 200, 60}, {1040, 500, 120, 120}},
         right},
        {"at the top of the screen: not from off it", {900, 1000, 120, 80}, {}, up},
        {"in a bottom corner with a text above", {0, 0, 120, 120}, {{0, 130, 300, 60}}, left},
        // A card's own title, inside it at the top, is not covered by the tip either.
        {"a title at the top of the target", {800, 300, 316, 460}, {{818, 680, 280, 62}}, up},
    };
    for (const Case& each : cases)
        EXPECT_EQ(UIArrow::SetDirection(each.target, screen, each.obstacles, extent), each.expected) << each.what;
}

TEST(UIArrowTest, TouchesTheTargetFromOutside) {
    constexpr Rect target{100, 100, 100, 50};
    // The target's top is at 150 and the tip 5 below it; from the right, the tip is 10 inside the
    // edge at 200.
    EXPECT_EQ(UIArrow::TipOn(target, down), (Vec2{150, 145}));
    EXPECT_EQ(UIArrow::TipOn(target, left), (Vec2{190, 125}));
    EXPECT_EQ(UIArrow::TipOn(target, upRight), (Vec2{110, 105}));
}

} // namespace
} // namespace marnavo
