/*
 * Checks which parts of a target must be drawn again when one draw list follows another. Squares
 * builds the lists, and Between hands their batches to Damage with a cell size of 32. The expected
 * rectangles are therefore whole cells, larger than the 10-pixel quads that cause them. Each case
 * changes one thing against a list drawn before, or nothing at all, where the answer must be
 * empty.
 */
#include "engine/render/Damage.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <gmock/gmock.h>

namespace marnavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Pixel white{255, 255, 255, 255};

// A target of 128 x 64 pixels in cells of 32: four cells across and two up.
constexpr Vec2 target{128, 64};

// Stands in for a texture whose pixels were edited: Damage asks about textures through the
// callback, which says yes for this one alone. With the default null it says no to each.
std::vector<Rect> Between(const DrawList& before, const DrawList& now, const Texture* changed = nullptr) {
    return Damage(
        before.batches(), now.batches(), target, [&](const Texture& texture) { return &texture == changed; }, 32);
}

DrawList Squares(const std::vector<std::pair<const Texture*, Vec2>>& squares) {
    DrawList list(target);
    for (const auto& [texture, at] : squares)
        list.AddRect(texture, {at.x, at.y, 10, 10}, {0, 0, 1, 1}, {}, white);
    return list;
}

TEST(Damage, IsWhereQuadsCameWentOrChangedTheirPixelsOrTheirOrder) {
    const auto page = std::make_shared<Texture>(Bitmap(1, 1));
    const auto other = std::make_shared<Texture>(Bitmap(1, 1));
    const Texture* a = page.get();
    const Texture* b = other.get();
    // The first square lies within the cell at 0, 0. The second spans x 90 to 100, over the cell
    // edge at 96, so it touches two cells: 64, 32 and 96, 32.
    const DrawList before = Squares({{a, {10, 10}}, {b, {90, 40}}});

    EXPECT_THAT(Between(before, Squares({{a, {10, 10}}, {b, {90, 40}}})), IsEmpty());

    EXPECT_THAT(Between(before, Squares({{a, {10, 10}}, {b, {90, 10}}})), ElementsAre(Rect{64, 0, 64, 64}))
        << "where it was and where it is, joined";
    EXPECT_THAT(Between(before, Squares({{a, {10, 10}}})), ElementsAre(Rect{64, 32, 64, 32}));
    // The lists are the same here, so the damage comes from the changed texture alone.
    EXPECT_THAT(Between(before, before, b), ElementsAre(Rect{64, 32, 64, 32}));
    // The added square shares its texture with the first, yet only its own cell is damaged.
    EXPECT_THAT(Between(before, Squares({{a, {10, 10}}, {b, {90, 40}}, {a, {40, 40}}})),
                ElementsAre(Rect{32, 32, 32, 32}));

    // These cover 10 to 20 and 14 to 24, so they overlap and their order shows.
    const DrawList overlapping = Squares({{a, {10, 10}}, {b, {14, 14}}});
    EXPECT_THAT(Between(overlapping, Squares({{b, {14, 14}}, {a, {10, 10}}})), ElementsAre(Rect{0, 0, 32, 32}))
        << "the one that now comes first lies under the other";

    // Seven of the eight cells are touched, all but the one at 32, 32, and the answer is the whole
    // target in one rectangle.
    EXPECT_THAT(Between(before, Squares({{a, {40, 10}}, {b, {90, 10}}, {a, {10, 40}}})),
                ElementsAre(Rect{0, 0, 128, 64}))
        << "most of the target";
}

// Quads are told apart by every corner's place, texel and colour, and by their texture and clip; the same quad drawn
// twice is no change while both stay where they are in the order.
TEST(Damage, SeesEveryPartOfAQuadAndPairsTheSameQuadsInTheirOrder) {
    const auto page = std::make_shared<Texture>(Bitmap(1, 1));
    const auto other = std::make_shared<Texture>(Bitmap(1, 1));
    const Rect whole{0, 0, 128, 64};
    const auto square = [&](const Texture* texture, const Rect& clip, std::size_t corner,
                            const std::function<void(Vertex&)>& change) {
        // Spans 40 to 50 both ways, inside the one cell at 32, 32. The quarter pixel added below
        // keeps it there, so each change must give that same cell.
        Quad quad{{{{40, 40}, {0, 0}, white},
                   {{50, 40}, {1, 0}, white},
                   {{50, 50}, {1, 1}, white},
                   {{40, 50}, {0, 1}, white}}};
        change(quad[corner]);
        DrawList list(target);
        list.PushClip(clip);
        list.AddQuad(texture, quad);
        return list;
    };
    const auto same = [](Vertex&) {};
    const DrawList before = square(page.get(), whole, 0, same);
    EXPECT_THAT(Between(before, square(page.get(), whole, 0, same)), IsEmpty());

    // The four vertex changes each take a different corner, so that a comparison that skips a
    // corner fails. The clip ends at y 48, which cuts through the quad.
    const std::pair<const char*, DrawList> changes[] = {
        {"place", square(page.get(), whole, 2, [](Vertex& v) { v.position.x += 0.25f; })},
        {"texel", square(page.get(), whole, 1, [](Vertex& v) { v.texel.y = 0.5f; })},
        {"alpha", square(page.get(), whole, 3, [](Vertex& v) { v.color.a = 254; })},
        {"blue", square(page.get(), whole, 0, [](Vertex& v) { v.color.b = 0; })},
        {"texture", square(other.get(), whole, 0, same)},
        {"clip", square(page.get(), {0, 0, 128, 48}, 0, same)},
    };
    for (const auto& [what, now] : changes)
        EXPECT_THAT(Between(before, now), ElementsAre(Rect{32, 32, 32, 32})) << what;

    const Texture* a = page.get();
    // The first and last squares are equal and both overlap the untextured one at 100, 10. Each
    // must be paired with its own counterpart: matched to the wrong copy, a square would seem to
    // have moved from under the other to over it.
    const DrawList twice = Squares({{a, {96, 14}}, {nullptr, {100, 10}}, {a, {10, 40}}, {a, {96, 14}}});
    EXPECT_THAT(Between(twice, Squares({{a, {96, 14}}, {nullptr, {100, 10}}, {a, {10, 40}}, {a, {96, 14}}})), IsEmpty())
        << "the same quad drawn twice, under and over another";
}

} // namespace
} // namespace marnavo
