#pragma once

#include "base/Any.h"
#include "hud/indicators/Indicator.h"
#include "ui/skin/Widget.h"

namespace marnavo {

constexpr float counterHeight = 96;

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
