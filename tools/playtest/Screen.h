#pragma once

#include "engine/scene/Node.h"

#include <optional>

// What a player can see and touch just now.
namespace marnavo::screen {

// A name, or names from the outside in with any nodes between them: "simpleConfirm_Popup/accept". A name may end in
// "#2" for its third match. The foremost visible node comes first.
std::vector<Ref<Node>> Find(std::string_view path);

// For each visible node whose own text reads just this, but for what was typed into a field, the nearest node at or
// above it that takes touches: a row found by the name that it shows. The ones that can be touched come first.
std::vector<Ref<Node>> FindText(std::string_view text);

// A pixel at which a touch reaches the node.
std::optional<Vec2> TouchPoint(Node& node);

// The texts at and below the node, as they read before shaping.
std::vector<std::string> Texts(const Node& node);

// A line for each visible node that can be touched or shows a text.
std::string Describe();

} // namespace marnavo::screen
