#pragma once

#include <cmath>
#include <concepts>
#include <iterator>
#include <limits>
#include <type_traits>

namespace marnavo {

// Counts and prices wrap on overflow, as they do on the server. Plain signed arithmetic would be undefined.
template <std::signed_integral T>
constexpr T WrappingAdd(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<std::make_unsigned_t<T>>(a) + static_cast<std::make_unsigned_t<T>>(b));
}

template <std::signed_integral T>
constexpr T WrappingSubtract(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<std::make_unsigned_t<T>>(a) - static_cast<std::make_unsigned_t<T>>(b));
}

template <std::signed_integral T>
constexpr T WrappingMultiply(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<std::make_unsigned_t<T>>(a) * static_cast<std::make_unsigned_t<T>>(b));
}

// Of a range of counts, wrapping as each addition does.
template <class Range>
constexpr int WrappingSum(Range&& counts) {
    int total = 0;
    for (const int count : counts)
        total = WrappingAdd(total, count);
    return total;
}

// Towards zero. Unlike a cast it is defined for every value: those out of range give the nearest limit, NaN gives 0.
template <std::integral T = int>
constexpr T Truncate(double value) {
    using Limits = std::numeric_limits<T>;
    if (value != value)
        return 0;
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return static_cast<T>(value);
}

// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return Truncate(std::nearbyint(value));
}

inline int FloorToInt(double value) {
    return Truncate(std::floor(value));
}

inline int CeilToInt(double value) {
    return Truncate(std::ceil(value));
}

// A container's size as the int that the game counts in.
template <class Container>
constexpr int CountOf(const Container& container) {
    return static_cast<int>(std::size(container));
}

} // namespace marnavo
