#pragma once

#include "core/QovrelObject.h"
#include "engine/render/WorldSprite.h"
#include "model/ResourceType.h"

namespace marnavo {

class Collider;

// The sprite of an item.
std::string BalloonIconName(ResourceType type);
// A child of `parent` on the layer of the balloons.
WorldSprite& AddBalloonSprite(Node& parent, std::string name);

// A speech bubble of nine slices that points down at its node.
class BaseBalloonRenderer : public QovrelObject {
public:
    static constexpr float tileSize = 0.75f;

    // Row by row from the bottom left.
    std::array<Ref<WorldSprite>, 9> balloonSprite;
    Ref<WorldSprite> triangleSprite;
    // Where a tap on the balloon is taken, as one on the element that it belongs to. Null for none.
    Ref<Collider> touchTarget;

    // Sorts it among the other balloons by where its building stands, and gives the order of the slices.
    virtual int ChangeOrderLayer();

protected:
    void SetSize(float width, float height);
};

// The bubble with icons in it, at most three in a row.
class ProductBalloonRenderer : public BaseBalloonRenderer {
public:
    void SetData(const std::vector<ResourceType>& data);
    int ChangeOrderLayer() override;

private:
    // Those that the data does not need are switched off.
    std::vector<Ref<WorldSprite>> thumbnails;
};

} // namespace marnavo
