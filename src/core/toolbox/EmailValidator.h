#pragma once

#include <string_view>

namespace marnavo {

class EmailValidator {
public:
    // The domain may be an international one. Letter case does not matter.
    static bool IsValidEmail(std::string_view address);
};

} // namespace marnavo
