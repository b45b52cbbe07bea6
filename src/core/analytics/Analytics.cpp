#include "core/analytics/Analytics.h"

namespace marnavo {
namespace {

// Set once, before main, by the library that serves.
Analytics& (*serving)() = nullptr;

template <class Report>
void ToService(Report report) {
    if (serving)
        report(serving());
}

} // namespace

void Analytics::Serve(Analytics& (*service)()) {
    serving = service;
}

void Analytics::Initialize() {
    ToService([](Analytics& service) { service.OnInitialize(); });
}

void Analytics::LogEvent(const std::string& eventName, const StringMap& parameters) {
    ToService([&](Analytics& service) { service.OnEvent(eventName, parameters); });
}

void Analytics::LogResourceFlow(const std::string& resourceName, int change, const std::string& reason,
                                const std::string& reasonId) {
    ToService([&](Analytics& service) { service.OnResourceFlow(resourceName, change, reason, reasonId); });
}

void Analytics::LogAppLoadingState(LoadingStates loadingState) {
    ToService([&](Analytics& service) { service.OnAppLoadingState(loadingState); });
}

void Analytics::StartAttribution() {
    ToService([](Analytics& service) { service.OnStartAttribution(); });
}

} // namespace marnavo
