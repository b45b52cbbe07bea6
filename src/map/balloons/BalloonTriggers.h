#pragma once

#include "map/MapElement.h"
#include "model/ResourceType.h"

namespace marnavo {

class ProductBalloonRenderer;

// Shows and hides the balloon over a building. The balloon is made when it is first needed.
class BaseBalloonTrigger : public QovrelObject {
public:
    Ref<MapElement> owner;

protected:
    void InstantiateRenderer(const std::vector<ResourceType>& icons);
    // At once.
    void DestroyRenderer();
    void ShrinkRenderer();

private:
    Ref<ProductBalloonRenderer> balloonRenderer;
    // What it shows; empty while it is hidden or on its way out.
    std::vector<ResourceType> shown;
};

// The finished products, unless the factory is selected or the city is being rearranged.
class FactoryBalloonTrigger : public BaseBalloonTrigger {
protected:
    void OnCreated() override;

private:
    bool needsBalloon() const;
    void Factory_DataUpdate();
    void EnableBalloon();

    std::vector<ResourceType> thumbnails;
};

// A gem while a player who came by this one's invitation has a reward to collect.
class ClubBalloonTrigger : public BaseBalloonTrigger {
public:
    bool hasInviteeReward() const;

protected:
    void OnCreated() override;

private:
    void ShowBalloon();
    void Club_DataUpdate();
    void Training_LoadComplete();
};

// An achievement has a reward to collect.
class TownHallBalloonTrigger : public BaseBalloonTrigger {
protected:
    void OnCreated() override;

private:
    void CheckForBalloon();
};

} // namespace marnavo
