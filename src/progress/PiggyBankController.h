#pragma once

namespace marnavo {

// The piggy bank, which this client does not offer.
class PiggyBankController {
public:
    // There is never a full bank to be reminded of.
    static void SetLocalNotificationReminder() {}
};

} // namespace marnavo
