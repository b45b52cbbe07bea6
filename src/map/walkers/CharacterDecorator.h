#pragma once

#include "map/decorators/MapElementDecorator.h"

namespace marnavo {

// A walking figure, which is sorted among the buildings anew as it goes.
class CharacterDecorator : public MapElementDecorator {
public:
    void Refresh() override;

protected:
    void OnStart() override;
    void AddOwnerListeners() override;
    void SortOrder(bool displaced) override;
    virtual void ShowHappiness();

private:
    void OnLateFrame() override { SortOrder(false); }
    void Character_CharStateChange(const BuildingEvent::CharStateArgs& args);
    void Mover_ChangeSituation(const BuildingEvent::CharMoveArgs& args);

    Ref<CharacterMover> characterMover;
    std::optional<int> order;
};

// Cheers once the order screen has gone, and then sends its customer off.
class CustomerDecorator : public CharacterDecorator {
protected:
    void ShowHappiness() override;
};

} // namespace marnavo
