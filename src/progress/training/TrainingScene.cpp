#include "progress/training/TrainingScene.h"

#include "engine/widgets/Image.h"
#include "progress/training/TrainingManager.h"
#include "progress/training/TrainingManager2.h"
#include "ui/GuiScene.h"
#include "ui/screens/Navigator.h"
#include "ui/screens/Overlay.h"
#include "ui/skin/Skin.h"

namespace marnavo {
namespace {

// An invisible sheet over everything, while a lesson allows no touch.
void BuildTouchBlock(Node& parent, TrainingManager2& lessons) {
    Node& canvas = AddCanvas(parent, "TouchBlock", GuiLayer::tutorial);
    const auto sheet = skin::Picture(canvas, "sheet", {}, {0, 0, 0, 0}).Fill().Hidden();
    sheet->takesTouches = true;
    lessons.OnBlockAllTouchChanged.Add(&sheet.node(), [sheet](bool blocked) { sheet.node().SetActive(blocked); });
}

} // namespace

void BuildTutorials(Node& scene) {
    Node& root = scene.AddChild("Tutorials");
    auto& steps = root.Add<TrainingManager>();
    // The banner shows over the map and the HUD; a screen or a popup that opens covers it.
    steps.tasksOverlayParent = AddCanvas(root, "Tasks", GuiLayer::hud);
    steps.overlay = scene.GetInChildren<Navigator>(true)->solidOverlay;
    auto& lessons = root.Add<TrainingManager2>();
    BuildTouchBlock(root, lessons);
    // Over the screens that a lesson opens, and under its popups.
    lessons.hintsParent = AddCanvas(root, "Hints", GuiLayer::toasts);
}

} // namespace marnavo
