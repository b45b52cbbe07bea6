#pragma once

#include "map/decorators/MapElementDecorator.h"

namespace marnavo {

// Its fire burns while the tribe's ship event runs.
class LightHouseDecorator : public MapElementDecorator {
protected:
    void AddOwnerListeners() override;
    void Select(bool isSelected, bool isLong) override;

private:
    void CoopManager_OnCoopStateChange(CoopState state);
};

} // namespace marnavo
