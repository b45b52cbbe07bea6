#pragma once

#include "core/QovrelObject.h"
#include "ui/renderers/menu/CategoryBadge.h"

namespace marnavo {

class Button;

// The first page of the build menu: its categories, and the shop where the rules script asks for it.
class MenuMainView : public QovrelObject {
public:
    struct Category {
        Ref<Button> button;
        CategoryBadge badge;
    };

    // By their numbers.
    std::vector<Category> categories;
    Ref<Button> shop;

    void SetButtonClickHandlers(const std::function<void(int category)>& openCategory);
    void SetNewBadgesForEachButton() const;

private:
    void OpenShop();
};

} // namespace marnavo
