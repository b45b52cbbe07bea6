#include "ui/localization/EnhancedCatalog.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        marnavo::EnhancedCatalog({reinterpret_cast<const char*>(data), size}).GetString("ok");
    } catch (const marnavo::CatalogError&) {
        // The one way in which a damaged file may fail.
    }
    return 0;
}
