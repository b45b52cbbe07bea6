/*
 * Fills the name and rank counters from the player and keeps the player's own current through
 * events. A rank change is handled in two steps: the event writes the new number at once and
 * starts a timer, and when the timer ends the number is compared with the last mark and a gain
 * floats upward. lastRank is the mark that gains are measured from, newRank the latest number
 * reported. On a visit the badge and the rank are written once, with no listener for changes.
 */
#include "hud/indicators/RankIndicators.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "core/AppController.h"
#include "core/resources/ResourceManager.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiRect.h"
#include "model/Player.h"
#include "net/thrift/LoadRecords.h"
#include "ui/localization/Localization.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

constexpr Seconds celebrationDelay = 1s;
constexpr Seconds rise = 1s;
// How far the "+n" rises, in canvas units.
constexpr float riseHeight = 60;
constexpr int firstLevelWithOwnName = 5;

void ShowRankBadge(Image& icon) {
    icon.SetSprite(ResourceManager::GetSprite(RankSprite(Player::instance()->currentLeague)));
}

std::string RankLabel(int rank) {
    return Localization::GetNumbers(rank) + " ";
}

} // namespace

std::string RankSprite(int league) {
    return league != 0 ? "league-" + ToString(league) + "-selected" : "cup";
}

std::optional<std::string> PlayerNameIndicator::PlaceholderKey(int level, std::string_view name, bool zova) {
    // Both conditions must hold for a placeholder: at level 4 "player-81" gives a key, while at
    // level 5, or with a name such as "Mira", the result is empty and the name itself is shown.
    if (level >= firstLevelWithOwnName || !Contains(name, "player-"))
        return std::nullopt;
    return zova ? "zova_general_name_for_players_below_level_5" : "general_name_for_players_below_level_5";
}

Task<> PlayerNameIndicator::OnMapLoaded() {
    viewSelfProfileButton->Clicked.Add(this, &PlayerNameIndicator::ViewSelfProfile);
    _player()->OnPlayerNameChange.Add(this, [this] { UpdateLabel(_player()->playerName()); });
    return {};
}

Task<> PlayerNameIndicator::OnLoaderKilled() {
    SetPlayerNameText();
    return {};
}

void PlayerNameIndicator::SetPlayerNameText() {
    const std::string& name = _player()->playerName();
    const auto placeholder = PlaceholderKey(_player()->level(), name, AppController::isZovaVersion());
    UpdateLabel(placeholder ? Localization::instance()->GetString(*placeholder) : name);
}

void PlayerNameIndicator::UpdateLabel(const std::string& text) {
    if (playerNameText)
        playerNameText->SetText(false, text + " ");
}

void PlayerNameIndicator::ViewSelfProfile() {
    _popupManager()->Add(PopupType::playerProfile,
                         AnyMap{{"overlayEnabled", true}, {"playername", _player()->playerName()}});
    SetPlayerNameText();
}

Task<> RankIndicator::OnMapLoaded() {
    co_await Indicator::OnMapLoaded();
    // A node that is off after the base step gets no listeners, no badge and no text.
    if (!node().switchedOn())
        co_return;
    if (const Ref<Button> button = node().Get<Button>())
        button->Clicked.Add(this, [] { _navigator()->Push(ScreenType::allrankings); });
    const bool league = _player()->currentLeague != 0;
    yourRank->SetText(true, league ? "your_league_rank" : "your_rank");
    ShowRankBadge(*iconImage);
    _rankUpTransform = diffText->node();
    // The x at rest is read once here, because each step of the rise has to write both
    // coordinates.
    restX = RectOf(*_rankUpTransform).anchorOffset().x;
    lastRank = _player()->loadedData->rank;
    // Both marks start at the loaded rank, so the first gain is measured from there.
    newRank = lastRank;
    if (indicatorText)
        indicatorText->SetText(RankLabel(lastRank));
    _player()->RankChange.Add(this, &RankIndicator::Player_RankChange);
}

// A burst of changes ends in one celebration, a second after the last of them.
void RankIndicator::Player_RankChange(const PlayerEvent::PlayerChangesArgs& args) {
    pendingAnimation.Cancel();
    newRank = args.newValue;
    if (indicatorText)
        indicatorText->SetText(RankLabel(newRank));
    pendingAnimation = After(celebrationDelay, [this] { RankAnimation(); });
}

// A smaller number is a better rank. A worse one only lowers the mark from which the next gain counts.
void RankIndicator::RankAnimation() {
    pendingAnimation.Cancel();
    Node& icon = iconImage->node();
    // A tween cut short could leave the icon scaled, so it is stopped before the size is reset.
    Tween::Stop(icon);
    icon.SetLocalScale({1, 1, 1});
    if (newRank < lastRank && _rankUpTransform) {
        // From 120 to 95 the text reads "+25". From 95 to 120 nothing rises, but lastRank becomes
        // 120, so a return to 95 shows "+25" again.
        diffText->SetText(false, "+" + Localization::GetNumbers(lastRank - newRank));
        _rankUpTransform->SetActive(true);
        Tween::Value(*_rankUpTransform, 0, riseHeight, rise)
            .Easing(Ease::outSine)
            .OnStep(this, [this](float height) { RectOf(*_rankUpTransform).SetAnchorOffset({restX, height}); })
            .OnComplete(this, &RankIndicator::rankUpCompleteted);
    }
    lastRank = newRank;
}

// Puts the text back at height 0 and hides it until RankAnimation switches it on for the next
// gain.
void RankIndicator::rankUpCompleteted() {
    RectOf(*_rankUpTransform).SetAnchorOffset({restX, 0});
    _rankUpTransform->SetActive(false);
}

Task<> VisitRankIndicator::OnMapLoaded() {
    co_await Indicator::OnMapLoaded();
    if (!node().switchedOn())
        co_return;
    ShowRankBadge(*iconImage);
    if (indicatorText)
        indicatorText->SetText(RankLabel(_player()->loadedData->rank));
}

} // namespace marnavo
