#pragma once

#include "base/EnumNames.h"

namespace marnavo {

// `step` stays at the start until the end.
MARNAVO_ENUM(Ease, linear, inSine, outSine, inOutSine, inQuad, outQuad, inOutQuad, inCubic, outCubic, inOutCubic,
             inQuart, outQuart, inOutQuart, inExpo, outExpo, inOutExpo, inBack, outBack, inOutBack, step);

// How far along the curve is at progress `t`: exactly 0 at 0 and below, exactly 1 at 1 and above.
float Eased(Ease ease, float t);

} // namespace marnavo
