#pragma once

#include "hud/progressbars/ElementProgressbar.h"
#include "ui/screens/ScreenEvent.h"

namespace marnavo {

// Also hides when its building is moved, and when any screen but the construction screen opens.
class BuildingProgressbar : public ElementProgressbar {
public:
    virtual void Init(Building& shown);

protected:
    void Release() override;

    Ref<Building> building;

private:
    void Navigator_OnPush(const ScreenEvent::Args& args);
};

// The time that a construction or an upgrade still takes.
class UnderConstructionProgressBar : public BuildingProgressbar {
public:
    void Init(Building& shown) override;

private:
    void Release() override;
    void Finish() override;
    int skipGemCost() const;
    void Building_TimeChangedHandler();
    void Building_StateChangedHandler(const BuildingEvent::StateArgs& args);
};

} // namespace marnavo
