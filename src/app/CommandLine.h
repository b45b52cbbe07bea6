#pragma once

#include <optional>
#include <span>
#include <string>

namespace marnavo {

struct CommandLine {
    static const char* const usage;

    // The arguments after the program's name. Throws std::invalid_argument with a sentence for the user.
    static CommandLine Parse(std::span<const std::string> arguments);

    std::optional<std::string> configurationFile;
    // Empty for the usual one.
    std::string dataFolder;
    int width = 1280;
    int height = 720;
    bool help = false;
    bool version = false;
};

} // namespace marnavo
