#pragma once

#include "core/LoadingStateHandler.h"
#include "core/events/Events.h"
#include "core/events/UniqueEvent.h"
#include "progress/seasonpass/SeasonPassTab.h"

namespace marnavo {

class SeasonPassPerkController;

// The client's side of the season pass. The bundle decides whether a season runs, whether the player takes part,
// when its quest period and the season end, and what a purchase unlocks; this keeps copies of its answers, enrols the
// player, watches the two deadlines and opens the screens.
class SeasonPassController : public LoadingStateHandler, public Singleton<SeasonPassController> {
public:
    using ViewTypes = SeasonPassTab;

    // Set by the season pass screen when it has turned to the road at the quest period's end; false at each
    // registration.
    bool isSeasonPassScreenClosedInTimesUp = false;
    double playerSeasonPassPot = 0;
    bool isQuestTimePassed = false;
    bool isCompletionTimePassed = false;

    // The registration handling has finished: the perks are loaded.
    UniqueEvent<> OnSeasonpassRegistered;
    // A bought season pass has been carried out.
    UniqueEvent<> OnSeasonpassPurchased;

    SeasonPassController();
    ~SeasonPassController() override;

    int GetSeasonPassVersion() const;
    int GetSeasonPassCurrency() const;
    // Changes the local copy alone: the server owns the currency, and each profile refresh brings its figure.
    void AddSeasonPassCurrency(int amount);

    // Registers the player when a season runs that the player has no part in yet.
    Task<> SeasonPassEnrollment();
    // Unix milliseconds.
    Task<double> GetQuestTime();
    Task<double> GetCompletionTime();

    // Runs on by itself. Asked for the quests after their period, it opens on the road.
    void OpenSeasonPassScreen(ViewTypes screenOpen, bool isInTutorial);
    void OpenSeasonPassPurchasePopup();
    void OnGoldenTicketClick() { OpenSeasonPassPurchasePopup(); }
    // The bundle's part of a granted season pass, ending on the road under a confirmation.
    Task<> PurchaseSeasopnPassPack();

    SeasonPassPerkController& perkController();

protected:
    Task<> OnLoaderKilled() override;

private:
    Task<> LoadActiveSeasonPassContent();
    Task<bool> SeasonToJoin();
    Task<> OnSeasonPassRegistered();
    Task<> LevelUpCheck();
    Task<> TimeManager_SecondPulse();
    Task<> RefreshProfile();
    Task<> ShowTutorialHelp(ViewTypes tab);
    void OnLevelupEnds();
    void OnSecondPulse() { TimeManager_SecondPulse(); }
    void OnQuestTimePassedEvent() { isQuestTimePassed = true; }
    void OnCompletionTimePassedEvent() { isCompletionTimePassed = true; }
    static void LogSeasonPassEvent(const std::string& id, const std::string& description);

    std::unique_ptr<SeasonPassPerkController> _perkController;
};

} // namespace marnavo
