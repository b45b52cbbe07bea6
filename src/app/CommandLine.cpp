/*
 * Turns the program's arguments into a CommandLine, or throws std::invalid_argument with text that
 * main prints before it returns the bad-usage status. Parse walks the arguments once from left to
 * right, and an option that takes a value also consumes the argument after it. Help and version
 * are only recorded as flags, so a mistake later on the line still fails the whole parse.
 */
#include "app/CommandLine.h"

#include "base/Format.h"
#include "base/Strings.h"

namespace marnavo {
namespace {

constexpr int shortestSide = 240;
constexpr int longestSide = 8192;

std::pair<int, int> ParseSize(const std::string& text) {
    // For "1280" front and back are the same element and both pass the range check, so only the
    // count of parts rejects it. A side that isn't a number becomes 0, which is below the shortest
    // side.
    const auto sides = Split(text, "x");
    const int width = ParseInt(sides.front()).value_or(0);
    const int height = ParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < shortestSide || std::max(width, height) > longestSide)
        throw std::invalid_argument(Format("'{0}' is not a size such as 1280x720, with sides from {1} to {2}", text,
                                           shortestSide, longestSide));
    return {width, height};
}

} // namespace

const char* const CommandLine::usage = R"(Usage: marnavo [OPTION]...
Build a city, farm and trade. The game needs its server; scripts/play starts a local one with it.

  --config FILE  read the configuration (servers, market, links) from FILE instead of the built-in one
  --data DIR     keep the account, settings and logs in DIR instead of ~/.local/share/marnavo
  --size WxH     the window's size at the start (default 1280x720, smaller where the screen is)
  --help         show this text
  --version      show the version
)";

CommandLine CommandLine::Parse(std::span<const std::string> arguments) {
    CommandLine line;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& option = *next++;
        // Captures the iterator by reference, so taking a value also moves the loop past it.
        // Whatever follows is taken, even another option's name; an empty argument counts as
        // missing.
        const auto value = [&] {
            if (next == arguments.end() || next->empty())
                throw std::invalid_argument(option + " needs a value");
            return *next++;
        };
        if (option == "--config")
            line.configurationFile = value();
        else if (option == "--data")
            line.dataFolder = value();
        else if (option == "--size")
            std::tie(line.width, line.height) = ParseSize(value());
        else if (option == "--help" || option == "-h")
            line.help = true;
        else if (option == "--version")
            line.version = true;
        else
            throw std::invalid_argument("there is no option '" + option + "'");
    }
    return line;
}

} // namespace marnavo
