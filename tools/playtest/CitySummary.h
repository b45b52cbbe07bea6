#pragma once

#include <string>
#include <vector>

namespace marnavo {

// One feature's share of the summary: a line for each thing that it keeps on the server, which says what it is about.
using CitySummaryPart = void (*)(std::vector<std::string>& lines);

// All that the client believes about the player and the city and that the server should remember, as sorted lines,
// from the part of each feature. Ids and times are left out: a load renumbers the ones, and the others differ by the
// client's pulse.
std::vector<std::string> SummariseCity();

} // namespace marnavo
