// Opens the city's ground with its tile grid over it, to edit the grid tile by tile and save it as the game reads it.

#include "base/Strings.h"
#include "engine/Engine.h"
#include "engine/input/SdlInput.h"
#include "engine/scene/World.h"
#include "map/MapLayers.h"
#include "platform/desktop/DesktopPlatform.h"
#include "tools/tiles/TileEditor.h"

#include <iostream>

namespace marnavo {
namespace {

// Differs from EXIT_FAILURE, so a caller can tell wrong arguments from a failed run.
constexpr int exitBadUsage = 2;
constexpr char usage[] = R"(Usage: marnavo-tiles [--data DIR] [--size WxH]
Shows the city's ground with its tile grid over it, tinted by kind: pale for free ground, orange for busy, red for
locked, cyan for the bridge's tiles and violet for those behind the mountain. Enter writes the grid to
DIR/Resources/Texts/tiles-data.xml, in the form of the game's asset "tiles-data", and the editor opens that grid
again the next time; without it, the game's own.

  --data DIR   the game's data folder (default ~/.local/share/marnavo)
  --size WxH   the window's size (default 1280x720)
)";

struct Options {
    std::string dataFolder;
    Vec2 size{1280, 720};
};

// Reads pairs of option and value; a later pair overrides an earlier one of the same name.
Options Parse(std::span<char*> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string option = *next++;
        if (option == "--help" || option == "-h")
            throw std::invalid_argument("");
        // Checked before the option's name is, so a stray last word gets this message too, which
        // is why it speaks of both cases.
        if (next == arguments.end())
            throw std::invalid_argument("'" + option + "' needs a value, or is no option");
        const std::string value = *next++;
        if (option == "--data") {
            options.dataFolder = value;
        } else if (option == "--size") {
            const auto sides = Split(value, "x");
            // A side that is no number becomes 0 and so fails the range check below.
            const int width = ParseInt(sides.front()).value_or(0);
            const int height = ParseInt(sides.back()).value_or(0);
            // Each side must lie between 240 and 8192. The count is checked as well, since "1280"
            // alone would be both front and back and pass as 1280 x 1280.
            if (sides.size() != 2 || width < 240 || height < 240 || width > 8192 || height > 8192)
                throw std::invalid_argument("'" + value + "' is no size such as 1280x720");
            options.size = {static_cast<float>(width), static_cast<float>(height)};
        } else {
            throw std::invalid_argument("there is no option '" + option + "'");
        }
    }
    return options;
}

void Run(const Options& options) {
    // Made before the engine and, as locals go in reverse order, destroyed after it.
    const DesktopPlatform platform(options.dataFolder);
    Engine engine({.title = "Marnavo tiles", .size = options.size});
    // Comes before the scene is loaded, as the scene puts its marker on one of these layers.
    MapLayers::Define();
    // The editor takes its letters from typed text rather than from single keys, so text entry
    // stays on throughout.
    SetTextEntryActive(true);
    engine.world().DefineScene("tiles", BuildTileEditor);
    engine.world().LoadScene("tiles");
    engine.Run();
}

} // namespace
} // namespace marnavo

int main(int argc, char** argv) {
    using namespace marnavo;
    Options options;
    // Parsing has a try of its own, so that only wrong arguments bring up the usage; the same kind
    // of exception from Run is reported as a failed run.
    try {
        options = Parse(std::span(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        // Help that was asked for goes to standard output and counts as success, while a mistake
        // puts the usage on standard error and gives status 2.
        const bool asked = !*error.what();
        if (!asked)
            std::cerr << "marnavo-tiles: " << error.what() << '\n';
        (asked ? std::cout : std::cerr) << usage << '\n' << TileEditor::help << '\n';
        return asked ? EXIT_SUCCESS : exitBadUsage;
    }
    try {
        Run(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "marnavo-tiles: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
