/*
 * Runs the packer from the command line and turns the outcome into an exit code: 0 for success, 1
 * for a failure, whose message goes to stderr, and 2 for wrong usage.
 */
#include "tools/packer/Packer.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool isLarge = arguments.size() == 4 && arguments[0] == "--maps";
    const int maps = isLarge ? std::atoi(arguments[1].c_str()) : 1;
    // atoi gives 0 for a word that is no number, so "--maps x" ends here too.
    if ((arguments.size() != 2 && !isLarge) || maps < 1) {
        std::fputs("usage: marnavo-packer [--maps N] CONTENT_FOLDER ASSETS_FOLDER\n"
                   "  --maps N  for a land of N x N copies of the map, as the benchmarks' large city has\n",
                   stderr);
        return 2;
    }
    try {
        marnavo::packer::Pack(arguments[arguments.size() - 2], arguments.back(), maps);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
