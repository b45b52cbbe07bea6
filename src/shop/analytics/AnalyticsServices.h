#pragma once

#include "base/EnumNames.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <map>

namespace marnavo {

MARNAVO_ENUM(AnalyticsService, GameAnalytics, AppMetrica, Adjust, Smartlook, Tenjin, Kochava, Singular, Metrix);

// One call of a service's library, such as the "design" event "tut:welcome" of GameAnalytics.
struct AnalyticsCall {
    AnalyticsService service;
    std::string operation;
    std::string name;
    StringMap values;
};

// What a service's library tells of this installation: "installId" gives {"id"}, "attribution" the service's own
// fields.
MARNAVO_ENUM(AnalyticsQuestion, installId, attribution);

// The services' libraries. A build that links them implements this; while none exists, every call goes nowhere and
// each question has the answer of an installation that no campaign brought, at once.
class AnalyticsServices : public Object, public Singleton<AnalyticsServices> {
public:
    using Answer = std::function<void(const StringMap&)>;

    static void Send(const AnalyticsCall& call) {
        if (const auto services = instance())
            services->Receive(call);
    }
    // The answer comes at once, later or never.
    static void Ask(AnalyticsService service, AnalyticsQuestion question, Answer answer);

    // What a service says of an installation that it did not attribute.
    static StringMap Unattributed(AnalyticsService service, AnalyticsQuestion question);

private:
    virtual void Receive(const AnalyticsCall& call) = 0;
    virtual void Respond(AnalyticsService service, AnalyticsQuestion question, Answer answer) {
        answer(Unattributed(service, question));
    }
};

class RecordingAnalyticsServices final : public AnalyticsServices {
public:
    enum class Timing { atOnce, later, never };

    struct Reply {
        Timing timing = Timing::atOnce;
        Seconds delay = 1s;
        std::optional<StringMap> answer;
    };

    std::vector<AnalyticsCall> calls;
    // By service; a service that is not named answers at once as an unattributed installation.
    std::map<AnalyticsService, Reply> replies;
    int questions = 0;

private:
    void Receive(const AnalyticsCall& call) override { calls.push_back(call); }
    void Respond(AnalyticsService service, AnalyticsQuestion question, Answer answer) override;
};

} // namespace marnavo
