#pragma once

#include "map/decorators/MapElementDecorator.h"

namespace marnavo {

// The building itself, in the skin of its level.
class BodyDecorator : public BuildingDecorator {
public:
    // The white rim behind a selected building. One of each sort serves the whole map.
    bool isOutline = false;

    void Refresh() override;

protected:
    void OnStart() override;
    void Select(bool isSelected, bool isLong) override;
    void ChangeState(BuildingState newState) override;
    virtual void ResetAnimation();
    // The template of the outline that a tap brings; null for none.
    virtual const char* outlineTemplate() const { return nullptr; }
    void EndPulse();

private:
    void ShowSkinOfLevel();
    void ShowOutline(bool shown);

    Ref<BodyDecorator> outline;
};

class ResidencyDecorator : public BodyDecorator {
protected:
    const char* outlineTemplate() const override { return "_OutlinePrefab"; }
};

// A piece of road. It stays among the floors.
class BlockDecorator : public BodyDecorator {
public:
    void Refresh() override;

protected:
    void ChangeState(BuildingState newState) override;
    void SortOrder(bool displaced) override;
};

} // namespace marnavo
