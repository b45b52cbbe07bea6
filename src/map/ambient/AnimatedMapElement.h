#pragma once

#include "map/MapElement.h"

namespace marnavo {

class FixedSkeletonAnimation;

// A bird or a fish that crosses the map once.
class AnimatedMapElement : public MapElement {
public:
    Ref<FixedSkeletonAnimation> skeletonAnimation;

    using MapElement::Init;
    void Init(MapElementType kind);

private:
    void StartMoving(std::vector<Vec3> points, float speed);
    void OnCompleteAnimation() { node().Destroy(); }
};

} // namespace marnavo
