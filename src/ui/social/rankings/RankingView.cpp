/*
 * Fetches the leaderboard of a tab, or takes one from the caller, and shows it as rows in a
 * recycling list. For a tab, SetData empties the list, turns on the waiting sign and sends a
 * numbered request; TakeReply checks the answer and passes it to SetRankingData, which a caller
 * without a tab uses directly. SetRankingData sets the opponent counts that the rows share, builds
 * the rows, finds the player among them and raises Update. The waiting sign goes when a board is
 * applied, when it is too short to show, or when its timer runs out.
 */
#include "ui/social/rankings/RankingView.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/net/ServerLink.h"
#include "map/buildings/Ports.h"
#include "map/harbor/Ship.h"
#include "model/Player.h"
#include "model/Tribe.h"
#include "net/thrift/HarborRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "rules/ScriptEngine.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

using Types = RankingTab::Types;

constexpr Seconds waitingLimit = 5s;
// On the rankings screen the first three of ten rise and the last three fall.
constexpr int boardOpponents = 10;
constexpr int boardBorder = 3;
// The player's row opens below so many rows of those ahead.
constexpr int rowsAbovePlayer = 2;

bool IsEmptySlot(const PlayerRecord& record) {
    return *record.name == "-";
}

// The name by which the server is asked for the tab's board. A league's name ends in its number,
// so a player in league 4 asks for "league4"; a type without a case here uses the board named in
// the tab.
std::string BoardOf(const RankingTab& tab) {
    switch (tab.type) {
    case Types::like: return "weeklyLikes";
    case Types::league: return "league" + ToString(Player::instance()->currentLeague);
    case Types::tribe: return "tribe";
    default: return tab.board;
    }
}

// The harbor's ship, whose board has no tab.
std::shared_ptr<HarborShipData> CurrentHarborShip() {
    // Null when there is no harbor or the harbor has no ship; SetOpponentCounts then takes the
    // ship to have 0 members.
    const Ref<Harbor> harbor = Ship::harbor();
    return harbor && harbor->harborShip ? harbor->harborShip->shipData() : nullptr;
}

} // namespace

int RankingView::CountShown(const std::vector<std::shared_ptr<PlayerRecord>>& records) {
    return static_cast<int>(std::ranges::count_if(records, [](const auto& record) { return !IsEmptySlot(*record); }));
}

std::vector<std::shared_ptr<PlayerRankingItemData>> RankingView::MakeRows(const RankingData& data, Types type) {
    std::vector<std::shared_ptr<PlayerRankingItemData>> rows;
    const auto add = [&](std::shared_ptr<PlayerRecord> record) {
        rows.push_back(std::make_shared<PlayerRankingItemData>(std::move(record), type));
    };
    for (const auto& record : data.topPlayers)
        if (!IsEmptySlot(*record))
            add(record);
    // The gap row comes only with near players. Three named top players and two named near ones
    // make 3 + 1 + 2 = 6 rows, with the gap at index 3.
    if (!data.nearPlayers.empty())
        add(std::make_shared<PlayerRecord>(0, ""));
    for (const auto& record : data.nearPlayers)
        if (!IsEmptySlot(*record))
            add(record);
    return rows;
}

void RankingView::SetData(const RankingTab& tab) {
    currentTab = tab;
    if (tab.type == Types::ship)
        return;
    ClearList();
    errorText->node().SetActive(false);
    SetWaitingToFetchData(true);
    // The callback keeps its own copy of the number. Once request 2 is out, an answer to request 1
    // no longer equals lastRequest and is dropped, in whatever order the two arrive.
    const int request = ++lastRequest;
    const StringMap form{
        {"board", BoardOf(tab)}, {"recordCount", ToString(tab.length)}, {"nearCount", ToString(tab.nears)}};
    ServerLink::SendAPIRequest(this,
                               {.url = AppController::baseURL() + AppConfig::DEF_RANK_URL,
                                .content = Toolbox::ConvertDicToKeyValueStringWithEscape(form)},
                               [this, request](const NetworkResult& result) { TakeReply(request, result); });
}

// An answer that is not to the latest request belongs to a tab that the player has left.
void RankingView::TakeReply(int request, const NetworkResult& result) {
    if (result.stale() || request != lastRequest || !currentTab)
        return;
    if (!result.ok()) {
        Ulvlogger::LogError("Leaderboard request failed: " + HttpStatus::Name(result.response));
        return;
    }
    ClearList();
    const auto data = Decode<RankingData>(result.data);
    // Only named records count towards the minimum: with a minLength of 3, ten records of which
    // eight are empty slots count as 2, and the error text takes the place of the rows.
    if (CountShown(data->topPlayers) < currentTab->minLength) {
        errorText->node().SetActive(true);
        SetWaitingToFetchData(false);
        return;
    }
    SetRankingData(*data);
}

void RankingView::SetOpponentCounts() const {
    if (currentTab) {
        PlayerRankingItemData::ALL_OPPONENTS_COUNT() = boardOpponents;
        PlayerRankingItemData::BORDER_OPPONENTS_COUNT() = boardBorder;
        return;
    }
    const auto ship = CurrentHarborShip();
    const int members = ship ? static_cast<int>(ship->members) : 0;
    ExecutionContext context("harbor");
    // The script works out the rewarded count from this context, so the argument has to be set
    // before the variable is read.
    context.Arguments["totalShipMembers"] = members;
    PlayerRankingItemData::ALL_OPPONENTS_COUNT() = members;
    PlayerRankingItemData::BORDER_OPPONENTS_COUNT() =
        _scriptEngine()->GetVariable("@rewardedPlayersCount", context).AsInt();
}

void RankingView::SetRankingData(const RankingData& data) {
    SetOpponentCounts();
    const Types type = currentTab ? currentTab->type : Types::ship;
    AnyList rows;
    for (auto& row : MakeRows(data, type))
        rows.emplace_back(std::move(row));

    const int player = IndexOfPlayer(rows);
    // A ship's board that keeps its length keeps its rows too, which take the new records from Update.
    const bool keepRows = currentTab && currentTab->type == Types::ship && list->totalCount() == CountOf(rows);
    if (!keepRows) {
        list->AddDataToSource(rows);
        // Without a row for the player, -1 becomes 0 and the list opens at its top.
        list->ShowCell(std::max(player, 0), rowsAbovePlayer);
    }
    SetWaitingToFetchData(false);
    Update.Raise(this, {rows});
    playerDataIndex = player;
}

// The first match wins, and the top rows come before the near ones. A player without a tribe is
// matched by player name only.
int RankingView::IndexOfPlayer(const AnyList& rows) const {
    const Player& player = *Player::instance();
    const std::string tribe = player.hasTribe() ? std::string(*player.tribe->tribeData->name) : std::string();
    for (int index = 0; index < CountOf(rows); ++index) {
        const auto row = rows[static_cast<std::size_t>(index)].Shared<PlayerRankingItemData>();
        const std::string& name = *row->baseData->name;
        if (name == player.playerName() || (!tribe.empty() && name == tribe))
            return index;
    }
    return -1;
}

void RankingView::ClearList() {
    list->ClearCells();
}

void RankingView::SetWaitingToFetchData(bool value) {
    // Setting the value that is already there does nothing, so a repeated true does not restart
    // the running timer.
    if (value == _waiting)
        return;
    // Without this, a wait that ended after 2 s would leave its timer running, and a new wait
    // begun at 4 s would be cut off at 5 s.
    waitingReset.Cancel();
    _waiting = value;
    waitingElement->SetActive(value);
    if (value)
        waitingReset = After(waitingLimit, [this] { RemoveWaitingFlag(); });
}

void RankingView::RemoveWaitingFlag() {
    SetWaitingToFetchData(false);
}

} // namespace marnavo
