/*
 * Lays out the speech bubbles that stand over map elements. The template makes the slices, the
 * pointer and the tap area once, without their final size. `SetData` then works out the grid,
 * sizes the bubble through `SetSize`, fills it with icons and sorts it through `ChangeOrderLayer`.
 * That last step looks for a `MapElement` among the node's parents, so the balloon has to hang
 * under its building before `SetData` is called.
 */
#include "map/balloons/ProductBalloonRenderer.h"

#include "base/Arithmetic.h"
#include "base/Strings.h"
#include "core/resources/ResourceManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/scene/Template.h"
#include "map/MapElement.h"
#include "map/MapLayers.h"
#include "map/touch/TileTouchHandler.h"

namespace marnavo {
namespace {

constexpr float gap = 0.3f;

const Template productBalloon("others", "ProductBalloon", [](Node& root) {
    root.SetLocalAngles(Camera::isometricAngles);
    auto& balloon = root.Add<ProductBalloonRenderer>();
    // The number in the sprite's name is also the place in the array, from which `SetSize` takes
    // column and row, so the pictures and that order must agree.
    for (int index = 0; auto& slice : balloon.balloonSprite) {
        slice = AddBalloonSprite(root, "Slice");
        slice->sprite = ResourceManager::GetSprite("balloon-slice-" + std::to_string(index++));
    }
    balloon.triangleSprite = AddBalloonSprite(root, "Pointer");
    balloon.triangleSprite->sprite = ResourceManager::GetSprite("balloon-pointer");
    // The balloon stands in front of what lies behind it on the screen, and a tap on it is a tap on its building.
    balloon.touchTarget = root.Add<Collider>(Vec3{}, Vec3{});
    root.Add<MapElementTouchHandler>();
});

} // namespace

std::string BalloonIconName(ResourceType type) {
    return Replace(EnumName(type), "_", "");
}

WorldSprite& AddBalloonSprite(Node& parent, std::string name) {
    auto& picture = parent.AddChild(std::move(name)).Add<WorldSprite>();
    picture.facesCamera = false;
    picture.SetSortingLayer(MapLayers::balloon);
    return picture;
}

void BaseBalloonRenderer::SetSize(float width, float height) {
    // The distance between the middles of the outer slices, which reach half a slice further on
    // both sides. At a width of 1.8 they stand at -0.525 and 0.525 and end at -0.9 and 0.9.
    const Vec2 inner{width - tileSize, height - tileSize};
    const float xs[] = {-inner.x / 2, 0, inner.x / 2};
    const float ys[] = {0, tileSize, inner.y + tileSize};
    for (std::size_t index = 0; index < balloonSprite.size(); ++index) {
        const std::size_t column = index % 3;
        const std::size_t row = index / 3;
        Node& slice = balloonSprite[index]->node();
        slice.SetLocalPosition({xs[column], ys[row], 0});
        slice.SetLocalScale({column == 1 ? inner.x / tileSize : 1, row == 1 ? inner.y / tileSize : 1, 1});
    }
    // From the tip of the pointer, half a slice under the bottom row, to the top of the upper row.
    if (touchTarget) {
        touchTarget->size = {width, height + 1.5f * tileSize, 0};
        touchTarget->center = {0, (height - tileSize / 2) / 2, 0};
    }
}

int BaseBalloonRenderer::ChangeOrderLayer() {
    const Vec3 position = node().GetInParents<MapElement>()->position();
    // Steps of ten leave room for the parts of one balloon below the next: at x 12.7 and z 5 the
    // slices get 70, the pointer 71 and the icons 72.
    const int order = Truncate<int>(position.x - position.z) * 10;
    for (const auto& slice : balloonSprite)
        slice->SetSortingOrder(order);
    triangleSprite->SetSortingOrder(order + 1);
    return order;
}

void ProductBalloonRenderer::SetData(const std::vector<ResourceType>& data) {
    const int count = static_cast<int>(data.size());
    // Four items make a square of two by two. Otherwise up to three share a row, so five give
    // three columns and two rows.
    const int numColumns = count == 4 ? 2 : std::clamp(count, 1, 3);
    const int numRows = (count + numColumns - 1) / numColumns;
    constexpr float step = tileSize + gap;
    const float height = step * numRows - gap;
    SetSize(step * numColumns - gap, height);

    // Icons are added but not removed, so a shorter list later reuses the first ones and hides the
    // rest.
    while (thumbnails.size() < data.size())
        thumbnails.emplace_back(AddBalloonSprite(node(), "Icon"));
    for (int index = 0; index < std::ssize(thumbnails); ++index) {
        Node& icon = thumbnails[index]->node();
        icon.SetActive(index < count);
        if (index >= count)
            continue;
        thumbnails[index]->sprite = ResourceManager::GetSprite(BalloonIconName(data[index]));
        icon.SetLocalPosition(
            {step * (index % numColumns - (numColumns - 1) / 2.0f), height - step * (index / numColumns), 0});
        icon.SetLocalScale(Vec3::Uniform(tileSize));
    }
    // Comes last, because icons added above have no sorting order yet.
    ChangeOrderLayer();
}

int ProductBalloonRenderer::ChangeOrderLayer() {
    const int order = BaseBalloonRenderer::ChangeOrderLayer();
    for (const auto& icon : thumbnails)
        icon->SetSortingOrder(order + 2);
    return order;
}

} // namespace marnavo
