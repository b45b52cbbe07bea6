#pragma once

#include <stdexcept>
#include <string>

namespace marnavo {

// The one failure of reading or writing a wire record.
class WireError : public std::runtime_error {
public:
    enum class Kind { invalidData, endOfInput, depthLimit };

    WireError(Kind kind, const std::string& message) : std::runtime_error(message), kind(kind) {}

    Kind kind;
};

} // namespace marnavo
