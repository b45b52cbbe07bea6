#pragma once

#include "hud/indicators/Indicator.h"

namespace marnavo {

class Button;
class TextLocalization;

// The player's name, which opens the player's own profile. Below level 5 a generated name gives way to a placeholder.
class PlayerNameIndicator : public LoadingStateHandler {
public:
    Ref<TextLocalization> playerNameText;
    Ref<Node> layoutGroup;
    Ref<Button> viewSelfProfileButton;

    void SetPlayerNameText();
    void UpdateLabel(const std::string& text);
    // The text key that stands in for the name at that level, if one does.
    static std::optional<std::string> PlaceholderKey(int level, std::string_view name, bool zova);

protected:
    Task<> OnMapLoaded() override;
    Task<> OnLoaderKilled() override;

private:
    void ViewSelfProfile();
};

// The player's rank, or league rank in a league. A gain rises as "+n" a second after the last change, and a tap opens
// the rankings.
class RankIndicator : public Indicator {
public:
    Ref<TextLocalization> diffText;
    Ref<TextLocalization> yourRank;
    int lastRank = 0;
    int newRank = 0;

    void RankAnimation();
    void rankUpCompleteted();

protected:
    Task<> OnMapLoaded() override;

private:
    void Player_RankChange(const PlayerEvent::PlayerChangesArgs& args);

    Ref<Node> _rankUpTransform;
    float restX = 0;
    Timer pendingAnimation;
};

// The rank badge of the city's owner, on a visit.
class VisitRankIndicator : public Indicator {
protected:
    Task<> OnMapLoaded() override;
};

// "league-3-selected" for a player in league 3, else "cup".
std::string RankSprite(int league);

} // namespace marnavo
