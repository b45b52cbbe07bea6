/*
 * Fills the records behind list rows from the rules script, from fixed numbers or from a player's
 * record. Ranking rows work out their zone once, when they are made, from two sizes shared by all
 * rows, so a later change of the sizes does not reach rows that exist.
 */
#include "model/ListRecords.h"

#include "base/Format.h"
#include "base/ProcessState.h"
#include "net/thrift/PlayerRecords.h"
#include "rules/ScriptEngine.h"

namespace marnavo {
namespace {

struct RankingSize {
    int ALL_OPPONENTS_COUNT = 0;
    int BORDER_OPPONENTS_COUNT = 0;
};

} // namespace

// The index is a flag: 1 stays 1, and every other number becomes 0.
RankingTab::RankingTab(const VariantMap& map)
    : type(static_cast<Types>(map.at("type").AsInt())),
      index(map.at("index").AsInt() == 1 ? 1 : 0),
      minLength(map.at("minLength").AsInt()),
      length(map.at("length").AsInt()),
      nears(map.at("nears").AsInt()),
      board(map.at("board").AsString()),
      icon(map.at("icon").AsString()) {}

std::string RankingTab::ToString() const {
    return Format("type: {0}, index: {1}, length: {2}, nears: {3}, board: {4}, icon: {5}", type, index, length, nears,
                  board, icon);
}

// The fields belong to the base, so they are set in the body; a derived class cannot name them in
// its initializer list.
TribeRankingTab::TribeRankingTab() {
    type = Types::tribe;
    minLength = 3;
    length = 20;
    nears = 2;
    board = "tribe";
    icon = "tribe-ranking-icon";
}

int& PlayerRankingItemData::ALL_OPPONENTS_COUNT() {
    return ProcessState<RankingSize>().ALL_OPPONENTS_COUNT;
}

int& PlayerRankingItemData::BORDER_OPPONENTS_COUNT() {
    return ProcessState<RankingSize>().BORDER_OPPONENTS_COUNT;
}

// The flags read the rank through baseData because record has been moved from by then, which
// relies on baseData being declared first. The record must not be null. With 50 opponents and a
// border of 10, ranks 1 to 10 win and 41 to 50 lose; 51 is neither.
PlayerRankingItemData::PlayerRankingItemData(std::shared_ptr<PlayerRecord> record, RankingTab::Types type)
    : baseData(std::move(record)),
      type(type),
      isWinner(baseData->rank <= BORDER_OPPONENTS_COUNT()),
      isLoser(baseData->rank <= ALL_OPPONENTS_COUNT() &&
              baseData->rank > ALL_OPPONENTS_COUNT() - BORDER_OPPONENTS_COUNT()) {}

InviteeRewardData::InviteeRewardData(std::shared_ptr<InvitedPlayerRecord> record) : invitedPlayer(std::move(record)) {
    // Phases count from 1 but the list from 0, so the gems for phase 1 are at position 0.
    for (int phase = 1; phase <= rewardListCount; ++phase) {
        ExecutionContext context("player");
        context.Arguments.Set("phase", phase);
        rewardCountList.push_back(ScriptEngine::instance()->GetVariable("@invitationGemsForInviter", context).AsInt());
    }
}

} // namespace marnavo
