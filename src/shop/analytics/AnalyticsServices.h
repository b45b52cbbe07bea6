#pragma once

#include "base/EnumNames.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

namespace marnavo {

MARNAVO_ENUM(AnalyticsService, GameAnalytics, AppMetrica, Adjust, Smartlook, Tenjin, Kochava, Singular, Metrix);

// One call of a service's library, such as the "design" event "tut:welcome" of GameAnalytics.
struct AnalyticsCall {
    AnalyticsService service;
    std::string operation;
    std::string name;
    StringMap values;
};

// What a build that links the services' libraries implements. While none exists, every call goes nowhere.
class AnalyticsServices : public Object, public Singleton<AnalyticsServices> {
public:
    static void Send(const AnalyticsCall& call) {
        if (const auto services = instance())
            services->Receive(call);
    }

private:
    virtual void Receive(const AnalyticsCall& call) = 0;
};

class RecordingAnalyticsServices final : public AnalyticsServices {
public:
    std::vector<AnalyticsCall> calls;

private:
    void Receive(const AnalyticsCall& call) override { calls.push_back(call); }
};

} // namespace marnavo
