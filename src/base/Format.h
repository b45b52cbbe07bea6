#pragma once

#include "base/Any.h"

#include <array>
#include <span>

namespace marnavo {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fills "{0}", "{1:n0}" or "{2,-8}" with the arguments; "{{" and "}}" are braces. Throws FormatError when a
// placeholder is malformed or has no argument. The decimal separator is always "." and the group separator ",".
std::string FormatList(std::string_view pattern, std::span<const Any> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    const std::array<Any, sizeof...(Args)> values{Any(arguments)...};
    return FormatList(pattern, values);
}

inline std::string ToString(const Any& value) {
    return value.ToString();
}

// A number by a standard format ("n0", "F2", "D3", "x2") or a picture ("#,0", "0.#", "00", "0.0K").
std::string FormatValue(const Any& value, std::string_view format);

// 7 significant digits for a float and 15 for a double, without trailing zeros.
std::string FormatReal(float number);
std::string FormatReal(double number);

// "00:00:01.2500000", "1.02:03:04"
std::string FormatSpan(Seconds span);

} // namespace marnavo
