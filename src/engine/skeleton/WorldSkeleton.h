#pragma once

#include "engine/render/Drawable.h"
#include "engine/skeleton/Skeleton.h"

namespace marnavo {

// A skeleton in the world. It advances every frame, unless a subclass decides otherwise.
class WorldSkeleton : public Drawable {
public:
    explicit WorldSkeleton(SkeletonDataPtr data = {}) { skeleton.SetData(std::move(data)); }

    Skeleton skeleton;

    Rect bounds() const override { return skeleton.bounds(); }
    void Draw(DrawList& list, const Affine& toPixels) const override { skeleton.Draw(list, toPixels); }

protected:
    void OnFrame() override;
};

} // namespace marnavo
