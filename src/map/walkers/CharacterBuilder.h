#pragma once

#include "core/LoadingStateHandler.h"
#include "map/walkers/Character.h"

namespace marnavo {

// Makes characters, going round the first seven kinds of the assets data.
class CharacterBuilder {
public:
    CustomerCharacter& InstatiateNewCustomer(Node& parent, bool isAdsCustomer);
    void InstantiateWalker(Node& parent);

private:
    std::shared_ptr<BuildingData> InitBuildingData(int index, bool isAdsCustomer);

    int characterindex = 0;
    int customerIndex = 0;
};

// Fills the roads with walkers, the more the higher the player's level.
class MovingCharacterBuilder : public LoadingStateHandler {
protected:
    Task<> OnLoaderKilled() override;
};

} // namespace marnavo
