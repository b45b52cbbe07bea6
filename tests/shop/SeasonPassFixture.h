#pragma once

#include "model/Player.h"
#include "model/ProfileKeyValueManager.h"
#include "sandbox/features/Features.h"
#include "support/PlaytestFixture.h"

namespace marnavo {

// The sample's second season runs while the test's clock starts, 5 days in, and ends with its quests 30 days later.
inline constexpr Seconds day = 24h;
inline constexpr char screen[] = "seasonpass_Screen";
inline constexpr char button[] = "SeasonPassIndicator/button";

// As the server keeps a player who takes part in the running season and has had its lesson.
inline void TakePartInTheSeason(sandbox::City& city) {
    for (const auto& [key, value] :
         {std::pair{"sandbox.seasonpass.registered", "2"}, {"seasonpass.version", "2"}, {"lesson.seasonPass", "done"}})
        city.profile().Set(key, value);
}

class SeasonPassPlaytest : public PlaytestFixture {
protected:
    static std::string At(const std::string& path) { return std::string(screen) + "/" + path; }

    // The first tap enrols the player, whom the season's lesson takes to the road and its help once the screen is
    // closed.
    void Enrol() {
        WaitFor(button);
        OpenPass();
        Close();
        WaitFor("mentor_Popup/dismiss");
        Tap("mentor_Popup/dismiss");
        WaitFor("seasonPassInfo_Popup/walkthrough");
        Tap("seasonPassInfo_Popup/close");
        WaitUntilGone("seasonPassInfo_Popup");
        Close();
    }

    // Taps the HUD's button and waits for the season to show.
    void OpenPass() {
        Tap(button);
        WaitFor(screen);
        WaitUntilGone(At("waiting"));
        Play(1.2s);
    }

    void OpenRoad() {
        OpenPass();
        Tap(At("tabs/item_1"));
        WaitFor(At("road/item_1/free"));
        Play(1s);
    }

    void Close() {
        Tap(At("close"));
        WaitUntilGone(screen);
    }

    // As a quest would pay it: the server's figure, which a restart brings.
    void SetCurrency(int amount) {
        StoreCurrency(amount);
        Restart();
    }

    // The same, which the client's profile brings without a restart.
    void RefreshCurrency(int amount) {
        StoreCurrency(amount);
        const Task<> refresh = ProfileKeyValueManager::instance()->updatekey("", "");
        WaitUntil("the profile", [&] { return refresh.done(); });
    }

    void StoreCurrency(int amount) {
        EditCity([amount](sandbox::City& city) { city.profile().Set(sandbox::PassCurrencyKey(2), ToString(amount)); });
    }

    std::string Stored(const std::string& key) {
        SendEvents();
        return server().OpenCity(player().id()).profile().GetOr(key);
    }

    void Buy() {
        Tap(At("offer/purchase"));
        WaitFor("seasonPassPurchase_Popup/purchase");
        Play(0.5s);
        Shot("seasonPassPurchase");
        Tap("seasonPassPurchase_Popup/purchase");
        WaitFor("storeSheet_Popup/buy");
        Tap("storeSheet_Popup/buy");
        WaitFor("confirmList_Popup/buttons/item_0");
        Play(0.5s);
    }
};

} // namespace marnavo
