#pragma once

#include "map/MapElement.h"
#include "map/buildings/BuildingState.h"
#include "map/decorators/FixedSkeletonAnimation.h"

namespace marnavo {

class Building;

// The picture of a map element. It sits on a child of the element, and turns its owner's events into skins,
// animations, layers and tweens.
class MapElementDecorator : public QovrelObject {
public:
    Ref<MapElement> owner;
    Ref<FixedSkeletonAnimation> skeletonAnimation;

    // For one that is lent from element to element.
    void ChangeOwner(MapElement& newOwner);
    virtual void Refresh();

protected:
    void OnStart() override;
    // An override of either calls this one too.
    virtual void AddOwnerListeners();
    virtual void RemoveOwnerListeners();

    virtual void Select(bool isSelected, bool isLong);
    virtual void Punch();
    virtual void Flip(bool flip);
    virtual void Resize() {}
    // What is displaced is drawn over the whole city.
    virtual void SortOrder(bool displaced);
    void ChangeSkin(std::string skinName);
    void LoadSkeleton(const std::string& name, bool isOutline = false);

    static bool IsMirrored(int variation) { return variation % 10 == 1; }

private:
    void Building_SelectHandler(const BuildingEvent::SelectEventArgs& args) { Select(args.isSelected, args.isLong); }
    void ResetTransform();
};

class BuildingDecorator : public MapElementDecorator {
protected:
    void AddOwnerListeners() override;
    void RemoveOwnerListeners() override;
    void Punch() override;

    virtual void ChangeState(BuildingState /*newState*/) {}
    virtual void Move(const BuildingEvent::MoveEventArgs& args) { SortOrder(!args.isEnd); }
    virtual void Building_VariationChangeHandler(const BuildingEvent::VariationChangeEventArgs& args);

    Building& building() const;
    static bool IsBeingRaised(BuildingState state);

    // The state that it shows.
    BuildingState reservedState = BuildingState::normal;

private:
    void Building_StateChangeHandler(const BuildingEvent::StateArgs& args) { ChangeState(args.newState); }
};

} // namespace marnavo
