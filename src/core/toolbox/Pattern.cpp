/*
 * Compiles an expression once through PCRE2 and searches texts with it. Copies of a pattern share
 * the compiled code, which is freed with the last of them.
 */
#include "core/toolbox/Pattern.h"

// Must precede the include: it makes the unsuffixed names stand for the 8-bit library, whose code
// type the header declares.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <stdexcept>
#include <string>

namespace marnavo {

Pattern::Pattern(std::string_view expression) {
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    // UTF reads the bytes as UTF-8, and UCP makes classes such as \w follow Unicode.
    code.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(expression.data()), expression.size(), PCRE2_UTF | PCRE2_UCP,
                             &error, &errorOffset, nullptr),
               pcre2_code_free);
    if (!code)
        throw std::invalid_argument("Malformed pattern: " + std::string(expression));
}

bool Pattern::IsMatch(std::string_view text) const {
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(pcre2_match_data_create(1, nullptr),
                                                                                    pcre2_match_data_free);
    const auto subject = reinterpret_cast<PCRE2_SPTR>(text.data());
    // Zero also means a match, one with more groups than the match data holds. Negative results
    // cover both no match and errors such as invalid UTF-8.
    return pcre2_match(code.get(), subject, text.size(), 0, 0, match.get(), nullptr) >= 0;
}

} // namespace marnavo
