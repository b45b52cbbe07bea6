#pragma once

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace marnavo {

// Marks a scope that calls the graphics driver. Drivers keep some memory for good and are unloaded before the leak
// checker runs, which then reports it from a module that no suppression can name.
struct [[maybe_unused]] DriverCall {
#if __has_feature(address_sanitizer)
    __lsan::ScopedDisabler leaksIgnored;
#endif
};

} // namespace marnavo
