/*
 * Joins the two pages of the build menu in one screen that remembers which of them is open. The
 * layout must fill the public references before the first Set, which uses them unchecked.
 */
#pragma once

#include "ui/screens/BaseScreen.h"

namespace marnavo {

class Button;
class MenuMainView;
class MenuSubView;
class ScreenGemIndicator;
class ScreenMoneyIndicator;
class TextLocalization;

// The build menu. The payload's "selectedTab" opens it at a category.
class MenuScreen : public BaseScreen {
public:
    // A category's value is its group in MenuData.
    MARNAVO_NESTED_ENUM(ViewTypes, MainView = -1, SubViewResidentials, SubViewAgriculturals, SubViewFoods,
                        SubViewIndustrials, SubViewDecorations);

    Ref<Button> back;
    Ref<MenuMainView> menuMainView;
    Ref<MenuSubView> menuSubView;
    Ref<TextLocalization> title;
    Ref<ScreenGemIndicator> gemIndicator;
    Ref<ScreenMoneyIndicator> moneyIndicator;

    void Open(const ScreenArgs* args) override;
    void Set(const ScreenArgs* args) override;
    void OnPushTransitionCompleted() override;
    void Closed() override;

    void ShowMainBuildingsView();
    // Takes a category's number, 0 to 4, and not the -1 of MainView.
    void ShowSubBuildingsViewByType(int category);

private:
    void Initialize();
    void SwitchTo(ViewTypes view, const std::string& titleKey);

    ViewTypes activeView = ViewTypes::MainView;
    // Set by the first Initialize, so that later ones add no second set of click handlers.
    bool initialized = false;
};

} // namespace marnavo
