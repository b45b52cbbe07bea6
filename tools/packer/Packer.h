#pragma once

#include <string>

namespace marnavo::packer {

// Makes the sample game out of content/: texts/assets-data.xml, a file in sandbox/ for each city, and
// texts/load-data.bin, which is the new city together with the rules and the enciphered bundle. Throws ContentError.
// `maps` is for a land of that many copies of the map across and up, which the benchmarks' large city stands on: the
// view's rectangle grows with it.
void Pack(const std::string& contentFolder, const std::string& assetsFolder, int maps = 1);

} // namespace marnavo::packer
