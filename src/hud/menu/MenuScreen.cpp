/*
 * Runs the build menu as one screen with two pages, the categories and the buildings of one
 * category. Set chooses the page: a valid payload wins, otherwise unlocked input means the
 * categories, and locked input keeps the last page. SwitchTo then brings the title, the visible
 * page and the back button in line with that choice.
 */
#include "hud/menu/MenuScreen.h"

#include "core/input/TouchGate.h"
#include "engine/widgets/Button.h"
#include "hud/indicators/ScreenIndicators.h"
#include "hud/menu/MenuMainView.h"
#include "hud/menu/MenuSubView.h"
#include "map/SceneManager.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void MenuScreen::Initialize() {
    // Set can run many times on one screen, but the handlers must be added once, or a single tap
    // would be handled repeatedly.
    if (std::exchange(initialized, true))
        return;
    menuMainView->SetButtonClickHandlers([this](int category) { ShowSubBuildingsViewByType(category); });
    back->Clicked.Add(this, &MenuScreen::ShowMainBuildingsView);
}

void MenuScreen::Open(const ScreenArgs* args) {
    _sceneManager()->DispatchEarthTouch();
    BaseScreen::Open(args);
}

void MenuScreen::Set(const ScreenArgs* args) {
    BaseScreen::Set(args);
    Initialize();
    moneyIndicator->RefreshOnOpen();
    gemIndicator->RefreshOnOpen();

    // The tutorial leads the player back into the category that was open.
    if (!TouchGate::IsInputLocked())
        activeView = ViewTypes::MainView;
    if (const auto wanted = payload["selectedTab"].Get<ViewTypes>(); wanted && IsDefined(*wanted)) {
        activeView = *wanted;
        // Used up here, so that the same request does not decide a later opening too.
        payload = nullptr;
    }

    if (activeView == ViewTypes::MainView)
        ShowMainBuildingsView();
    else
        ShowSubBuildingsViewByType(static_cast<int>(activeView));
}

void MenuScreen::OnPushTransitionCompleted() {
    BaseScreen::OnPushTransitionCompleted();
    if (activeView != ViewTypes::MainView)
        menuSubView->ScreenPushTransitionCompleted();
}

void MenuScreen::Closed() {
    moneyIndicator->ClearOnClose();
    gemIndicator->ClearOnClose();
}

void MenuScreen::ShowMainBuildingsView() {
    SwitchTo(ViewTypes::MainView, "construction_menu_title");
    menuMainView->SetNewBadgesForEachButton();
}

void MenuScreen::ShowSubBuildingsViewByType(int category) {
    // Category 2 becomes SubViewFoods with the title key "cate_2". The page is switched on before
    // its lists are filled.
    SwitchTo(static_cast<ViewTypes>(category), "cate_" + std::to_string(category));
    menuSubView->Open(category);
}

void MenuScreen::SwitchTo(ViewTypes view, const std::string& titleKey) {
    activeView = view;
    const bool isMain = view == ViewTypes::MainView;
    title->SetText(true, titleKey);
    menuMainView->node().SetActive(isMain);
    menuSubView->node().SetActive(!isMain);
    back->node().SetActive(!isMain);
}

} // namespace marnavo
