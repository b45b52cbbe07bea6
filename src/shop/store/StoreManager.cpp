/*
 * Gives the player what a finished purchase holds. The store's PurchaseFinished event starts
 * Grant, which stops at a failed purchase or an unknown sku, and otherwise starts Consume and then
 * does the follow-up of the pack's type. Consume adds the outcomes one by one, collects their
 * flying items, and at the end plays them and refreshes the HUD. Grant does not wait for Consume,
 * so the follow-up can run while outcomes are still being given.
 */
#include "shop/store/StoreManager.h"

#include "base/Format.h"
#include "base/Random.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/config/AppConfig.h"
#include "engine/widgets/UiRect.h"
#include "model/Player.h"
#include "model/ProfileKeyValueManager.h"
#include "model/StorePack.h"
#include "platform/StoreService.h"
#include "progress/piggybank/PiggyBankController.h"
#include "progress/seasonpass/SeasonPassController.h"
#include "shop/PurchaseManager.h"
#include "shop/analytics/AnalyticController.h"
#include "ui/GUIUtils.h"
#include "ui/alerts/LogManager.h"
#include "ui/flying/GUIAnimator.h"

namespace marnavo {
namespace {

// What the storage gets for each tool, and how the log names it.
constexpr std::pair<ResourceType, const char*> tools[] = {
    {ResourceType::brick, " bricks."},   {ResourceType::axe, " axes."},  {ResourceType::rope, " ropes."},
    {ResourceType::pin, " pins."},       {ResourceType::box, " boxes."}, {ResourceType::hammer, " hammer."},
    {ResourceType::trowel, " trowels."},
};

Vec3 ScreenCentre() {
    const UiRect* canvas = GUIUtils::_canvas().Get<UiRect>();
    const Vec2 size = canvas ? canvas->worldRect().size() : Vec2{};
    // Halves whole pixels, so a canvas of 1081 by 1920 gives 540 and 960. Without a canvas the
    // size is zero and the point is the origin.
    return {static_cast<float>(static_cast<int>(size.x) / 2), static_cast<float>(static_cast<int>(size.y) / 2), 0};
}

} // namespace

void StoreManager::OnCreated() {
    PurchaseManager::store().PurchaseFinished.Add(this, &StoreManager::IAB_ConsumeFinishedHandler);
}

void StoreManager::IAB_ConsumeFinishedHandler(const StorePurchase& purchase) {
    // Grant receives a copy of the purchase, since it can suspend and outlive the event's
    // argument.
    Grant(purchase);
}

Task<> StoreManager::Grant(StorePurchase purchase) {
    // Whatever happens below, the HUD's buttons come back.
    struct EndWaiting {
        // Runs on each co_return and on an exception too. For a special offer or piggy bank it
        // comes after their awaits, so the shop stays in waiting until those are done.
        ~EndWaiting() {
            if (const auto manager = PurchaseManager::instance())
                manager->SetShopIndicatorWaiting(false);
        }
    } endWaiting;
    // Both signs must agree: a response other than 0 counts as failed even if succeeded is set.
    if (purchase.response != 0 || !purchase.succeeded) {
        if (!purchase.cancelled())
            ReportFailure(purchase);
        co_return;
    }

    std::shared_ptr<StorePack> pack;
    try {
        // If the lookup throws, pack stays null and the check below ends the grant.
        pack = _purchaseManager()->GetStorePackBySku(purchase.productId);
    } catch (const std::exception& error) {
        Ulvlogger::LogError(
            std::string("StoreManager/IAB_ConsumeFinishedHandler: finding store pack with sku failed with error ") +
            error.what());
    }
    if (!pack) {
        Ulvlogger::LogWarning("StoreManager/IAB_ConsumeFinishedHandler: store pack is empty");
        co_return;
    }
    // Logged without leaving: the follow-up of the pack's type still runs, and Consume has nothing
    // to add.
    if (pack->outcomes.empty())
        Ulvlogger::LogError("StoreManager/IAB_ConsumeFinishedHandler: Pack outcomes is null");
    // Outcomes and key are passed by value, so Consume owns what it works on and the pack keeps
    // its own for the lines below.
    ConsumeBundleOutcomes(pack->outcomes, pack->key);

    switch (pack->purchaseType) {
    case StorePack::PurchasePackType::gem:
        // front() needs at least one outcome. The log line names the first one alone, though
        // Consume gives them all.
        if (pack->outcomes.empty())
            Ulvlogger::Log("Consumed " + pack->key + " and added no gems.");
        else
            Ulvlogger::LogFormat("Consumed {0} and added {1} gems and added {2} bonus.", pack->key,
                                 pack->outcomes.front().count, pack->outcomes.front().bonus);
        AnalyticController::LogEvent("OnGemConsume", {{"packKey", pack->key}});
        break;
    case StorePack::PurchasePackType::specialOffer:
        co_await ProfileKeyValueManager::instance()->updatekey("", "");
        // Comes after the awaited profile update. SpecialOfferIndicator reads this limit to decide
        // whether its button may show.
        _purchaseManager()->UpdateValidSpecialOfferPackTimeLimitFromScript();
        break;
    case StorePack::PurchasePackType::piggyBank:
        if (const auto piggyBank = PiggyBankController::instance())
            co_await piggyBank->PurchaseShopPack();
        break;
    default: break;
    }
}

// A player who cancels knows it already; a failure is told, and reported with its reason.
void StoreManager::ReportFailure(const StorePurchase& purchase) {
    // The try covers the analytics alone: if the report throws, the player still gets the alert
    // below.
    try {
        AnalyticController::PurchaseFailedLogEvent(
            {{"PackageName", purchase.productId},
             {"IsMyCountryTimeZone", Format("{0}", AppConfig::isMyCountryTimezone())},
             {"Reasons", purchase.reason.empty() ? Format("response {0}", purchase.response) : purchase.reason}},
            EnumName(AppController::market()));
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("StoreManager: the failed purchase was not reported: ") + error.what());
    }
    LogManager::instance()->Alert("purchase_failed_message", LogManager::Type::error,
                                  GUIUtils::GetColor(GUIUtils::Colors::redAlert), LogManager::AlertPosition::top);
}

void StoreManager::ConsumeBundleOutcomes(Outcomes outcomes, std::string bundleKey) {
    // Drops the task, which makes this a call that returns without waiting; both arguments move
    // into the coroutine, which keeps them across its awaits.
    Consume(std::move(outcomes), std::move(bundleKey));
}

Task<> StoreManager::Consume(Outcomes outcomes, std::string bundleKey) {
    Ulvlogger::Log("Consume of " + bundleKey + "started");
    for (const Outcome& outcome : outcomes) {
        const std::string name = outcome.product->name;
        const ResourceType type = outcome.type();
        // The season pass has its own controller. The continue also skips the flying item, so a
        // pass adds nothing to the animation below.
        if (type == ResourceType::seasonPassBundle) {
            co_await SeasonPassController::instance()->PurchaseSeasopnPassPack();
            continue;
        }
        // Searches the table by the first half of each pair; the second half ends the log line.
        // Three bricks go to the storage and log "added 3 bricks.". A new tool needs its row in
        // the table, because a type that matches no branch changes no balance yet still gets its
        // flying item.
        const auto tool = std::ranges::find(tools, type, &std::pair<ResourceType, const char*>::first);
        if (tool != std::end(tools)) {
            _player()->storage.Increase(type, outcome.count);
            Ulvlogger::Log("Consume: added " + std::to_string(outcome.count) + tool->second);
        } else if (type == ResourceType::gem) {
            _player()->AddPearl(outcome.count, Player::Reason::StorePackageConsume, bundleKey);
            Ulvlogger::LogFormat("Consume: added {0} gems.", outcome.count);
        } else if (type == ResourceType::money) {
            _player()->AddMoney(outcome.count, Player::Reason::StorePackageConsume, bundleKey);
            Ulvlogger::LogFormat("Consume: added {0} coins.", outcome.count);
        }
        // The amount is already added at this point, so the player's balance does not depend on
        // the animation. Awaiting here keeps the outcomes in their order.
        co_await GUIAnimator::AddExplosionItems(name, 1, false);
    }
    // Played once for the whole bundle, after the loop has added the items, with a random time
    // between half a second and one second.
    GUIAnimator::StartExplodeAnimation(ScreenCentre(), Seconds(Random::Range(0.5f, 1.0f)), 0s, false);
    // Refreshed after the loop, so one update of each display covers every outcome.
    _player()->UpdateGemGUI(true);
    _player()->UpdateMoneyGUI(true);
    _player()->UpdateResourceGUI(true);
    Ulvlogger::Log("Consume " + bundleKey + "finished");
    AnalyticController::LogEvent("OnBundleConsume", {{"bundleKey", bundleKey}});
}

} // namespace marnavo
