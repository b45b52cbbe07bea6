/*
 * Asks whether to leave the game and shows a native ad in a box below the message when one is
 * ready. Open decides this anew for each opening, and Closed requests an ad again, so that a later
 * opening can find one.
 */
#include "shop/ads/BannerAdController.h"
#include "ui/popups/stock/SimpleConfirmPopup.h"
#include "ui/skin/Skin.h"

namespace marnavo {
namespace {

// The question before leaving the game, with a banner when one is loaded.
class ExitBanner : public SimpleConfirmPopup {
public:
    Ref<Node> NativeBannerBox;

    void Open(const Any& data) override {
        SimpleConfirmPopup::Open(data);
        const auto banners = BannerAdController::Instance();
        NativeBannerBox->SetActive(banners && banners->IsNativeAvailable());
        // The box was switched on only if the controller exists, so the pointer needs no second
        // check here.
        if (NativeBannerBox->switchedOn())
            banners->ShowNativeBanner(*NativeBannerBox, false);
    }

    void Closed() override {
        SimpleConfirmPopup::Closed();
        if (const auto banners = BannerAdController::Instance())
            banners->RequestNativeBanner();
    }
};

void BuildExitBanner(Node& root) {
    using namespace skin;
    auto& popup = root.Add<ExitBanner>();
    const Dialog dialog = PopupDialog(popup);
    popup.titleText = dialog.title;
    popup.messageText = Paragraph(dialog.body, "message");
    // Hidden until Open has found that there is something to show.
    popup.NativeBannerBox = Picture(dialog.body, "banner", {}).Size(640, 320).Hidden();
    MakeButton(*popup.NativeBannerBox);
    Node& buttons = Row(dialog.body, "buttons", {.gap = 40});
    popup.acceptButton = TextButton(buttons, "accept", "yes");
    popup.cancelButton = TextButton(buttons, "cancel", "no", Tone::red);
}

const Template exitConfirm("popups", "ExitConfirm_Popup", BuildExitBanner);

} // namespace
} // namespace marnavo
