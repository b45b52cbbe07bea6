#pragma once

#include <memory>
#include <string_view>

struct pcre2_real_code_8;

namespace marnavo {

// A regular expression over UTF-8 text. Options go in the expression: "(?i)" ignores case.
class Pattern {
public:
    // Throws std::invalid_argument when the expression is malformed.
    explicit Pattern(std::string_view expression);

    // Whether it is found anywhere in the text.
    bool IsMatch(std::string_view text) const;

private:
    std::shared_ptr<pcre2_real_code_8> code;
};

} // namespace marnavo
