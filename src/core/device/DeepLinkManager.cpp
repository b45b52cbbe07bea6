#include "core/device/DeepLinkManager.h"

#include "base/ProcessState.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/toolbox/Pattern.h"
#include "platform/Platform.h"
#include "platform/SystemShell.h"

namespace marnavo {
namespace {

struct DeepLinks : Object {
    struct Route {
        std::string pattern;
        DeepLinkManager::Handler handler;
    };

    void DeepLinkActivated(const std::string& url) {
        Ulvlogger::Log("DeepLinkManager.DeepLinkActivated: " + url);
        try {
            // A copy, because a handler may register or unregister.
            for (const Route& route : std::vector(handlers))
                if (Pattern(route.pattern).IsMatch(url))
                    route.handler(url);
        } catch (const std::exception& error) {
            Ulvlogger::LogWarningFormat("DeepLinkManager.DeepLinkActivated failed: {0}", Describe(error));
        }
    }

    std::vector<Route> handlers;
    bool alreadyInitialized = false;
};

} // namespace

void DeepLinkManager::Init() {
    DeepLinks& links = ProcessState<DeepLinks>();
    if (std::exchange(links.alreadyInitialized, true)) {
        Ulvlogger::Log("DeepLinkManager.Init(): Already initialized.");
        return;
    }
    Ulvlogger::Log("DeepLinkManager.Init(): Initializing DeepLinkManager...");
    SystemShell& shell = Platform::instance().shell();
    if (!Trim(shell.launchUrl).empty())
        links.DeepLinkActivated(shell.launchUrl);
    shell.OnLinkActivated.AddIfAbsent(&links, &DeepLinks::DeepLinkActivated);
}

void DeepLinkManager::RegisterDeepLinkHandler(std::string patternMatch, Handler handler, bool callRightNowIfMatch) {
    ProcessState<DeepLinks>().handlers.push_back({patternMatch, handler});
    const std::string& launchUrl = Platform::instance().shell().launchUrl;
    if (callRightNowIfMatch && Pattern(patternMatch).IsMatch(launchUrl))
        handler(launchUrl);
}

void DeepLinkManager::UnregisterDeepLinkHandler(const std::string& patternMatch) {
    std::erase_if(ProcessState<DeepLinks>().handlers, [&](const auto& route) { return route.pattern == patternMatch; });
}

} // namespace marnavo
