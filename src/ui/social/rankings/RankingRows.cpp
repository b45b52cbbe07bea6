/*
 * Draws the rows of the leaderboards, the tabs above them and the cards of the leagues popup. A
 * list gives a cell its data through SetData, which keeps it and draws. On the way, a ranking row
 * subscribes to the RankingView above it and a league card to its popup, so later answers and
 * drags reach cells without new data from the list; OnDestroy ends both subscriptions. Drawing a
 * ranking row also writes the relation into its record, and the menu trigger later passes on that
 * same record.
 */
#include "ui/social/rankings/RankingRows.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/resources/ResourceManager.h"
#include "core/time/TimeManagerCore.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "map/buildings/Ports.h"
#include "map/harbor/Ship.h"
#include "model/Player.h"
#include "model/Tribe.h"
#include "net/thrift/HarborRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "ui/lists/ListUI.h"
#include "ui/localization/Localization.h"
#include "ui/social/rankings/AllRankingsScreen.h"
#include "ui/social/rankings/RankingView.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

using Types = RankingTab::Types;
using Relation = PlayerRelation::Type;

// Multiplied by the scroll direction: -1 gives -10 degrees, 0 stands upright and 1 gives 10.
constexpr float tiltDegrees = 10;
// The length of one fade; out and back again takes two seconds.
constexpr Seconds blink = 1s;

// Also switches the node on, since a reused cell may have hidden it for its previous row.
void ShowSprite(Image& image, const std::string& sprite) {
    image.SetSprite(ResourceManager::GetSprite(sprite));
    image.node().SetActive(true);
}

// Both must be empty: a row with a name but an id of 0 is still drawn as an ordinary one.
bool IsGap(const PlayerRecord& record) {
    return record.name.empty() && record.id == 0;
}

// Whether the harbor's ship has already come in.
bool ShipHasArrived() {
    const Ref<Harbor> harbor = Ship::harbor();
    // A missing harbor, port or harbor record ends in null, which counts as not arrived.
    const auto ship = harbor && harbor->portData ? harbor->portData->harborData : nullptr;
    // Strictly earlier: a ship due at 1000 has not arrived at 1000, but has at 1001.
    return ship && ship->arrivalTime < TimeManagerCore::UtcNowTimestamp();
}

} // namespace

void RankingItemRenderer::SetData(const Any& data) {
    playerRankingData = data.Shared<PlayerRankingItemData>();
    // Looked up once per cell, however often the list reuses it. If no view is found among the
    // parents, the next SetData tries again.
    if (!rankingView)
        if ((rankingView = node().GetInParents<RankingView>()))
            rankingView->Update.AddIfAbsent(this, &RankingItemRenderer::RankingView_Update);
    Draw();
}

void RankingItemRenderer::OnDestroy() {
    if (rankingView)
        rankingView->Update.Remove(this, &RankingItemRenderer::RankingView_Update);
    rankingView = nullptr;
}

std::shared_ptr<PlayerRecord> RankingItemRenderer::GetPlayerRecord() const {
    return playerRankingData ? playerRankingData->baseData : nullptr;
}

void RankingItemRenderer::Draw() {
    if (!playerRankingData)
        return;
    // The item must carry a record here, for a gap row as well.
    PlayerRecord& record = *playerRankingData->baseData;
    if (IsGap(record)) {
        holder->SetActive(false);
        gap->SetActive(true);
        holderBackground->SetColor({0, 0, 0, 0});
        record.relationType = static_cast<int>(Relation::none);
        return;
    }
    // Undoes what a gap row may have left, as the same cell can serve either kind.
    holder->SetActive(true);
    gap->SetActive(false);
    rankText->SetText(false, Localization::GetNumbers(static_cast<int>(*record.rank)));
    nameText->SetText(false, *record.name);
    pointText->SetText(false, Localization::GetIntegralNumber(*record.score));
    levelText->SetText(false, Localization::GetNumbers(static_cast<int>(*record.level)));

    const Player& player = *Player::instance();
    // The row is recognised by name: the player's own on the player boards, the tribe's on the
    // tribe board.
    const bool own =
        *record.name == player.playerName() || (player.hasTribe() && *record.name == *player.tribe->tribeData->name);
    // An index below 0 is raised to 0, because -1 % 2 is -1 in C++ and would read far outside the
    // array. Index 3 gives 1, the odd colour.
    holderBackground->SetColor(own ? ownerColor : colors[static_cast<std::size_t>(std::max(index(), 0) % 2)]);
    DrawBoardLook(record);
}

// Sets what depends on the kind of board: the relation that the menu works from, the icon beside
// the score and the badge.
void RankingItemRenderer::DrawBoardLook(PlayerRecord& record) {
    const auto relate = [&](Relation relation) { record.relationType = static_cast<int>(relation); };
    const auto badge = [&](bool shown, const std::string& sprite = "rank-level") {
        if (shown)
            ShowSprite(*detailBadge, sprite);
        else
            detailBadge->node().SetActive(false);
    };
    switch (playerRankingData->type) {
    case Types::like:
    case Types::league:
    case Types::fendaro_free:
    case Types::fendaro_paid:
        relate(Relation::ranking);
        rankImage->SetSprite(ResourceManager::GetSprite(playerRankingData->type == Types::like ? "unliked-heart-icon"
                                                        : playerRankingData->type == Types::league ? "leaguePoint"
                                                                                                   : "xp"));
        badge(true);
        levelText->node().SetActive(true);
        break;
    case Types::xp:
        relate(Relation::ranking);
        rankImage->SetSprite(ResourceManager::GetSprite("xp"));
        // League 0 means no league and shows no badge; league 3 shows "league-3".
        badge(*record.league > 0, "league-" + ToString(*record.league));
        levelText->node().SetActive(false);
        break;
    case Types::tribe:
        relate(Relation::tribeRanking);
        rankImage->SetSprite(ResourceManager::GetSprite("tribe-button-icon"));
        badge(false);
        break;
    case Types::ship:
        // The player's own ship gets no relation, while the others' rows lead to their harbors.
        relate(*record.name == Player::instance()->playerName() ? Relation::none : Relation::harbor);
        DrawShipBadge(record);
        levelText->node().SetActive(false);
        break;
    default:
        relate(Relation::none);
        rankImage->SetSprite(ResourceManager::GetSprite("xp"));
        badge(false);
        break;
    }
}

// With a score of 50, a loser gets the skull and a winner the gift; the skull wins if both flags
// are set. With a score of 0 the flags don't count, and the skull appears only once the ship is
// in. Every other case shows no badge.
void RankingItemRenderer::DrawShipBadge(const PlayerRecord& record) {
    const bool winner = playerRankingData->isWinner;
    const bool loser = playerRankingData->isLoser;
    if (*record.score != 0 && (winner || loser))
        ShowSprite(*detailBadge, loser ? "skull" : "gift");
    else if (*record.score == 0 && ShipHasArrived())
        ShowSprite(*detailBadge, "skull");
    else
        detailBadge->node().SetActive(false);
}

void RankingItemRenderer::RankingView_Update(const Events::RankingsEventArgs& args) {
    if (!attached() || !playerRankingData)
        return;
    const int row = index();
    // The new data may have fewer rows than the list still shows.
    if (row < 0 || row >= CountOf(args.data))
        return;
    const auto fresh = args.data[static_cast<std::size_t>(row)].Shared<PlayerRankingItemData>();
    // Compares the pointers, not the contents: the same record object means there is nothing new
    // to draw.
    if (!fresh || fresh->baseData == playerRankingData->baseData)
        return;
    // Only the record is exchanged; the board type and the winner and loser flags stay as SetData
    // gave them.
    playerRankingData->baseData = fresh->baseData;
    Draw();
}

void RankItemButtonListTooltipTrigger::OnPointerUp(const PointerEvent& event) {
    const Ref<RankingItemRenderer> cell = node().Get<RankingItemRenderer>();
    const auto record = cell ? cell->GetPlayerRecord() : nullptr;
    // A gap carries a record of its own, so testing for null would not catch it.
    if (record && IsGap(*record))
        return;
    FriendItemButtonListTooltipTrigger::OnPointerUp(event);
}

// Unlike the likers' trigger, this one leaves relationType alone, as drawing the row has already
// set it.
bool RankItemButtonListTooltipTrigger::GetPlayerRecord() {
    const Ref<RankingItemRenderer> cell = node().Get<RankingItemRenderer>();
    itemRenderer = cell;
    playerRecord = cell ? cell->GetPlayerRecord() : nullptr;
    if (!playerRecord)
        Ulvlogger::LogError("Could not get friend's player data.");
    return playerRecord != nullptr;
}

void RankingsTabButtonItemRenderer::SetData(const Any& data) {
    BaseTabButtonItemRenderer::SetData({});
    const auto tab = data.Get<RankingTab>();
    if (!tab)
        return;
    const int league = Player::instance()->currentLeague;
    // A player in league 0 gives the title an empty argument instead of a zero.
    title->SetText(true, "rankings_" + tab->board, league != 0 ? Localization::GetNumbers(league) : std::string());
    ShowSprite(*icon, tab->icon);
}

void BoardLeaguesItemRenderer::SetData(const Any& data) {
    if (!boardLeaguesPopup && owner)
        if ((boardLeaguesPopup = owner->node().GetInParents<BoardLeaguesPopup>())) {
            // A card made in the middle of a drag takes the current lean at once; after that, only
            // changes reach it through the event.
            scrollDirection = boardLeaguesPopup->scrollDirection;
            boardLeaguesPopup->ScrollChanged.AddIfAbsent(this, &BoardLeaguesItemRenderer::Popup_ScrollChanged);
        }
    leagueData = data.Shared<LeaguesData>();
    Tilt();
    Draw();
}

void BoardLeaguesItemRenderer::OnDestroy() {
    if (boardLeaguesPopup)
        boardLeaguesPopup->ScrollChanged.Remove(this, &BoardLeaguesItemRenderer::Popup_ScrollChanged);
    boardLeaguesPopup = nullptr;
}

void BoardLeaguesItemRenderer::Draw() {
    if (!leagueData)
        return;
    const int number = leagueData->index;
    leagueNumber->SetText(true, "league", Localization::GetNumbers(number));
    leagueNameText->SetText(true, "league" + ToString(number));
    // The first league has no points to reach, so its award is not read. From league 2 on, the
    // awards must hold "reachPoint".
    descriptionText->node().SetActive(number > 1);
    if (number > 1)
        descriptionText->SetText(true, "league_reach_point",
                                 Localization::GetNumbers(leagueData->awards.AsMap().at("reachPoint").AsInt()));
    leagueIcon->SetSprite(ResourceManager::GetSprite("league-" + ToString(number)));
    // A reused cell may still be blinking for the current league, and that tween would go on
    // changing the highlight's alpha.
    Tween::StopWithChildren(node());
    const bool current = number == Player::instance()->currentLeague;
    leagueIconHilighted->node().SetActive(current);
    if (!current)
        return;
    ShowSprite(*leagueIconHilighted, "league-" + ToString(number) + "-selected");
    leagueIconHilighted->SetAlpha(1);
    // Fades from 1 to 0 and back, so the alpha is set to 1 beforehand to match the start.
    Tween::Value(leagueIconHilighted->node(), 1, 0, blink).PingPong().Ambient().OnStep(this, [this](float alpha) {
        leagueIconHilighted->SetAlpha(alpha);
    });
}

void BoardLeaguesItemRenderer::Tilt() {
    node().SetLocalAngles({0, 0, static_cast<float>(scrollDirection) * tiltDegrees});
}

void BoardLeaguesItemRenderer::Popup_ScrollChanged(const ScrollEvent::ScrollArgs& args) {
    // The event can repeat a direction while the drag goes on; only a turn needs a new angle.
    if (args.direction == scrollDirection)
        return;
    scrollDirection = args.direction;
    Tilt();
}

} // namespace marnavo
