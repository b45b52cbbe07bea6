#pragma once

#include "base/Random.h"
#include "hud/MapElementScreen.h"

namespace marnavo {

class ListUI;

// The caravansary's lines, one cell each. While it is open the game's events go out on the short interval.
class CaravansaryScreen : public MapElementScreen {
public:
    Ref<ListUI> linesListUI;
    // The dialog, whose height follows the number of lines.
    Ref<Node> frame;
    // A line's cell and the gap below it.
    int lineHeight = 180;

    void Open(const ScreenArgs* args) override;
    void Set(const ScreenArgs* args) override;
    void OnPushTransitionCompleted() override;
    void Closed() override;

private:
    void UpdateLines();

    Guid agileFlushToken;
};

} // namespace marnavo
