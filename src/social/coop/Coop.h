#pragma once

#include "model/Requirements.h"
#include "rules/IContext.h"

#include <memory>
#include <vector>

namespace marnavo {

struct CoopData;
struct CoopRewardData;
struct TribeData;

// The record of the player's tribe; none without a player or a tribe.
TribeData* MyTribe();

// One cooperative ship event, as the server's record holds it, with the rules' numbers of its chests and rewards.
// Version 1 keeps the tribe's uncollected reward in the player's load, version 2 in the event's record.
class Coop : public IContext, public Exposed {
public:
    std::shared_ptr<CoopData> data;
    // The rules' version, read on first use; negative until then.
    int coopVersion = -1;

    Coop();

    // Read once from the rules.
    int version();
    int GetUnlockLevel();

    bool HasValidId() const;
    bool CheckIfInCoopTime() const { return HasValidId(); }
    bool HasUncollectedCoopReward();

    // Of the uncollected reward while there is one, else of the event.
    int id();
    int tribesMembersLevelsSum();
    int tribesMembersLevelsAvg();
    // The tribe's points: those of the running event, or of the reward that waits.
    int coopPoint();

    int CalculateMyTribeCurrentScore() const;
    int GetUncollectedCoopReward();
    // The scores of the chests, lowest first; normally three.
    std::vector<int> GetRewardCheckpoints();
    int maxScore();
    // One list of items for each option that the score offers.
    std::vector<Requirements> GetCoopReward(int score);
    // The event is over: id, start and end go to 0, the rest of the record stays.
    void ResetData();

    Variant getVariable(std::string_view name) override;
    void setVariable(std::string_view name, const Variant& value) override;
    const PropertyTable& properties() const override;

private:
    // The reward that waits, which the record may lack.
    CoopRewardData* UncollectedReward();

    int unlockLevel = -1;
    std::vector<int> rewardCheckpoints;
};

// The scores of the three chests, for their tooltip.
struct CoopChestTooltipData {
    int bronzeScore = 0;
    int silverScore = 0;
    int goldenScore = 0;

    explicit CoopChestTooltipData(const std::vector<int>& scores);
};

// What the reward bar shows.
struct CoopRewardProgressbarData {
    int currentScore = 0;
    int maxScore = 0;
    std::vector<int> chestScores;
};

} // namespace marnavo
