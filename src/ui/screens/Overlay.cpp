/*
 * Paints its child images in one colour, whose alpha the fades of Navigator change.
 */
#include "ui/screens/Overlay.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"

namespace marnavo {

void Overlay::OnCreated() {
    images = node().GetAllInChildren<Image>();
    // The first image sets the colour for all; at throws if there is none.
    color = images.at(0)->color();
    SetAlpha(0);
}

void Overlay::SetAlpha(float value) {
    for (const Ref<Image>& image : images)
        image->SetColor(color.WithAlpha(value));
}

void Overlay::SetRaycastTarget(bool active) {
    for (const Ref<Image>& image : images)
        image->takesTouches = active;
}

void Overlay::Disable() {
    node().SetActive(false);
}

} // namespace marnavo
