#pragma once

#include "core/QovrelObject.h"
#include "core/events/Events.h"
#include "model/ListRecords.h"

namespace marnavo {

class RecyclerVerticalScroll;
class TextLocalization;
struct NetworkResult;
struct PlayerRecord;
struct RankingData;

// One leaderboard as a list of ranking rows: the top rows, a gap, and the rows around the player, whose row the list
// opens at. The list has cells only for the rows in view, so a board of any length opens at once. A tab has the view
// ask the server for its board; without a tab the caller hands the board in, as the harbor does with its ship's.
class RankingView : public QovrelObject {
public:
    // Empty while the view shows a board that its caller gave.
    std::optional<RankingTab> currentTab;
    Ref<RecyclerVerticalScroll> list;
    Ref<Node> waitingElement;
    Ref<TextLocalization> errorText;
    // With the new rows, each time a board is applied.
    Events::DataUpdateHandler Update;
    // The row of the player, or of the player's tribe, in the last board; -1 when it has none.
    int playerDataIndex = -1;

    // Asks for the tab's board, unless the tab is the ship's, whose board its caller gives.
    void SetData(const RankingTab& tab);
    void SetRankingData(const RankingData& data);

    bool waitingToFetchData() const { return _waiting; }
    // A true that nobody resets turns false by itself 5 s later, through RemoveWaitingFlag.
    void SetWaitingToFetchData(bool value);
    void RemoveWaitingFlag();

    // The records that are players, and not empty slots.
    static int CountShown(const std::vector<std::shared_ptr<PlayerRecord>>& records);
    // The rows of a board: the top ones, and after a gap those around the player, without the empty slots.
    static std::vector<std::shared_ptr<PlayerRankingItemData>> MakeRows(const RankingData& data,
                                                                        RankingTab::Types type);

private:
    void TakeReply(int request, const NetworkResult& result);
    void SetOpponentCounts() const;
    void ClearList();
    int IndexOfPlayer(const AnyList& rows) const;

    bool _waiting = false;
    Timer waitingReset;
    // Numbers the requests, so that only the answer to the latest one is shown.
    int lastRequest = 0;
};

} // namespace marnavo
