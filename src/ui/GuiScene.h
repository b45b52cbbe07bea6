#pragma once

#include "engine/scene/Node.h"

namespace marnavo {

constexpr char topCanvasTag[] = "TopCanvas";

// The canvases of the interface, back to front.
enum class GuiLayer { hud, screens, toasts, loading, popups, tutorial, top };

// A new child of `parent` that covers the window, at least 1920 x 1080 units large.
Node& AddCanvas(Node& parent, std::string name, GuiLayer layer);

// What the interface needs from the first frame on: the Localization (unless one has survived a restart), the
// PopupManager, the ToolTipManager and the top canvas. List it before whatever shows a text or a popup.
void BuildGuiServices(Node& scene);

// The Navigator with its two overlays.
void BuildNavigator(Node& scene);

// The whole of the scene "loading".
void BuildLoadingPage(Node& scene);

} // namespace marnavo
