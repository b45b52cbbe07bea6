#pragma once

namespace marnavo {

// The Unicode general categories that shaping tells apart.
enum class CharCategory { other, punctuation, number, symbol, lowerCase, upperCase, surrogate };

CharCategory CategoryOf(char16_t ch);
char16_t ToLowerCase(char16_t ch);

} // namespace marnavo
