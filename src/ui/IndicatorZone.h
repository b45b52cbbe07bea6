#pragma once

#include "engine/scene/Node.h"

namespace marnavo {

// Marks an indicator of the HUD as the place to which one kind of item flies.
//
//     indicator.Add<IndicatorZone>(IndicatorZone::Kind::gem, icon);
class IndicatorZone : public Component {
public:
    enum class Kind { gem, money, xp, rank, population, storage, inbox };

    // Items land on `icon`.
    IndicatorZone(Kind kind, Node& icon);

    // Also finds an indicator that is hidden.
    static Ref<IndicatorZone> Of(Kind kind);

    const Ref<Node> icon;
};

} // namespace marnavo
