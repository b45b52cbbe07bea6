#pragma once

#include "base/OrderedMap.h"
#include "base/Ref.h"

namespace marnavo {

class KochavaManager;
class MetrixManager;
class SingularManager;
class TenjinManager;

// Empty until the analytics are initialised.
struct AttributionTrackers {
    Ref<SingularManager> singularManager;
    Ref<KochavaManager> kochavaManager;
    Ref<TenjinManager> tenjinManager;
    Ref<MetrixManager> metrixManager;
};

// Hands one event to the services that its name calls for, each in the form that it expects.
class EventFanOut {
public:
    EventFanOut(const AttributionTrackers& trackers, const std::string& eventName, const StringMap& parameters)
        : trackers(trackers), eventName(eventName), parameters(parameters) {}

    // False when no service takes events of that name. Throws at a missing parameter or tracker; what was sent
    // before stays sent.
    bool Send() const;

private:
    bool SendProgress() const;
    bool SendAdvertising() const;
    bool SendShopping() const;
    bool SendServerSelection() const;
    void SendLevelUp() const;
    void SendVideoAds() const;
    void SendSeasonPass() const;
    void ReportWithMap() const;
    const std::string& Parameter(std::string_view key) const;

    const AttributionTrackers& trackers;
    const std::string& eventName;
    const StringMap& parameters;
};

} // namespace marnavo
