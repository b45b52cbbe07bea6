/*
 * Builds the two frames that map screens use at the foot of the window, and sets the screen's
 * overlay and move behaviour to match each.
 */
#include "hud/BuildingSheet.h"

#include "hud/MapElementScreen.h"
#include "ui/panels/BuildingHeader.h"
#include "ui/skin/Skin.h"

namespace marnavo {

using namespace skin;

Dialog BuildingSheet(MapElementScreen& screen, float width) {
    // This mode also makes MapElementScreen::Set centre the camera on the owner.
    screen.overlayMode = BaseScreen::OverlayMode::gradient;
    const Dialog dialog = ScreenDialog(screen, {.width = width});
    PinTo(dialog.frame, Anchor::bottom, {0, 16});

    auto& header = dialog.frame.Add<BuildingHeader>();
    header.titleText = dialog.title;
    header.infoButton = RoundButton(dialog.frame, "info", "skin-glyph-info").At(Anchor::topStart, {-24, 24});
    // Set hands the shown building to this header, so it must be bound before then.
    screen.header = header;
    return dialog;
}

Node& MapToolbar(MapElementScreen& screen) {
    screen.overlayMode = BaseScreen::OverlayMode::none;
    // Otherwise the owner's first move would pop the screen.
    screen.hideOnMove = false;
    return Column(ScreenContent(screen), "toolbar", {.gap = 8, .padding = {48, 24}, .surface = Surface::night})
        .At(Anchor::bottom, {0, 20});
}

} // namespace marnavo
