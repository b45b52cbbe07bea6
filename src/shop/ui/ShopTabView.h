#pragma once

#include "core/QovrelObject.h"

namespace marnavo {

// What the shop screen asks of the view of each of its tabs.
class ShopTabView : public QovrelObject {
public:
    virtual void Open() = 0;
    virtual void ScreenPushTransitionCompleted() {}
    virtual void StartClosing() {}
    virtual void Closed() {}
    // Another tab has been chosen.
    virtual void TabLeft() {}
};

} // namespace marnavo
