#include "core/device/NativeFunctions.h"

#include "base/Ulvlogger.h"
#include "platform/Platform.h"
#include "platform/SystemShell.h"

namespace marnavo {
namespace {

void WarnUnless(bool done, std::string_view operation) {
    if (!done)
        Ulvlogger::LogWarningFormat("NativeFunctions/{0}: unavailable on this device", operation);
}

} // namespace

void NativeFunctions::RunIntent(const std::string& action, const std::string& data) {
    WarnUnless(Platform::instance().shell().RunIntent(action, data), "RunIntent");
}

void NativeFunctions::Share(const std::string& text, const std::string& subject, const std::string& imageUrl,
                            const std::string& type) {
    WarnUnless(Platform::instance().shell().Share({text, subject, imageUrl, type}), "Share");
}

void NativeFunctions::Toast(const std::string& text) {
    WarnUnless(Platform::instance().shell().Toast(text), "Toast");
}

} // namespace marnavo
