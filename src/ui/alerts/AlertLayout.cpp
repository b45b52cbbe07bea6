#include "engine/widgets/GraphicGroup.h"
#include "ui/alerts/LogManager.h"
#include "ui/skin/Skin.h"

namespace marnavo {
namespace {

using namespace skin;

// The line stands on a dark plate of its own, so that it can be read over whatever lies below.
void BuildAlert(Node& root) {
    auto& alert = root.Add<LogManager>();
    MakeRow(root, {.padding = {48, 20}, .surface = Surface::night});
    alert.logCanvasGroup = root.Add<GraphicGroup>();
    alert.textLocalization = Paragraph(root, "alert", {}, Look::lightLarge);
    alert.widestLine = 1600;
}

const Template alert("others", "LogManager", BuildAlert);

} // namespace

} // namespace marnavo
