#pragma once

#include <string>

namespace marnavo::packer {

// Makes the sample game out of content/: texts/assets-data.xml, a file in sandbox/ for each city, and
// texts/load-data.bin, which is the new city together with the rules and the enciphered bundle. Throws ContentError.
void Pack(const std::string& contentFolder, const std::string& assetsFolder);

} // namespace marnavo::packer
