/*
 * Keeps the two map modes in process state and announces changes. A setter stores the value before
 * it raises the event, so handlers read the new mode; setting the same value raises nothing.
 */
#include "core/MapModes.h"

#include "base/ProcessState.h"

namespace marnavo {
namespace {

struct Modes {
    bool edit = false;
    bool preview = false;
};

} // namespace

bool MapModes::EDIT_MODE() {
    return ProcessState<Modes>().edit;
}

bool MapModes::PREVIEW_MODE() {
    return ProcessState<Modes>().preview;
}

void MapModes::SetEditMode(bool on) {
    if (std::exchange(ProcessState<Modes>().edit, on) != on)
        OnEditModeChange.Raise({on});
}

void MapModes::SetPreviewModeStatus(bool on) {
    if (std::exchange(ProcessState<Modes>().preview, on) != on)
        OnPreviewModeChange.Raise({on});
}

} // namespace marnavo
