/*
 * Advances a skeleton with the frame time and draws it at a fixed scale, or fitted to the
 * rectangle once bounds have been captured.
 */
#include "engine/widgets/SkeletonImage.h"

#include "engine/scene/World.h"

namespace marnavo {

void SkeletonImage::OnFrame() {
    skeleton.Advance(DeltaTime());
}

void SkeletonImage::Draw(const Paint& paint) const {
    Affine placing = Affine::Scaling(100, 100);
    if (!fittedBounds.empty()) {
        // The smaller ratio keeps the whole pose inside: bounds of 4 x 4 in a rectangle of 200 x
        // 100 give 25, not 50.
        const float scale = std::min(paint.rect.width / fittedBounds.width, paint.rect.height / fittedBounds.height);
        placing = Affine::Placing(paint.rect.center() - fittedBounds.center() * scale, 0, {scale, scale});
    }
    skeleton.Draw(paint.list, paint.toPixels * placing, paint.color);
}

} // namespace marnavo
