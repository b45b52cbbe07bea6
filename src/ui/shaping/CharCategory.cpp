/*
 * Sorts UTF-16 units into the few categories that shaping needs, by asking utf8proc.
 */
#include "ui/shaping/CharCategory.h"

#include <utf8proc.h>

namespace marnavo {

CharCategory CategoryOf(char16_t ch) {
    // The first letter names the whole group: "Po" and "Ps" are both punctuation.
    switch (utf8proc_category_string(ch)[0]) {
    case 'P': return CharCategory::punctuation;
    case 'N': return CharCategory::number;
    case 'S': return CharCategory::symbol;
    default: break;
    }
    switch (utf8proc_category(ch)) {
    case UTF8PROC_CATEGORY_LL: return CharCategory::lowerCase;
    case UTF8PROC_CATEGORY_LU: return CharCategory::upperCase;
    // One half of a character above U+FFFF.
    case UTF8PROC_CATEGORY_CS: return CharCategory::surrogate;
    default: return CharCategory::other;
    }
}

char16_t ToLowerCase(char16_t ch) {
    return static_cast<char16_t>(utf8proc_tolower(ch));
}

} // namespace marnavo
