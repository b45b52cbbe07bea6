/*
 * Builds the HUD's counters from skin parts: a row at the canvas's top end, and the pill, number
 * and icon that an Indicator later fills in.
 */
#include "hud/indicators/CounterLayout.h"

#include "ui/skin/Skin.h"

namespace marnavo {

using namespace skin;

skin::Box CountersRow(Node& canvas, std::string name) {
    constexpr float margin = 24;
    return Row(canvas, std::move(name), {.gap = 24}).At(Anchor::topEnd, {-margin, -margin - 18});
}

// At a width of 300 the pill covers 40 to 300 and the icon 0 to 96, so they overlap by 56; the
// number starts where the icon ends.
void CounterFace(Indicator& indicator, const std::string& sprite, float width) {
    Node& counter = MakeArea(indicator.node()).Size(width, counterHeight);
    Back(Area(counter, "pill").Size(width - 40, 68).At(Anchor::end), Surface::pill);
    indicator.indicatorText = Number(counter, "value").Size(width - 140, 60).At(Anchor::start, {counterHeight, 0});
    Node& place = Area(counter, "iconPlace").Size(counterHeight, counterHeight).At(Anchor::start);
    indicator.iconImage = Icon(place, "icon", sprite, counterHeight);
}

} // namespace marnavo
