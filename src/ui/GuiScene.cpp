#include "ui/GuiScene.h"

#include "engine/widgets/Canvas.h"
#include "ui/buttons/ButtonInteractionSetter.h"
#include "ui/localization/Localization.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"
#include "ui/screens/Overlay.h"
#include "ui/skin/Skin.h"
#include "ui/tooltips/ToolTipManager.h"

namespace marnavo {
namespace {

// `margin` is how far it reaches beyond the window on each side, so that it can be moved.
Overlay& BuildOverlay(Navigator& navigator, std::string name, const std::string& sprite, float margin) {
    const skin::Widget<Image> image =
        skin::Picture(navigator.node(), std::move(name), sprite, skin::color::night).Fill(-margin, -margin).Hidden();
    image.node().tag = ButtonTags::overlay;
    // A tap on it while the screen still slides in is the second tap of the one that opened it, and closes nothing.
    image.node().Add<Button>().Clicked.Add(&navigator, [&navigator] {
        if (const Ref<BaseScreen> shown = navigator.Peek(); !shown || shown->transitionCompleted)
            navigator.OverlayClicked();
    });
    return image.node().Add<Overlay>();
}

} // namespace

Node& AddCanvas(Node& parent, std::string name, GuiLayer layer) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<Canvas>(static_cast<int>(layer) * 10);
    return node;
}

void BuildGuiServices(Node& scene) {
    if (!Localization::instance())
        scene.AddChild("Localization").Add<Localization>();
    AddCanvas(scene, "Popups", GuiLayer::popups).Add<PopupManager>();

    Node& top = AddCanvas(scene, "Canvas", GuiLayer::top);
    top.tag = topCanvasTag;
    top.Add<ToolTipManager>();
}

void BuildNavigator(Node& scene) {
    auto& navigator = AddCanvas(scene, "Screens", GuiLayer::screens).Add<Navigator>();
    navigator.solidOverlay = BuildOverlay(navigator, "solidOverlay", {}, 0);
    navigator.gradientOverlay = BuildOverlay(navigator, "gradientOverlay", "skin-vignette", 200);
}

} // namespace marnavo
