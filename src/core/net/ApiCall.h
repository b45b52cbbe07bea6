#pragma once

#include <optional>
#include <string>

namespace marnavo {

enum class RequestType { POST, GET };

// What to ask the server: {.url = AppController::baseURL() + AppConfig::DEF_LIKE_URL, .content = form}
struct ApiCall {
    std::string url;
    // A form, JSON or a wire record. All are labelled as a form.
    std::string content;
    // When the last try has failed, the game manager may open its reload popup.
    bool reloadOnServerFailure = true;
    // Without one, the configured number of tries.
    std::optional<int> maximumTryCount;
    RequestType type = RequestType::POST;
    // A refusal that is one of the answers, such as 404 for a player without a tribe, is logged as no fault.
    std::optional<int> expectedRefusal;
};

} // namespace marnavo
