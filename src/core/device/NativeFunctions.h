#pragma once

#include <string>

namespace marnavo {

// Hands things to the device's other applications. What a device cannot do is logged and left undone.
class NativeFunctions {
public:
    static void RunIntent(const std::string& action, const std::string& data);
    static void Share(const std::string& text, const std::string& subject, const std::string& imageUrl,
                      const std::string& type);
    static void Toast(const std::string& text);
};

} // namespace marnavo
