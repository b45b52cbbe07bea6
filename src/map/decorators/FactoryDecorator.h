#pragma once

#include "map/decorators/BodyDecorator.h"

namespace marnavo {

class Factory2;

// Shows whether the factory works.
class FactoryDecorator : public BodyDecorator {
protected:
    void AddOwnerListeners() override;
    void RemoveOwnerListeners() override;
    void Select(bool isSelected, bool isLong) override;
    void ResetAnimation() override;
    const char* outlineTemplate() const override { return "_OutlineFactoryPrefab"; }

    Factory2& factory() const;
};

// A field, whose crop is seen to grow.
class AgricultureDecorator : public FactoryDecorator {
protected:
    void ResetAnimation() override;
    const char* outlineTemplate() const override { return "_OutlineAgriculturePrefab"; }

private:
    std::string AnimationName() const;
    void ShowGrowth();
};

} // namespace marnavo
