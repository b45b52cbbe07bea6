/*
 * Stores the chest's score for GetScore and writes the same number on its label.
 */
#include "ui/renderers/ProgressbarChestItemRenderer.h"

#include "engine/widgets/Text.h"
#include "ui/localization/Localization.h"

namespace marnavo {

void ProgressbarChestItemRenderer::SetData(int value) {
    score = value;
    scoreText->SetText(Localization::GetNumbers(value, false));
}

} // namespace marnavo
