#pragma once

#include "map/decorators/MapElementDecorator.h"

namespace marnavo {

// The arrows around a held building, and the grid that shows which of the tiles under it are taken. The one set of
// arrows goes to whichever building is held.
class ArrowDecorator : public BuildingDecorator {
protected:
    void OnStart() override;
    void Select(bool isSelected, bool isLong) override;
    void Move(const BuildingEvent::MoveEventArgs& args) override;
    void Flip(bool /*flip*/) override {}
    void SortOrder(bool /*displaced*/) override {}

private:
    bool holdsArrows() const;
    void Park();
    // Without a list the grid is hidden.
    void PaintGrid(const std::vector<bool>* grids);
};

} // namespace marnavo
