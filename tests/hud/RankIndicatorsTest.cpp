/*
 * Checks two lookups without starting a game: the text key that replaces a generated player name,
 * and the sprite that stands for a league.
 */
#include "hud/indicators/RankIndicators.h"

#include <gtest/gtest.h>

namespace marnavo {
namespace {

// Both conditions must hold: a level below 5 and "player-" in the name, even midway. The zova flag
// only chooses between the two keys.
TEST(PlayerNameTest, AGeneratedNameGivesWayToAPlaceholderBelowLevelFive) {
    const struct {
        int level;
        const char* name;
        bool zova;
        std::optional<std::string> key;
    } cases[] = {
        {4, "player-5821", false, "general_name_for_players_below_level_5"},
        {1, "player-5821", true, "zova_general_name_for_players_below_level_5"},
        {5, "player-5821", false, std::nullopt},
        {4, "Arash", false, std::nullopt},
        {4, "the player-of-Yazd", false, "general_name_for_players_below_level_5"},
    };
    for (const auto& one : cases)
        EXPECT_EQ(PlayerNameIndicator::PlaceholderKey(one.level, one.name, one.zova), one.key) << one.name << one.level;
}

TEST(RankSpriteTest, ALeagueShowsItsSelectedBadgeAndNoLeagueTheCup) {
    EXPECT_EQ(RankSprite(3), "league-3-selected");
    EXPECT_EQ(RankSprite(0), "cup");
}

} // namespace
} // namespace marnavo
