#include "ui/renderers/MenuItemRenderer.h"

#include "progress/training/TrainingFocusListener.h"
#include "progress/training/TrainingManager.h"

namespace marnavo {

bool MenuItemRenderer::CheckIfClickable() const {
    const Ref<TrainingFocusListener> listener = node().Get<TrainingFocusListener>();
    return !TrainingManager::IsInputLocked() || (listener && listener->arrowExists);
}

} // namespace marnavo
