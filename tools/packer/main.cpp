#include "tools/packer/Packer.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: marnavo-packer CONTENT_FOLDER ASSETS_FOLDER\n", stderr);
        return 2;
    }
    try {
        marnavo::packer::Pack(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
