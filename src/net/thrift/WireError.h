#pragma once

#include <stdexcept>
#include <string>

namespace marnavo {

// The one failure of reading or writing a wire record.
class WireError : public std::runtime_error {
public:
    // ambiguous: a record read exactly has a field twice, or one of another type than its own.
    enum class Kind { invalidData, endOfInput, depthLimit, ambiguous };

    WireError(Kind kind, const std::string& message) : std::runtime_error(message), kind(kind) {}

    Kind kind;
};

} // namespace marnavo
