/*
 * Sends the two coop requests, enrolling for an event and choosing a ship, and passes the server's
 * answers on through the static events OnCoopEnroll and OnShipChoose. Enrolment is answered
 * through a callback, while the ship choice is awaited in a coroutine. A failure that no handler
 * is meant to see ends as a warning in the log.
 */
#include "social/coop/CoopRequests.h"

#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/config/ApiNames.h"
#include "core/net/HttpStatus.h"
#include "core/net/ServerLink.h"

namespace marnavo {

void CoopEnrollController::SendCoopEnrollRequest() {
    Ulvlogger::Log(">>>>> Coop enroll request sent <<<<<");
    ServerLink::SendAPIRequest(nullptr, {.url = AppController::baseURL() + AppConfig::DEF_COOP_ENROLL},
                               CoopEnrollDataRequest_CallBack);
}

void CoopEnrollController::CoopEnrollDataRequest_CallBack(const NetworkResult& result) {
    if (!result.ok()) {
        Ulvlogger::LogWarning("Could not enroll coop event. Network response is: " + HttpStatus::Name(result.response));
        return;
    }
    Ulvlogger::Log(">>>>> Coop enroll request accepted <<<<<");
    OnCoopEnroll.Raise(result);
}

Task<> CoopShipChooseController::SendShipChooseRequest(std::string proposalId) {
    Ulvlogger::Log(">>>>> Ship Choose request sent <<<<<");
    const NetworkResult result = co_await ServerLink::SendAPIRequestAsync(
        {.url = AppController::baseURL() + AppConfig::DEF_COOP_CHOOSE,
         .content = Toolbox::ConvertDicToKeyValueString({{"proposalId", proposalId}}),
         .expectedRefusal = HttpStatus::Conflict});
    // A stale result leaves before its status is looked at, so it neither raises the event nor
    // logs a warning.
    if (result.stale())
        co_return;
    // Foreseen refusals are raised like a success, so a handler has to check the result itself.
    if (result.ok() || IsInForSeenErrors(result.response)) {
        OnShipChoose.Raise(result);
        co_return;
    }
    Ulvlogger::LogWarning("Choose coop ship response is unforeseen. Network response is: " +
                          HttpStatus::Name(result.response));
}

bool CoopShipChooseController::IsInForSeenErrors(int status) {
    return status == HttpStatus::Conflict || status == HttpStatus::NotAcceptable;
}

} // namespace marnavo
