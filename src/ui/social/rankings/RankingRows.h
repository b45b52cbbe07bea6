#pragma once

#include "base/Math.h"
#include "core/events/Events.h"
#include "core/events/ScrollEvent.h"
#include "model/ListRecords.h"
#include "ui/renderers/BaseTabButtonItemRenderer.h"
#include "ui/social/players/FriendItemButtonListTooltipTrigger.h"

#include <array>

namespace marnavo {

class BoardLeaguesPopup;
class Image;
class RankingView;
class TextLocalization;

// One row of a leaderboard, or the gap between its top rows and those around the player.
class RankingItemRenderer : public BaseItemRenderer {
public:
    Ref<TextLocalization> rankText;
    Ref<TextLocalization> nameText;
    Ref<TextLocalization> pointText;
    Ref<TextLocalization> levelText;
    Ref<Image> rankImage;
    Ref<Image> detailBadge;
    Ref<Image> holderBackground;
    // The row of the player, or of the player's tribe.
    Color ownerColor;
    // Of the even rows and of the odd ones.
    std::array<Color, 2> colors;
    // The row's content, which a gap row hides.
    Ref<Node> holder;
    Ref<Node> gap;

    std::shared_ptr<PlayerRankingItemData> playerRankingData;
    Ref<RankingView> rankingView;

    void SetData(const Any& data) override;
    void OnDestroy() override;
    // Null for a gap row or a cell without a row.
    std::shared_ptr<PlayerRecord> GetPlayerRecord() const;

private:
    void Draw();
    void DrawBoardLook(PlayerRecord& record);
    void DrawShipBadge(const PlayerRecord& record);
    void RankingView_Update(const Events::RankingsEventArgs& args);
};

// The menu of a ranking row: a player's city and profile, or a tribe's profile.
class RankItemButtonListTooltipTrigger : public FriendItemButtonListTooltipTrigger {
public:
    // The gap between the top rows and the near ones has no menu.
    void OnPointerUp(const PointerEvent& event) override;

protected:
    bool GetPlayerRecord() override;
};

// A tab of the rankings screen; its row is a RankingTab.
class RankingsTabButtonItemRenderer : public BaseTabButtonItemRenderer {
public:
    void SetData(const Any& data) override;
};

// A league of the leagues popup, which leans with the drag that moves the list.
class BoardLeaguesItemRenderer : public BaseItemRenderer {
public:
    Ref<TextLocalization> descriptionText;
    Ref<TextLocalization> leagueNameText;
    Ref<TextLocalization> leagueNumber;
    Ref<Image> leagueIcon;
    Ref<Image> leagueIconHilighted;

    Ref<BoardLeaguesPopup> boardLeaguesPopup;
    std::shared_ptr<LeaguesData> leagueData;
    int scrollDirection = 0;

    void SetData(const Any& data) override;
    void OnDestroy() override;

private:
    void Draw();
    void Tilt();
    void Popup_ScrollChanged(const ScrollEvent::ScrollArgs& args);
};

} // namespace marnavo
