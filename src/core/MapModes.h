#pragma once

#include "core/events/BuildingEvent.h"
#include "core/events/UniqueEvent.h"

namespace marnavo {

// Whether the player is moving the city's buildings about or placing a new one, as every folder sees it. Buildings
// set them, and every build of the city resets them.
class MapModes {
public:
    static inline UniqueEvent<const BuildingEvent::EditModeEventArgs&> OnEditModeChange;
    static inline BuildingEvent::PreviewModeChangeHandler OnPreviewModeChange;
    static bool EDIT_MODE();
    static bool PREVIEW_MODE();
    static void SetEditMode(bool on);
    static void SetPreviewModeStatus(bool on);
};

} // namespace marnavo
