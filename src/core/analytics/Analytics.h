#pragma once

#include "base/EnumNames.h"
#include "base/OrderedMap.h"
#include "core/LoadingStates.h"

namespace marnavo {

// What the game tells the analytics services, open to every folder. The analytics controller serves it and lets no
// failure out; until one serves, a report goes nowhere.
class Analytics {
public:
    static void Initialize();
    static void LogEvent(const std::string& eventName, const StringMap& parameters = {});
    // A change of "Gem" or "Money". The reason is a Player::ResourceUpdateEvent.
    template <NamedEnum Reason>
    static void LogResourceEvent(const std::string& resourceName, int change, Reason reasonEvent,
                                 const std::string& reasonId) {
        LogResourceFlow(resourceName, change, EnumName(reasonEvent), reasonId);
    }
    static void LogAppLoadingState(LoadingStates loadingState);
    static void StartAttribution();

    // Names the one that serves, made on first use. The controller does so before the game starts.
    static void Serve(Analytics& (*service)());

protected:
    ~Analytics() = default;

    virtual void OnInitialize() = 0;
    virtual void OnEvent(const std::string& eventName, const StringMap& parameters) = 0;
    virtual void OnResourceFlow(const std::string& resourceName, int change, const std::string& reason,
                                const std::string& reasonId) = 0;
    virtual void OnAppLoadingState(LoadingStates loadingState) = 0;
    virtual void OnStartAttribution() = 0;

private:
    static void LogResourceFlow(const std::string& resourceName, int change, const std::string& reason,
                                const std::string& reasonId);
};

} // namespace marnavo
