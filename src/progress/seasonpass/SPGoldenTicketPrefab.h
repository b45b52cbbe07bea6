#pragma once

#include "core/QovrelObject.h"
#include "core/events/UniqueEvent.h"

namespace marnavo {

class SeasonPassPerkController {
public:
    static inline UniqueEvent<> OnSeasonPassPerkChanged;
};

// Marks what a perk of the season pass improves. No season runs in this client, so no perk is ever on.
class SPGoldenTicketPrefab : public QovrelObject {
public:
    bool isEnabled() const { return false; }
    bool isUnlocked() const { return false; }
};

} // namespace marnavo
