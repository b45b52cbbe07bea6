/*
 * Feeds arbitrary bytes as text to the Persian shapers, and aborts, so that the fuzzer reports the
 * input, when shaping with the default options changes the number of line feeds.
 */
#include "ui/shaping/PersianFixer.h"
#include "ui/shaping/TableShaper.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

using namespace marnavo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string shaped = PersianFixer::Fix(text);
    if (std::ranges::count(shaped, '\n') != std::ranges::count(text, '\n'))
        std::abort();

    PersianFixer::Fix(text, true, size % 2 == 0, false);
    PersianFixer::Fix(text, false);
    TableShaper::PersianFixer(text);
    return 0;
}
