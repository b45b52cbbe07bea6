#pragma once

#include <string_view>

namespace marnavo {

// `setting` is iterations$salt$digest of PBKDF2-HMAC-SHA256, the last two in hex. One that is not matches nothing.
bool MatchesModeratorPassword(std::string_view typed, std::string_view setting);

} // namespace marnavo
