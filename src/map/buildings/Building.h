#pragma once

#include "core/MapModes.h"
#include "map/MapElement.h"
#include "map/buildings/BuildingState.h"
#include "rules/ExecutionContext.h"
#include "ui/popups/BaseConfirmPopup.h"
#include "ui/screens/ScreenEvent.h"

namespace marnavo {

class JsValue;
class Requirements;

// Everything that the player owns and builds. Each action is put to the rules script, reported to the server and
// applied, in an order of its own that the server relies on.
class Building : public MapElement, public IContext, public MapModes {
public:
    using State = BuildingState;
    using PopupArgs = BaseConfirmPopup::BasePopupArgs;

    // What the player gave for missing goods: gems, or a video worth that many.
    struct Payment {
        int gems = 0;
        int videoGemsGained = 0;

        static Payment From(const PopupArgs* args);
        // Appends "gems", "cgem" and, after a video, "videoGemsGained".
        void AddTo(StringMap& parameters) const;
    };

    BuildingEvent::StateEvent StateChanged;
    BuildingEvent::LevelEvent ChangeLevel;
    // Each second of a construction.
    BuildingEvent::TimeEvent TimeChanged;
    // The building leaves the map.
    BuildingEvent::DestroyEvent OnDestroy;

    // Every build of the city resets the map's modes, and the temporary ids.
    static void ResetForNewCity();

    State state() const { return _state; }
    void SetState(State value);
    int status() const { return static_cast<int>(_state); }
    bool stabled() const { return _state != State::underConstruction && _state != State::opening; }
    int level() const { return _level; }
    void SetLevel(int value) { _level = value; }
    virtual bool isMaxedLevel() const;
    int constructionRemainingTime() const { return countdownRemaining(); }

    // The rules script's numbers, which it works out anew for every read

    // "xpGain" reads "@xpGain".
    Variant GetVariable(std::string_view name);
    // The same of the bundle.
    JsValue GetJSVariable(const std::string& name);
    virtual int xpGain() { return GetVariable("xpGain").AsInt(); }
    // While it is being raised, the time of the level that it is raised from.
    virtual int constructionTime();
    virtual int constructionLimit() { return GetVariable("constructionLimit").AsInt(); }
    virtual int firstRequiredPopulation() { return GetVariable("firstRequiredPopulation").AsInt(); }
    virtual int requiredPopulation() { return GetVariable("requiredPopulation").AsInt(); }
    virtual int unlockLevel();
    virtual bool locked();
    virtual bool upgradable() { return GetVariable("upgradable").AsBool(); }
    virtual std::shared_ptr<Requirements> constructionRequirements();
    virtual std::shared_ptr<Requirements> openingReward();
    virtual std::shared_ptr<Requirements> upgradeRequirements();

    Variant getVariable(std::string_view name) override;
    void setVariable(std::string_view name, const Variant& value) override;
    const PropertyTable& properties() const override;

    // Coming onto the map

    void Init(std::shared_ptr<BuildingData> data) override;
    // A loaded building has been entered in all of the city's tables.
    virtual void OnInitCompleted() {}
    // Both give false when there is no room for it.
    virtual bool CreateFromMenu(const std::string& name);
    virtual bool CreateQuickly(const std::string& name, bool openAutomatically, bool moveCamera, bool zoomCamera);
    bool FindEmptySpot(bool moveTo, bool zoomTo);
    void MoveBackToEmptySpace();
    // Confirms the preview. `args` is the answer of the popup that sells missing goods, or null.
    void Construct(const PopupArgs* args, bool selectIfNotLocked);
    void CancelCreate();

    // Actions

    virtual bool CheckEvent(const std::string& eventName);
    virtual bool FireEvent(const std::string& eventName);
    virtual void FinishCreate(int gems, bool setToOpening);
    virtual bool Upgrade(int gemCount);
    virtual void OnChangeLevel();
    virtual bool DestroyBuilding();
    // Without the rules script and the server.
    virtual void DestroyBuildingManually();
    void DispatchMoveEvent(const BuildingEvent::MoveEventArgs& args) override;
    void DispatchFloorChange(int floorType);
    void DispatchVariantChange() override;

    // Selection. A subclass opens its screen only when this Select has returned true.

    bool Select(bool holdSelect) override;
    bool DeSelect() override;
    bool CanStationarySelect() override;
    bool selected() const { return _isSelected; }
    // A ruin or an obstacle, which its first upgrade repairs or clears.
    bool IsNeedUpgrade() { return _level <= 0 && upgradable(); }
    // False where the game lacks the building's feature: its ruin then opens the screen that says so, in place of
    // an offer to repair it that would take the price and give nothing.
    virtual bool repairOffered() { return true; }

protected:
    // An override of either calls this one first.
    void OnCreated() override;
    virtual void StateChangeHandler(const BuildingEvent::StateArgs& args);

    ExecutionContext RulesContext(std::string_view event = {}) { return ExecutionContext(typeString, this, event); }
    // Queues a game event whose first parameter is "buildingId", dated `time` when the work that it starts was.
    void Report(const std::string& eventName, const StringMap& parameters, std::optional<int> time = {});
    // Whether the change is the opening tap.
    static bool IsOpening(const BuildingEvent::StateArgs& args);

private:
    void InitNewRecord(const std::string& name);
    void StartConstruction(Payment payment, bool selectIfNotLocked);
    void OfferMissingRequirements();
    void StartConstructionCountdown();
    void OpenIfInstant();
    void GiveOpeningReward();
    void CountdownCallback(int remaining, int elapsed, int total);
    void Navigator_OnPop(const ScreenEvent::Args& args);
    void LeaveMap();
    bool RefusesSelection();
    void AlertLocked();
    void DeselectOnEarthTouch();

    // The next temporary id, shared by the buildings of this game.
    static int& ID_COUNTER();

    State _state = State::none;
    int _level = 0;
    bool _isSelected = false;
    // Before the latest accepted move.
    Vec3 lastPosition;
};

} // namespace marnavo
