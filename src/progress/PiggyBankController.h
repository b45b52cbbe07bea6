#pragma once

#include "base/Task.h"

namespace marnavo {

// The piggy bank, which this client does not offer.
class PiggyBankController {
public:
    // There is never a full bank to be reminded of.
    static void SetLocalNotificationReminder() {}
    // The bundle's part of a bought piggy bank.
    static Task<> PurchaseShopPack();
};

} // namespace marnavo
