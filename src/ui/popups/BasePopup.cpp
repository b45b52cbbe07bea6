/*
 * Unpacks the data of an opening and sets up the overlay, while removal is left to the popup
 * manager.
 */
#include "ui/popups/BasePopup.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "ui/popups/PopupManager.h"

namespace marnavo {

void BasePopup::Open(const Any& data) {
    bundle = data.map();
    payload = bundle["payload"].map();
    if (!overlay)
        return;

    // Undoes what the last opening set, so a popup opened without "overlayEnabled" ignores taps on
    // its overlay.
    closesOnOverlay = false;
    overlay->SetInteractable(false);
    overlay->Clicked.Clear();
    if (bundle["overlayEnabled"].GetOr(false))
        EnableOverlay();
}

void BasePopup::EnableOverlay() {
    closesOnOverlay = true;
    overlay->SetInteractable(true);
    // Enabling twice must not make one tap call the handler twice.
    overlay->Clicked.AddIfAbsent(this, &BasePopup::OverlayClicked);
}

void BasePopup::OverlayClicked() {
    Close();
}

void BasePopup::Closed() {
    OnClosed.Raise(this, {type, this});
}

void BasePopup::Close() {
    _popupManager()->RemoveWithAnimation(type);
}

void BasePopup::Popup_OverlayAlpha(float alpha) {
    Image& overlayImage = *overlay->node().Get<Image>();
    overlayImage.SetColor(overlayImage.color().WithAlpha(alpha));
}

// Leaves `text` as it was when the key is absent, so callers can fill in a default first.
void BasePopup::ReadText(std::string_view key, std::string& text) const {
    if (bundle.Has(key))
        text = bundle[key].GetOr<std::string>();
}

} // namespace marnavo
