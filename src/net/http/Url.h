#pragma once

#include <string>

namespace marnavo {

// The parts of an address that decide which cookies go with it.
struct Url {
    // Throws std::invalid_argument unless the text is an absolute address.
    static Url Parse(const std::string& text);

    std::string scheme;
    std::string host; // in lower case, without the port
    std::string path;
};

} // namespace marnavo
