#pragma once

#include "ui/lists/ListEvent.h"
#include "ui/tutor/TrainingFocusListener.h"

namespace marnavo {

// Beside the renderer of a list's cell. Cells are reused, so the renderer gives the key with each row, and the
// listener forgets it when the cell is hidden.
class CellTrainingListener : public TrainingFocusListener {
public:
    void SetKey(std::string rowKey);

protected:
    void OnDisabled() override;
    void ShowArrow() override;
    // Subscribes to whatever counts as using the cell in its present row.
    virtual void ListenToRow() = 0;
};

// A category of the build menu, "point_menu_button_" and its number. It looks at the tutorial only in SetKey.
class MenuButtonTrainingListener : public CellTrainingListener {
protected:
    void OnStart() override {}
    void ListenToRow() override;

private:
    void List_OnItemClicked(const ListEvent::ListChangeEventArgs& args);
};

// A building of the build menu, "point_building_button_" and its kind.
class MenuBuildingTrainingListener : public MenuButtonTrainingListener {};

// A tab of a strip, which its renderer names with each row; choosing it finishes the step.
class TabTrainingListener : public MenuButtonTrainingListener {};

// An order of the caravansary, "point_order_caravansary_first" to "_fourth".
class PortOrderItemRendererTrainingListener : public CellTrainingListener {
protected:
    void ListenToRow() override;

private:
    void PlaceHolder_StateChanged(ItemPlaceHolder* sender, const ListEvent::ListItemStateChangeArgs& args);
};

} // namespace marnavo
