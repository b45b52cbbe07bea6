/*
 * Turns taps on the build menu's first page into category numbers or a move to the shop, and fills
 * the category badges from MenuData.
 */
#include "hud/menu/MenuMainView.h"

#include "engine/widgets/Button.h"
#include "model/MenuData.h"
#include "rules/ScriptEngine.h"
#include "ui/screens/Navigator.h"

namespace marnavo {

void MenuMainView::SetButtonClickHandlers(const std::function<void(int)>& openCategory) {
    // Each handler holds its own number, so the third button passes 2.
    for (int number = 0; const Category& category : categories)
        category.button->Clicked.Add(this, std::bind_front(openCategory, number++));
    shop->node().SetActive(_scriptEngine()->EvaluateFormula("is_shop_button_active_in_menu_test").AsBool());
    shop->Clicked.Add(this, &MenuMainView::OpenShop);
}

void MenuMainView::SetNewBadgesForEachButton() const {
    for (int number = 0; const Category& category : categories) {
        const auto group = MenuData::instance()->Find(number);
        category.badge.ShowCategory(number++, group ? group->numAvailables : 0);
    }
}

void MenuMainView::OpenShop() {
    // The menu leaves first, so the shop does not stack on top of it.
    _navigator()->Pop();
    _navigator()->Push(ScreenType::purchase, {.applicant = node().name});
}

} // namespace marnavo
