#pragma once

namespace marnavo {

class PersianTable {
public:
    // The isolated presentation form of a letter; any other character comes back as it is.
    // The final, initial and medial forms follow the isolated one, in that order.
    static char16_t Convert(char16_t ch);
};

} // namespace marnavo
