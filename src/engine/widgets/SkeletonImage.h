#pragma once

#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Graphic.h"

namespace marnavo {

// A skeleton in the interface.
class SkeletonImage : public Graphic {
public:
    explicit SkeletonImage(SkeletonDataPtr data = {}) { skeleton.SetData(std::move(data)); }

    Skeleton skeleton;

    // Scales and centres its present pose into the rectangle from now on. Without this its origin is on the pivot,
    // and a unit of the world is 100 of the canvas.
    void FitPose() { fittedBounds = skeleton.bounds(); }

    void Draw(const Paint& paint) const override;

private:
    void OnFrame() override;

    Rect fittedBounds;
};

} // namespace marnavo
