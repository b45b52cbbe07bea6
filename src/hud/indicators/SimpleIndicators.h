#pragma once

#include "hud/indicators/Indicator.h"

namespace marnavo {

class PopulationIndicator : public Indicator {
protected:
    Task<> OnMapLoaded() override;
};

// How full the warehouse is.
class StorageIndicator : public Indicator {
protected:
    Task<> OnLoaderKilled() override;

private:
    void ShowFill();
};

// The likes that the city on show has received.
class LikeIndicator : public Indicator {
protected:
    Task<> OnMapLoaded() override;
};

} // namespace marnavo
