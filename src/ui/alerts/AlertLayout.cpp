#include "engine/widgets/GraphicGroup.h"
#include "engine/widgets/Image.h"
#include "ui/alerts/LogManager.h"
#include "ui/skin/Skin.h"

namespace marnavo {
namespace {

using namespace skin;

// The line stands on a dark plate of its own, so that it can be read over whatever lies below.
void BuildAlert(Node& root) {
    auto& alert = root.Add<LogManager>();
    MakeArea(root);
    alert.logCanvasGroup = root.Add<GraphicGroup>();
    Node& plate = Area(root, "plate");
    // An alert blocks nothing.
    Back(plate, Surface::night).takesTouches = false;
    alert.plate = plate;
    alert.platePadding = {48, 20};
    alert.textLocalization = Paragraph(root, "alert", {}, Look::lightLarge).Width(1600);
}

const Template alert("others", "LogManager", BuildAlert);

} // namespace

} // namespace marnavo
