/*
 * Opens the residency's screen when it is selected, shows the people gained when it is opened, and
 * publishes its two population figures by name beside the properties of Building.
 */
#include "map/buildings/Residency.h"

#include "base/PropertyTable.h"
#include "model/ResourceType.h"
#include "ui/flying/GUIAnimator.h"
#include "ui/screens/Navigator.h"

namespace marnavo {

bool Residency::Select(bool holdSelect) {
    if (!Building::Select(holdSelect))
        return false;
    // A long press that the base accepts opens the screen too. A stationary residency is still
    // selected, but without a screen.
    if (!isStationary)
        _navigator()->Push(ScreenType::residency, {.owner = this});
    return true;
}

void Residency::StateChangeHandler(const BuildingEvent::StateArgs& args) {
    Building::StateChangeHandler(args);
    if (!IsOpening(args))
        return;
    GUIAnimator::Reward(ResourceType::population, populationRatio(), position(), 1s, 0.1s, true);
    DeSelect();
}

const PropertyTable& Residency::properties() const {
    static const PropertyTable table = Publish<Residency>(Building::properties())
                                           .Property("population", &Residency::population)
                                           .Property("populationRatio", &Residency::populationRatio);
    return table;
}

} // namespace marnavo
