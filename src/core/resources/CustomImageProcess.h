#pragma once

#include "engine/render/Bitmap.h"

namespace marnavo {

// Filters for whole pictures. Each gives a new one of the same size.
class CustomImageProcess {
public:
    // Opaque, as is the negative. Sepia keeps the alpha.
    static Bitmap SetGrayscale(Bitmap picture);
    static Bitmap SetSepia(Bitmap picture);
    static Bitmap SetNegative(Bitmap picture);
    // Square blocks from the bottom left corner, each in the colour of its middle.
    static Bitmap SetPixelate(const Bitmap& picture, int size);
};

} // namespace marnavo
