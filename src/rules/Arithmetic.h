#pragma once

#include <string_view>

namespace marnavo {

// The value of a text of numbers, arithmetic operators and parentheses. Throws ScriptError for any other text.
double EvaluateArithmetic(std::string_view text);

} // namespace marnavo
