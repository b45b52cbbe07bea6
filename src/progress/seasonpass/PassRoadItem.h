#pragma once

#include "base/EnumNames.h"
#include "base/Math.h"
#include "base/Task.h"
#include "model/Requirements.h"

namespace marnavo {

// One reward of a pack of the pass road. The bundle holds it; this reads its type, title and rewards once, and its
// state and description at every read.
class PassRoadItem {
public:
    MARNAVO_NESTED_ENUM(PassRoadItemState, Invisible, Locked, RewardReady, Done);
    MARNAVO_NESTED_ENUM(PassRoadItemType, Free, Pricy, Invisible);

    std::string Id;

    explicit PassRoadItem(std::string passRoadId) : Id(std::move(passRoadId)) {}

    // Fails when the bundle has no such item. Its null still makes one.
    static Task<std::shared_ptr<PassRoadItem>> GetPassRoadItem(std::string id);

    Task<PassRoadItemType> GetType();
    Task<std::string> GetTitle();
    Task<std::string> GetDescription();
    Task<std::vector<Requirement>> GetRewards();
    Task<PassRoadItemState> GetState();
    // Collects the reward when it is ready; true when it did.
    Task<bool> CollectReward();

private:
    // The bundle's item, followed by the suffix.
    std::string Script(std::string_view suffix) const;

    std::optional<PassRoadItemType> _type;
    std::optional<std::string> _title;
    std::optional<std::string> _description;
    std::optional<std::vector<Requirement>> _rewards;
};

// One rung of the road: a goal in pass currency, with a free and a paid reward.
class PassRoadPack {
public:
    std::string id;

    explicit PassRoadPack(std::string id) : id(std::move(id)) {}

    int goal() const { return _goal; }

    static Task<std::shared_ptr<PassRoadPack>> GetPassRoadPack(std::string id);
    Task<int> GetGoal(std::string id);
    static Task<std::shared_ptr<PassRoadItem>> GetPricyPassRoads(std::string id);
    static Task<std::shared_ptr<PassRoadItem>> GetFreePassRoads(std::string id);

private:
    int _goal = 0;
};

} // namespace marnavo
