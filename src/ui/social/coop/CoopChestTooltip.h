#pragma once

#include "ui/tooltips/BaseToolTipTrigger.h"
#include "ui/tooltips/BaseTooltip.h"

namespace marnavo {

class TextLocalization;

// The coins that each of the event's three chests holds. Its data is a CoopChestTooltipData.
class CoopChestTooltip : public BaseTooltip {
public:
    Ref<TextLocalization> goldenChestTitle;
    Ref<TextLocalization> silverChestTitle;
    Ref<TextLocalization> bromzeChestTitle;
    Ref<TextLocalization> goldenChestBody;
    Ref<TextLocalization> silverChestBody;
    Ref<TextLocalization> bromzeChestBody;

    void SetData(const Any& data) override;
};

// On a chest of the event's bar: the press shows what the chests hold, and the release hides it.
class CoopChestTooltipTrigger : public BaseUIToolTipTrigger {
public:
    CoopChestTooltipTrigger();
    void OnPointerDown(const PointerEvent& event) override;

    // The coins of each chest's rewards, in the chests' order.
    static std::vector<int> ChestMoney();
};

} // namespace marnavo
