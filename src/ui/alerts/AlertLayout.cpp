#include "engine/widgets/GraphicGroup.h"
#include "ui/alerts/LogManager.h"
#include "ui/skin/Skin.h"

namespace marnavo {
namespace {

using namespace skin;

void BuildAlert(Node& root) {
    auto& alert = root.Add<LogManager>();
    MakeArea(root);
    alert.logCanvasGroup = root.Add<GraphicGroup>();
    alert.textLocalization = Paragraph(root, "alert", {}, Look::lightLarge).Width(1500);
}

const Template alert("others", "LogManager", BuildAlert);

} // namespace

} // namespace marnavo
