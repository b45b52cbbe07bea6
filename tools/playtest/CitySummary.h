#pragma once

#include <string>
#include <vector>

namespace marnavo {

// All that the client believes about the player and the city and that the server should remember, as sorted lines.
// Ids and times are left out: a load renumbers the ones, and the others differ by the client's pulse.
std::vector<std::string> SummariseCity();

} // namespace marnavo
