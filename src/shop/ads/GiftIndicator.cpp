/*
 * Offers gems for a rewarded video through a HUD button that shows itself only when its checks
 * pass. The end of loading, a level-up, a newly loaded video and a paid reward each call
 * checkButtonAvailability, which hides the button and runs the tests in one task at a time. A
 * click shows the video, and a completed one leads to PayReward, which counts it, adds the gems,
 * tells the server and checks again. minButtonAvailableTime, shared by the click, the payment and
 * the check, spaces the offers.
 */
#include "shop/ads/GiftIndicator.h"

#include "base/Loom.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/training/Training.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "model/Player.h"
#include "net/NetworkManager.h"
#include "rules/ScriptEngine.h"
#include "shop/ads/AdsManager.h"
#include "shop/ui/SplitTestSprites.h"
#include "ui/flying/GUIAnimator.h"
#include "ui/skin/Skin.h"

namespace marnavo {
namespace {

// The server's remaining count and the reward event must use the same type, so both take it from
// here.
constexpr char videoType[] = "rewarded_video_button";

} // namespace

Task<> GiftIndicator::OnLoaderKilled() {
    checkButtonAvailability();
    AdsManager::instance()->OnRewardVideoBecomeAvailable.Add(this, &GiftIndicator::OnRewardVideoBecomeAvailable);
    Training::instance()->OnLevelupEnds.Add(this, &GiftIndicator::Indicator_OnLevelupCheck);
    button->Clicked.AddIfAbsent(this, &GiftIndicator::ClickListener_ShowVideo);
    return {};
}

void GiftIndicator::Indicator_OnLevelupCheck() {
    Ulvlogger::Log("GiftIndicator.Indicator_OnLevelupCheck");
    // The work runs later on the main thread, and the indicator may be gone by then, so the
    // reference is tested first.
    Loom::DispatchToMainThread([self = Ref(this)] {
        if (self)
            self->checkButtonAvailability();
    });
}

void GiftIndicator::OnRewardVideoBecomeAvailable(IAdsService*) {
    Ulvlogger::Log("GiftIndicator.OnRewardVideoBecomeAvailable");
    Loom::DispatchToMainThread([self = Ref(this)] {
        if (self)
            self->checkButtonAvailability();
    });
}

void GiftIndicator::checkButtonAvailability() {
    // Each of the device's video placements says when it has loaded, often in one frame: one check answers them all.
    if (!checking.done())
        return;
    checking = CheckAvailability();
}

Task<> GiftIndicator::CheckAvailability() {
    // Nobody awaits this task, so its failures are logged here. The button is hidden before any
    // test, and so an early return or an exception leaves it hidden.
    try {
        node().SetActive(false);
        Ulvlogger::Log("GiftIndicator: checkButtonAvailability");
        // The time is read again on each round, so PayReward can shorten a wait in progress. If a
        // click at second 0 closes the offer until 120 and a payment at second 40 moves that to
        // 50, the loop ends at the first wake from 50 on, within about 5 seconds.
        while (Clock::Now() < minButtonAvailableTime)
            co_await Delay(5s);

        // typeid gives the object's actual class, so a derived indicator would ask the formulas
        // for its own levels.
        const std::string className = TypeName(typeid(*this));
        const int show = _scriptEngine()->EvaluateFormula("get_indicator_show_level", {{"t", className}}).AsInt();
        const int hide = _scriptEngine()->EvaluateFormula("get_indicator_hide_level", {{"t", className}}).AsInt();
        const int level = _player()->level();
        // The upper level is excluded: with show 5 and hide 20, levels 5 to 19 pass, and level 20
        // does not.
        if (level < show || level >= hide) {
            Ulvlogger::LogFormat("GiftIndicator: checkButtonAvailability: level {0} is not in range [{1}, {2}]", level,
                                 show, hide);
            co_return;
        }
        // With a cost of 0 gems, the daily limit and a loaded video are what matter. If no video
        // is loaded, this call also asks for one, and its arrival starts a new check.
        if (!AdsManager::instance()->CanShowRewardVideoAd(0, AdZone::rewardedVideoAdDeafult)) {
            Ulvlogger::Log("GiftIndicator: checkButtonAvailability: reward video is not available");
            co_return;
        }
        // The server is asked last, after the local tests have passed, which saves a request when
        // they fail. One remaining video is enough.
        if (co_await CheckLimitAds() >= 1)
            node().SetActive(true);
        else
            Ulvlogger::Log("GiftIndicator: checkButtonAvailability: limit ads for today is reached");
    } catch (const std::exception& error) {
        Ulvlogger::LogErrorFormat("GiftIndicator: checkButtonAvailability failed: {0}", Describe(error));
    }
}

Task<int> GiftIndicator::CheckLimitAds() {
    try {
        const NetworkResult result = co_await NetworkManager::SendAPIRequestAsync(
            {.url = AppController::baseURL() + AppConfig::DEF_REWARDED_AD_REMAINING_COUNT,
             .content = Toolbox::ConvertDicToKeyValueString({{"type", videoType}})});
        if (!result.ok())
            throw std::runtime_error("the count of videos was refused: " + HttpStatus::Name(result.response));
        Ulvlogger::Log("get limit banner Ads from server: " + result.data);
        const auto count = ParseInt(result.data);
        if (!count)
            throw std::invalid_argument("not a count of videos: " + result.data);
        co_return *count;
    } catch (const std::exception& error) {
        Ulvlogger::LogException(error);
    }
    // A refusal, an unreadable count or a failed request all become 0, which keeps the button
    // hidden.
    co_return 0;
}

int GiftIndicator::GetGemRewardCountFromScript() {
    return _scriptEngine()->EvaluateFormula("ads_video_gem_order_reward").AsInt();
}

void GiftIndicator::ClickListener_ShowVideo() {
    // Checks made in the next two minutes wait instead of offering the button again. A video that
    // is skipped or never starts leaves this time standing; PayReward shortens it.
    minButtonAvailableTime = Clock::Now() + 120s;
    AdsManager::instance()->ShowRewardVideo(
        [self = Ref(this)](bool completed) {
            if (self)
                self->OnAdResultListener(completed);
        },
        AdZone::rewardedVideoAdDeafult);
}

void GiftIndicator::OnAdResultListener(bool isCompleted) {
    Ulvlogger::LogFormat("GiftIndicator: Show reward video result = {0}", isCompleted);
    if (isCompleted)
        PayReward();
}

Task<> GiftIndicator::PayReward() {
    try {
        // The video is counted before the check below reads the limit. With a limit of 5, the
        // fifth video brings the count to 5 and the button stays hidden.
        AdsManager::instance()->RewardVideoAdDisplayComplete();
        // The amount is read once and kept, so that the animation shows the same number of gems
        // that was added.
        gemCount = GetGemRewardCountFromScript();
        _player()->AddPearl(gemCount, Player::Reason::RewardCollect, "adGiftIndicator");
        SendRewardToServer();
        minButtonAvailableTime = Clock::Now() + 10s;
        // This does not wait for the check: the animation follows after half a second while the
        // check goes on by itself.
        checkButtonAvailability();
        co_await Delay(0.5s);
        GUIAnimator::Achieve(ResourceType::gem, gemCount, button->node().position(), 1.5s, 0s, false);
    } catch (const std::exception& error) {
        Ulvlogger::LogException(error);
    }
}

void GiftIndicator::SendRewardToServer() {
    _networkManager()->AddEvent("OnRewardedAdViewed", {{"type", videoType}}, true);
}

namespace {

void BuildGiftIndicator(Node& root) {
    using namespace skin;
    constexpr float side = 150;
    const auto gift = RoundButton(root, "button", "gift", Tone::gold).Size(side, side);
    // As large as its button, so that whoever pins it places the button itself.
    PinTo(root, Anchor::topStart, {});
    SetWidth(root, side);
    SetHeight(root, side);
    auto& indicator = root.Add<GiftIndicator>();
    // OnLoaderKilled and PayReward use the button without testing it, so the template must set it.
    indicator.button = gift;
    indicator.iconImage = IconOf(&*gift);
    Icon(gift, "video", "icon-video", 60).At(Anchor::bottomEnd, {12, -12});
    Icon(gift, "gem", {}, 56).At(Anchor::bottomStart, {2, -10}).node().Add<GemSpriteAssignerForSplitTest>();
}

const Template giftIndicator("others", "GiftIndicator", BuildGiftIndicator);

} // namespace
} // namespace marnavo
