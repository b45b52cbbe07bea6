#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace marnavo {

// Which of a message's plural forms a count takes: the C expression of a catalog's "Plural-Forms" header, such as
// "n%10==1 && n%100!=11 ? 0 : 1", over the one variable n.
class PluralRule {
public:
    // Forms that English has: one for 1 and another for every other count.
    PluralRule();
    // The header's whole line, "nplurals=2; plural=(n != 1);". A catalog comes from the server, so a rule that can't
    // be read throws std::invalid_argument rather than choosing at random.
    static PluralRule Parse(std::string_view header);

    int count() const { return forms; }
    // Always below count(): a rule that gives more is cut to the last form.
    int FormOf(std::uint64_t n) const;

    struct Expression;

private:
    int forms = 2;
    std::shared_ptr<const Expression> rule;
};

} // namespace marnavo
