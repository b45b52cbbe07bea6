/*
 * Allows a click while input is unlocked, and under a lock only if this node's training listener
 * has its arrow.
 */
#include "ui/renderers/MenuItemRenderer.h"

#include "core/input/TouchGate.h"
#include "ui/tutor/TrainingFocusListener.h"

namespace marnavo {

bool MenuItemRenderer::CheckIfClickable() const {
    const Ref<TrainingFocusListener> listener = node().Get<TrainingFocusListener>();
    return !TouchGate::IsInputLocked() || (listener && listener->arrowExists);
}

} // namespace marnavo
