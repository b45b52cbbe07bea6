/*
 * Builds a framed screen from a template, whose close button pops it off the navigator.
 */
#include "shop/ui/WebViewScreen.h"

#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "map/SceneManager.h"
#include "ui/screens/Navigator.h"
#include "ui/skin/Skin.h"

namespace marnavo {

void WebViewScreen::Open(const ScreenArgs* args) {
    if (const auto scene = SceneManager::instance())
        scene->DispatchEarthTouch(false);
    BaseScreen::Open(args);
}

void WebViewScreen::Set(const ScreenArgs* args) {
    BaseScreen::Set(args);
    // The exchange returns the old flag, so the first Set finds false and adds the handler, while
    // later calls find true; a second handler would pop two screens for one click.
    if (!std::exchange(bound, true))
        close->Clicked.Add(this, &WebViewScreen::WebViewClose);
}

void WebViewScreen::WebViewClose() {
    _navigator()->Pop(false);
}

namespace {

void BuildWebView(Node& root) {
    using namespace skin;
    auto& screen = root.Add<WebViewScreen>();
    const Dialog dialog = ScreenDialog(screen, {.width = 1700, .height = 940, .closeButton = false});
    Back(Area(dialog.body, "page").Fill(), Surface::well);
    screen.close = CloseButton(dialog.frame).At(Anchor::topEnd, {22, 22});
}

const Template webView("screens", "webview_Screen", BuildWebView);

} // namespace
} // namespace marnavo
