#pragma once

#include "map/decorators/MapElementDecorator.h"

namespace marnavo {

// The marks of the workers who clear an obstacle.
class CoverExtensionDecorator : public BuildingDecorator {
public:
    void Refresh() override;

protected:
    void OnStart() override {}
    void Flip(bool /*flip*/) override {}
};

// A plot of wild land, a tree or a stone.
class ExtensionDecorator : public BuildingDecorator {
public:
    // An animal comes out for a while, unless one is out.
    void ShowAnimation();

protected:
    void OnStart() override;
    void ChangeState(BuildingState newState) override;
    void Select(bool isSelected, bool isLong) override;

private:
    void StopAnimation();

    Ref<CoverExtensionDecorator> cover;
    bool hasAnimation = false;
};

} // namespace marnavo
