#pragma once

#include "base/Any.h"
#include "hud/indicators/Indicator.h"
#include "ui/skin/Widget.h"

namespace marnavo {

constexpr float counterHeight = 96;
// The widths of the HUD's coins and gems, which a screen's own counters take too.
constexpr float moneyCounterWidth = 310;
constexpr float gemCounterWidth = 270;

// The row of counters at the top end of the canvas, where the HUD has its own. A screen under which the HUD's row stays
// in view puts its own coins and gems in a row of its own here, the last two in the HUD's places, so that one row of
// counters shows while the HUD's hide.
skin::Box CountersRow(Node& canvas, std::string name);

// Draws an indicator's node as a dark pill with a number, and an icon over its start.
void CounterFace(Indicator& indicator, const std::string& sprite, float width);

// A new counter, on a node that is named after its class.
template <std::derived_from<Indicator> T>
skin::Widget<T> AddCounter(Node& parent, const std::string& sprite, float width = 300) {
    Node& node = parent.AddChild(TypeName(typeid(T)));
    T& indicator = node.Add<T>();
    CounterFace(indicator, sprite, width);
    return {node, indicator};
}

} // namespace marnavo
