#pragma once

#include "base/Task.h"

namespace marnavo {

class Building;

// Decides which reminders the device shows while the player is away.
class ReminderPlanner : public Object {
public:
    Task<> ScheduleLocalNotifications();

    // Claims the slot for a construction that ends in that many seconds. Each of the three is given out once.
    bool CheckTimeSlot(int seconds);
    // Until that many hours have passed since the last daily reward.
    static std::int64_t GetRemainingTimeFromDailyReward(int hours);
    // Whether it will be daytime then.
    static bool GetSoundState(std::int64_t seconds);

private:
    bool ScheduleConstruction(const Building& building);
    Task<> ScheduleDailyReward();

    bool nearSlotTimeIsEmpty = true;
    bool mediumSlotTimeIsEmpty = true;
    bool farSlotTimeIsEmpty = true;
};

} // namespace marnavo
