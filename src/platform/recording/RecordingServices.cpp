/*
 * Calls are appended to public lists and answered from public switches, so the owner sets the
 * answers beforehand and reads the calls afterwards.
 */
#include "platform/recording/RecordingServices.h"

#include <stdexcept>

namespace marnavo {

bool RecordingShell::OpenUrl(const std::string& url) {
    openedUrls.push_back(url);
    return opensUrls;
}

bool RecordingShell::RunIntent(const std::string& action, const std::string& data) {
    intents.emplace_back(action, data);
    return true;
}

bool RecordingShell::Share(const SharedText& content) {
    shared.push_back(content);
    return true;
}

bool RecordingShell::Toast(const std::string& text) {
    toasts.push_back(text);
    return true;
}

void RecordingPush::Subscribe(const std::string& id) {
    // Stored before the event is raised, so a handler that asks subscription() already gets the
    // new id.
    _subscription = PushSubscription{.id = id, .subscribed = true};
    OnSubscriptionChanged.Raise(*_subscription);
}

Task<SignInStatus> RecordingGamesAccount::SignIn() {
    ++signInCount;
    // Worked out afresh at each call: clearing the id makes the next sign-in fail, even after one
    // that succeeded.
    user.authenticated = !user.id.empty();
    co_return user.authenticated ? SignInStatus::success : SignInStatus::unavailable;
}

void RecordingInstaller::Connect() {
    if (!available)
        throw std::runtime_error("The package installer is switched off");
}

} // namespace marnavo
