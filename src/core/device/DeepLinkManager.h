#pragma once

#include <functional>
#include <string>

namespace marnavo {

// Hands each link that opens or wakes the game to the handlers whose pattern it contains. They outlive restarts.
class DeepLinkManager {
public:
    using Handler = std::function<void(const std::string& url)>;

    // Once in a process: dispatches the link that the game was opened with, and listens for more.
    static void Init();
    // The pattern is a regular expression.
    static void RegisterDeepLinkHandler(std::string patternMatch, Handler handler, bool callRightNowIfMatch = false);
    // Removes every handler with that very pattern.
    static void UnregisterDeepLinkHandler(const std::string& patternMatch);
};

} // namespace marnavo
