#pragma once

#include "ui/popups/BasePopup.h"

namespace marnavo {

class ListUI;

// Lists the achievements, and scrolls to the first whose reward is ready. The bundle may hold the flag "celebrate".
class AchievementPopup : public BasePopup {
public:
    Ref<Node> celebrationObject;
    Ref<ListUI> list;

    void Open(const Any& data) override;
    void OnAddTransitionCompleted() override;
    void Closed() override;

private:
    // 0 when there is none.
    int GetFirstCollectableAchievementIndex() const;
};

} // namespace marnavo
