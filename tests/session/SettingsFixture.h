#pragma once

#include "base/Strings.h"
#include "core/AppController.h"
#include "support/PlaytestFixture.h"

namespace marnavo {

// The steps that the playtests of the account and the settings share.
class SettingsFixture : public PlaytestFixture {
protected:
    enum Tab { contactTab, profileTab, settingsTab };

    // Most markets start in Persian whatever the device's language.
    void UseMarket(const std::string& market) {
        options().settings.Set("market", market);
        platform().preferences().SetString("def_lang_mycountry", options().locale);
    }

    void OpenSettings(Tab tab) {
        if (!Shows("settings_Screen"))
            Tap("HUD/settings");
        Tap(Format("settings_Screen/tabs/item_{0}", static_cast<int>(tab)));
    }

    void Fill(const std::string& field, const std::string& text) {
        Tap(field);
        Type(text);
    }

    // Plays `step`, which must restart the game, and on until that has loaded.
    void ExpectRestartAfter(const std::function<void()>& step) {
        const Ref<AppController> before = AppController::instance();
        step();
        WaitUntil("the game to restart", [&] { return !before; });
        WaitUntilLoaded();
    }

    // The word that follows `lead` in the newest message which the sandbox has sent with it.
    std::string SentByServer(const std::string& lead) {
        const auto hasLead = [&](const std::string& line) { return Contains(line, lead); };
        WaitUntil("a message", [&] { return std::ranges::any_of(serverLog(), hasLead); });
        const std::string rest = Split(*std::find_if(serverLog().rbegin(), serverLog().rend(), hasLead), lead).back();
        return rest.substr(0, rest.find_first_of(" ,"));
    }

    std::string LastBodySentTo(std::string_view path) {
        const auto& requests = network().requests;
        const auto last = std::ranges::find(requests.rbegin(), requests.rend(), path, SandboxTransport::PathOf);
        return last == requests.rend() ? "" : last->body;
    }
};

} // namespace marnavo
