/*
 * Answers questions about this installation, either through the libraries that a build provides or
 * with the fixed reply of an installation that no campaign brought. Ask picks between the two, and
 * the recording implementation falls back on the same fixed replies, so callers see the same
 * fields either way.
 */
#include "shop/analytics/AnalyticsServices.h"

#include "base/Format.h"
#include "platform/Platform.h"

namespace marnavo {

void AnalyticsServices::Ask(AnalyticsService service, AnalyticsQuestion question, Answer answer) {
    // With no services the answer runs inside this call, before Ask returns, so a caller must be
    // ready for it by then.
    if (const auto services = instance())
        services->Respond(service, question, std::move(answer));
    else
        answer(Unattributed(service, question));
}

StringMap AnalyticsServices::Unattributed(AnalyticsService service, AnalyticsQuestion question) {
    if (question == AnalyticsQuestion::installId) {
        // The service's name in front keeps the ids of two services apart, though both use the
        // same first 16 characters of the device id.
        const std::string& device = Platform::instance().device().id;
        return {
            {"id", Format("{0}-{1}", EnumName(service), device.substr(0, std::min<std::size_t>(device.size(), 16)))}};
    }
    switch (service) {
    case AnalyticsService::Kochava: return {{"Attributed", "False"}};
    case AnalyticsService::Metrix:
        return {{"acquisitionAd", ""},       {"acquisitionAdSet", ""},
                {"acquisitionCampaign", ""}, {"acquisitionSource", "organic"},
                {"acquisitionSubId", ""},    {"attributionStatus", "NOT_ATTRIBUTED_YET"}};
    case AnalyticsService::Tenjin: return {{"ad_network", "organic"}};
    // The other services have no attribution fields, so readers must cope with an empty map.
    default: return {};
    }
}

void RecordingAnalyticsServices::Respond(AnalyticsService service, AnalyticsQuestion question, Answer answer) {
    ++questions;
    const auto found = replies.find(service);
    const Reply reply = found == replies.end() ? Reply{} : found->second;
    // A prepared answer replaces the attribution only; an install id is still made from the
    // device.
    const StringMap told =
        question == AnalyticsQuestion::attribution && reply.answer ? *reply.answer : Unattributed(service, question);
    switch (reply.timing) {
    case Timing::atOnce: answer(told); break;
    // Captures copies, since the locals are gone when the delay ends.
    case Timing::later: After(reply.delay, [answer, told] { answer(told); }); break;
    case Timing::never: break;
    }
}

} // namespace marnavo
