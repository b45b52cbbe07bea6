#pragma once

#include "map/buildings/Building.h"

namespace marnavo {

// The warehouse. Its numbers, its upgrade and its opening come from the bundle instead of the rules script.
class Storage : public Building {
public:
    // 0 until it has been added to the map.
    int capacity();

    int xpGain() override { return Number("xpGain"); }
    int constructionTime() override;
    int constructionLimit() override { return Number("constructionLimit"); }
    int firstRequiredPopulation() override { return requiredPopulation(); }
    int requiredPopulation() override { return Number("requiredPopulation"); }
    int unlockLevel() override { return Number("unlockLevel"); }
    bool upgradable() override { return Number("upgradable") == 1; }
    bool isMaxedLevel() const override;
    std::shared_ptr<Requirements> constructionRequirements() override;
    std::shared_ptr<Requirements> openingReward() override;
    std::shared_ptr<Requirements> upgradeRequirements() override;

    void OnInitCompleted() override;
    bool Select(bool holdSelect) override;
    bool CheckEvent(const std::string& eventName) override;
    bool FireEvent(const std::string& eventName) override;

    const PropertyTable& properties() const override;

private:
    int Number(const std::string& name);
    std::shared_ptr<Requirements> Items(const std::string& name);

    bool isInitialized = false;
};

} // namespace marnavo
