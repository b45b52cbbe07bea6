#pragma once

#include <stdexcept>

namespace marnavo {

// Any failure of compiling or evaluating the rules script.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The script nests, recurses or runs without end.
class ScriptLimitError : public ScriptError {
public:
    using ScriptError::ScriptError;
};

} // namespace marnavo
