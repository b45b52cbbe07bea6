#pragma once

#include "base/EnumNames.h"
#include "base/Math.h"
#include "net/thrift/RecordsFwd.h"
#include "rules/Variant.h"

// What a screen hands to the cells of a list, one record for each row.
namespace marnavo {

class Requirements;

struct DailyRewardsData {
    // The day.
    int index = 0;
    std::shared_ptr<Requirements> rewards;
    bool availabled = false;
    bool collected = false;
    bool today = false;
    bool tomorrow = false;
};

struct LeaguesData {
    int index = 0;
    Variant awards;
};

struct FriendListItemData {
    enum class FriendListTypes { allFriends, invitedFriends };

    std::shared_ptr<PlayerRecord> baseData;
    FriendListTypes type = FriendListTypes::allFriends;
};

struct RankingTab {
    MARNAVO_NESTED_ENUM(Types, none = -1, like, xp, league, tribe, fendaro_free, fendaro_paid, custom_5, custom_6,
                        custom_7, custom_8, custom_9, ship);

    RankingTab() = default;
    // Throws when the map of the rules script lacks one of the fields.
    explicit RankingTab(const VariantMap& map);

    std::string ToString() const;

    Types type = Types::none;
    int index = 0;
    int minLength = 0;
    int length = 0;
    int nears = 0;
    std::string board;
    std::string icon;
};

// The tribes' board as a tab of its own numbers, without a map of the rules.
struct TribeRankingTab : RankingTab {
    TribeRankingTab();
};

struct PlayerRankingItemData {
    // The size of the ranking, and how many rise or fall at each end. The screen sets them before it makes rows.
    static int& ALL_OPPONENTS_COUNT();
    static int& BORDER_OPPONENTS_COUNT();

    PlayerRankingItemData(std::shared_ptr<PlayerRecord> record, RankingTab::Types type);

    std::shared_ptr<PlayerRecord> baseData;
    RankingTab::Types type;
    bool isWinner;
    bool isLoser;
};

struct InviteePlayerButtonData {
    int buttonIndex = 0;
    bool achived = false;
    bool collected = false;
    int rewardCount = 0;
};

struct InviteeRewardData {
    static constexpr int rewardListCount = 3;

    explicit InviteeRewardData(std::shared_ptr<InvitedPlayerRecord> record);

    std::shared_ptr<InvitedPlayerRecord> invitedPlayer;
    // The inviter's gems for each phase.
    std::vector<int> rewardCountList;
};

struct TribeTicketItemData {
    std::string tribeName;
    Color color;
};

} // namespace marnavo
