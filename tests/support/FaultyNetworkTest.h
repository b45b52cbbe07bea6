#pragma once

#include "core/AppController.h"
#include "support/PlaytestFixture.h"

namespace marnavo {

// A playtest in which requests go wrong.
class FaultyNetworkTest : public PlaytestFixture {
protected:
    static inline const HttpResponse noServer{.outcome = HttpResponse::Outcome::connectionFailed};
    static inline const HttpResponse timeout{.outcome = HttpResponse::Outcome::timedOut};
    static inline const HttpResponse garbled{
        .code = 200, .headers = {{"Set-Cookie", "x=1; Path=/"}}, .body = "\xFF\xFF"};

    // Every request whose path begins so gets that answer, until Mend.
    void Break(const std::string& path, const HttpResponse& answer) {
        for (const char* complaint : {"HttpRequest", "Request failed", "ServerErrorCode", "ServerSelector",
                                      "NetworkRequestException", "UserManager: Failure", "Session Id is empty"})
            AllowError(complaint);
        network().intercept = [=](const HttpRequest& request) {
            return SandboxTransport::PathOf(request).starts_with(path) ? std::optional(answer) : std::nullopt;
        };
    }

    void Mend() { network().intercept = {}; }

    // Waits for the popup, presses its first button, and plays until the game has loaded again.
    void Retry(const std::string& text, const std::string& popup = "noInternetConnection_Popup") {
        WaitUntil(popup, [&] { return Shows(popup); }, 90s);
        WaitForText(text);
        Play(0.5s);
        Shot(popup);
        Mend();
        Restarting([&] { Tap(popup + "/item_0"); });
    }

    void Restarting(const std::function<void()>& cause, Seconds patience = 10s) {
        const Ref<AppController> before = AppController::instance();
        cause();
        WaitUntil("the restart", [&] { return !before; }, patience);
        WaitUntilLoaded();
    }
};

} // namespace marnavo
