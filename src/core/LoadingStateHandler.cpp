/*
 * Follows the app's loading state and runs the hook that matches it, if there is one. OnCreated
 * subscribes and also handles the current state at once, so an object created during a state still
 * gets that state's hook.
 */
#include "core/LoadingStateHandler.h"

#include "base/Ulvlogger.h"
#include "core/AppController.h"

namespace marnavo {

void LoadingStateHandler::OnCreated() {
    const auto app = _appController();
    if (!app)
        return;
    // After loaderKilled no further change is awaited, so a later object does not subscribe.
    if (app->loadingState() <= LoadingStates::loaded)
        app->StateChanged.Add(this, &LoadingStateHandler::AppController_StateChanged);
    SwitchToState(app->loadingState());
}

void LoadingStateHandler::AppController_StateChanged() {
    const auto app = _appController();
    if (app->loadingState() == LoadingStates::loaderKilled)
        app->StateChanged.Remove(this, &LoadingStateHandler::AppController_StateChanged);
    SwitchToState(app->loadingState());
}

Task<> LoadingStateHandler::SwitchToState(LoadingStates state) {
    // Both callers drop the returned task, so a hook's failure is logged here.
    try {
        if (state == LoadingStates::loadingMap)
            co_await OnSceneLoaded();
        else if (state == LoadingStates::loaded)
            co_await OnMapLoaded();
        else if (state == LoadingStates::loaderKilled)
            co_await OnLoaderKilled();
    } catch (const std::exception& error) {
        Ulvlogger::LogErrorFormat("{0} failed at {1}: {2}", TypeName(typeid(*this)), state, Describe(error));
    }
}

} // namespace marnavo
