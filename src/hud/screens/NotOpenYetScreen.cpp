/*
 * Registers a simple notice dialog as the template of each screen type in the features table, so
 * another type needs only another row.
 */
#include "hud/screens/NotOpenYetScreen.h"

#include "engine/scene/Template.h"
#include "ui/skin/Skin.h"

namespace marnavo {
namespace {

using namespace skin;

struct Feature {
    ScreenType type;
    const char* title;
    const char* icon;
};

constexpr Feature features[] = {
    {ScreenType::coop, "not_open_yet_title", "icon-lock"},
};

void Build(Node& root, const Feature& feature) {
    auto& screen = root.Add<NotOpenYetScreen>();
    const Dialog dialog = ScreenDialog(screen, {.title = feature.title, .width = 1100});
    screen.titleText = dialog.title;
    Icon(dialog.body, "icon", feature.icon, 150);
    screen.messageText = Paragraph(dialog.body, "message", "not_open_yet_message");
    TextButton(dialog.body, "ok", "ok")->Clicked.Add(&screen, &BaseScreen::Close);
}

[[maybe_unused]] const bool registered = [] {
    // The builder holds a reference to its feature and may run long after this loop, so the table
    // must keep its static storage.
    for (const Feature& feature : features)
        Template::Register("screens", EnumName(feature.type) + "_Screen", [&](Node& root) { Build(root, feature); });
    return true;
}();

} // namespace

} // namespace marnavo
