/*
 * Turns C++ calls into JavaScript calls on the bundle. Each bridge is a compile-time constant
 * holding a path into the bundle. Calling it passes the path and the arguments to JsScriptEngine,
 * which writes a script, queues it and completes the task once the script has been evaluated. No
 * state is kept here, so the fate of a call depends on the engine's phase: during a start-up it
 * waits, and without a running bundle its task fails. EventController stands apart, as its
 * functions return their result directly.
 */
#pragma once

#include "jshost/JsScriptEngine.h"

namespace marnavo {

// The contract with the server's bundle: each of its functions, and what it takes. A bridge is called like a
// function, never throws, and gives a task of the bundle's answer.
//
//     const int port = (co_await JsScript::ConfigController::getMqttBrokerPortForTypeAsync(type, region)).AsInt();
struct JsScript {
    // The parameter types are fixed where a bridge is declared, not deduced from the call, so
    // arguments convert as for an ordinary function and a wrong number of them does not compile.
    template <class... Parameters>
    struct Bridge {
        // The path is put unquoted before the argument list and evaluated as code, so it must
        // match the bundle letter by letter. A misspelt one compiles and fails only when its job
        // runs. Calling through the owning object also sets `this`: in Lib.MD5.md5(...) it is
        // Lib.MD5.
        const char* function;

        // This is a plain function and not a coroutine, so the references are read into the list
        // before it returns, and temporaries may be passed. Without parameters the list is empty
        // and the script is just init(). The kind of the answer is not checked here: the caller
        // picks a reader, and AsBoolean or AsInt throws JsError when the kind is another.
        Task<JsValue> operator()(const Parameters&... arguments) const {
            return JsScriptEngine::ExecuteFunctionAsync(function, AnyList{Any(arguments)...});
        }
    };
    using Text = std::string;

    // Asks the bundle, at once, what is otherwise asked of the rules script. A failure is logged, and gives null or
    // false. The script sees the context's target only during the call.
    struct EventController {
        // A null may be the variable's value or the sign of a failure, and the caller cannot tell
        // which from the result.
        static JsValue GetVariable(const ExecutionContext& ec, const std::string& name);
        // `parameters` is a map, or null.
        static bool CheckEvent(const ExecutionContext& ec, const std::string& eventType, const Any& parameters = {});
        static bool FireEvent(const ExecutionContext& ec, const std::string& eventType, const Any& parameters = {});
    };

    // JsScriptEngine::Initialize awaits this after the bundle's top level has run and the phase is
    // running. Awaited while the phase is still starting, it would block that start-up for good,
    // since jobs run only in the running phase. If it fails, the engine stops and Initialize gives
    // false.
    static constexpr Bridge<> initAsync{"init"};
    static constexpr Bridge<Any, Any> initObjFromInterfaceAsync{"initObjFromInterface"};

    struct Lib {
        struct MD5 {
            static constexpr Bridge<Any> md5Async{"Lib.MD5.md5"};
        };
    };

    // The bundle's object is Factory, not FactoryController. The struct names only group the
    // bridges for C++ callers and take no part in the script.
    struct FactoryController {
        static constexpr Bridge<> CanShowTimeSkipAdsButton{"Factory.canShowTimeSkipAdsButton"};
    };

    struct CoopController {
        // A name without the Async suffix makes no difference: the answer still comes as a task.
        static constexpr Bridge<> CoopLoadSlotInActivityMaxDuration{"CoopController.coopLoadSlotInActivityMaxDuration"};
        static constexpr Bridge<> CoopLoadSlotMaxBufferCount{"CoopController.coopLoadSlotMaxBufferCount"};
    };

    struct GUIController {
        static constexpr Bridge<> GetGUIMaxAnimationItemCount{"GUIController.getGUIMaxAnimationItemCount"};
    };

    struct ChatController {
        static constexpr Bridge<Any> canSendChatMessageAsync{"ChatController.canSendChatMessage"};
    };

    struct QuestController {
        // The question and init are separate jobs, so a job of another caller may run between the
        // answer to the first and the start of the second.
        static constexpr Bridge<> isInitializedAsync{"QuestController.isInitialized"};
        static constexpr Bridge<> initAsync{"QuestController.init"};
        // A map passed as Any reaches the bundle as one object, not as several arguments: {"a": 1}
        // gives QuestController.processEvent({"a":1}).
        static constexpr Bridge<Any> processEventAsync{"QuestController.processEvent"};
        static constexpr Bridge<Any> collectRewardAsync{"QuestController.collectReward"};
        static constexpr Bridge<Any> getQuestAsync{"QuestController.getQuest"};
        static constexpr Bridge<Any> getAllQuestsWithStateAsync{"QuestController.getAllQuestsWithState"};
        static constexpr Bridge<Any> getAllQuestIdsWithStateAsync{"QuestController.getAllQuestIdsWithState"};
        static constexpr Bridge<> getAllQuestIdsToShowAsync{"QuestController.getAllQuestIdsToShow"};
        static constexpr Bridge<Any> getAllVisibleQuestIdsWithStateAsync{
            "QuestController.getAllVisibleQuestIdsWithState"};
        static constexpr Bridge<Any, Any> getAllQuestIdsWithStateAndTypeAsync{
            "QuestController.getAllQuestIdsWithStateAndType"};
        static constexpr Bridge<> getAllQuestIdsAsync{"QuestController.getAllQuestIds"};
        static constexpr Bridge<Any> fillAllQuestsToRecordAsync{"QuestController.fillAllQuestsToRecord"};
        static constexpr Bridge<> isSeasonPassStartAsync{"QuestController.isSeasonPassStart"};
    };

    struct PassRoadController {
        static constexpr Bridge<> isInitializedAsync{"PassRoadController.isInitialized"};
        static constexpr Bridge<> initAsync{"PassRoadController.init"};
        static constexpr Bridge<Any> processEventAsync{"PassRoadController.processEvent"};
        static constexpr Bridge<Any> collectRewardAsync{"PassRoadController.collectReward"};
        static constexpr Bridge<Any> getPassRoadItemAsync{"PassRoadController.getPassRoadItem"};
        static constexpr Bridge<Any> getPassRoadPackAsync{"PassRoadController.getPassRoadPack"};
        static constexpr Bridge<> getSumGoalsAsync{"PassRoadController.getSumGoals"};
        static constexpr Bridge<Any> getGoalAsync{"PassRoadController.getGoal"};
        // This path and the next keep a capital G, unlike their neighbours. JavaScript names are
        // case-sensitive, so making them uniform would break the calls.
        static constexpr Bridge<Any> GetPricyPassRoadItemIdAsync{"PassRoadController.GetPricyPassRoadItemId"};
        static constexpr Bridge<Any> GetFreePassRoadItemIdAsync{"PassRoadController.GetFreePassRoadItemId"};
        static constexpr Bridge<> getAllPassRoadPacksAsync{"PassRoadController.getAllPassRoadPacks"};
        static constexpr Bridge<> getAllPassRoadPacksIdsAsync{"PassRoadController.getAllPassRoadPacksIds"};
        static constexpr Bridge<> getAllPassRoadPackIdsToShowAsync{"PassRoadController.getAllPassRoadPackIdsToShow"};
        static constexpr Bridge<Any> fillAllPassRoadItemsToRecordAsync{
            "PassRoadController.fillAllPassRoadItemsToRecord"};
        static constexpr Bridge<Any> fillAllPassRoadPacksToRecordAsync{
            "PassRoadController.fillAllPassRoadPacksToRecord"};
        static constexpr Bridge<> purchaseSeasonPassPackageAsync{
            "PassRoadController.purchaseSeasonPassPackageFromClient"};
    };

    // The bundle's initSeasonPassAndTutorial has no bridge here;
    // JsScriptEngine::InitializeSeasonPassAndTutorial calls it by name.
    struct SeasonPassController {
        static constexpr Bridge<> initAsync{"SeasonPassController.init"};
        static constexpr Bridge<> setInitialSeasonPassQuestTimeAsync{
            "SeasonPassController.setInitialSeasonPassQuestTime"};
        static constexpr Bridge<> setInitialSeasonPassCompletionTimeAsync{
            "SeasonPassController.setInitialSeasonPassCompletionTime"};
        // Both parameters are Any, so exchanged arguments still compile and go to the bundle in
        // the wrong order. The same holds for getVariableAsync.
        static constexpr Bridge<Any, Any> setVariableAsync{"SeasonPassController.setVariable"};
        static constexpr Bridge<Any, Any> getVariableAsync{"SeasonPassController.getVariable"};
        // Should a time come as a large number, read it with AsDouble. AsInt keeps the low 32
        // bits, so 3000000000 would come out as -1294967296.
        static constexpr Bridge<> getQuestTimeAsync{"SeasonPassController.getQuestTime"};
        static constexpr Bridge<> getCompletionTimeAsync{"SeasonPassController.getCompletionTime"};
        static constexpr Bridge<> isQuestTimePassedAsync{"SeasonPassController.isQuestTimePassed"};
        static constexpr Bridge<> isCompletionTimePassedAsync{"SeasonPassController.isCompletionTimePassed"};
        static constexpr Bridge<> isSeasonPassEnabledForUserAsync{"SeasonPassController.isSeasonPassEnabledForUser"};
        static constexpr Bridge<> isSeasonPassButtonVisibleAsync{"SeasonPassController.isSeasonPassButtonVisible"};
        static constexpr Bridge<> isSeasonPassPurchasedAsync{"SeasonPassController.isSeasonPassPurchased"};
        // Whether the pass would still earn the player something in the season.
        static constexpr Bridge<> isSeasonPassSellableAsync{"SeasonPassController.isSeasonPassSellable"};
        static constexpr Bridge<> isSeasonPassActivated{"SeasonPassController.isSeasonPassActivated"};
        // Asks isSeasonPassEnabledUnlock, which is a separate function from
        // isSeasonPassEnabledForUser above, so neither bridge can stand in for the other.
        static constexpr Bridge<> isSesonPassEnable{"SeasonPassController.isSeasonPassEnabledUnlock"};
        static constexpr Bridge<> isPlayerRegisteredToSeasonPass{"SeasonPassController.isPlayerRegistered"};
        static constexpr Bridge<> getPlayerSeasonPassPot{"SeasonPassController.getPlayerSeasonPassPot"};
        static constexpr Bridge<> getSeasonPassUnlockLevel{"SeasonPassController.getSeasonPassUnlockLevel"};
    };

    struct PerkController {
        static constexpr Bridge<> IsPerkSystemEnabled{"PerkController.isPerkSystemEnabled"};
        // Text arrives as a quoted JSON string, as in PerkController.isPerkEnabled("a"). It has no
        // null form, so a caller without a name must settle that before the call.
        static constexpr Bridge<Text> IsPerkEnabled{"PerkController.isPerkEnabled"};
        static constexpr Bridge<Text> IsPerkUnlocked{"PerkController.isPerkUnlocked"};
        static constexpr Bridge<> getAllPerks{"PerkController.getAllPerks"};
    };

    struct PiggyBankController {
        static constexpr Bridge<> GetPiggyBankPackageName{"PiggyBankController.getPiggyBankPackageName"};
        static constexpr Bridge<> GetEndDate{"PiggyBankController.getEndDate"};
        static constexpr Bridge<> GetTextLocalizationPrefixKey{"PiggyBankController.getTextLocalizationPrefixKey"};
        static constexpr Bridge<> GetCapacity{"PiggyBankController.getCapacity"};
        static constexpr Bridge<> IsPiggyBankButtonVisible{"PiggyBankController.isPiggyBankButtonVisible"};
        static constexpr Bridge<> GetCurrencyAmount{"PiggyBankController.getCurrencyAmount"};
        // A failure is reported through the task alone. Neither the bridge nor the job queue logs
        // it, so a caller that needs to know must await the task.
        static constexpr Bridge<> ResetData{"PiggyBankController.resetData"};
        static constexpr Bridge<> UpdateState{"PiggyBankController.updateState"};
        static constexpr Bridge<> GetLocalNotificationReminderTime{
            "PiggyBankController.getLocalNotificationReminderTime"};
        static constexpr Bridge<> PurchaseShopPackage{"PiggyBankController.purchaseShopPackage"};
        static constexpr Bridge<> RegisterPlayer{"PiggyBankController.registerPlayer"};
    };

    struct TutorialController {
        static constexpr Bridge<> initAsync{"TutorialController.init"};
        static constexpr Bridge<> stepActionFinishedAsync{"TutorialController.stepActionFinished"};
        static constexpr Bridge<Any> stepActionFinishedForTokenAsync{"TutorialController.stepActionFinishedForToken"};
        static constexpr Bridge<> isTouchDownAsync{"TutorialController.isTouchDown"};
        static constexpr Bridge<> touchDownAsync{"TutorialController.touchDown"};
        static constexpr Bridge<> touchUpAsync{"TutorialController.touchUp"};
        static constexpr Bridge<Any> processEventAsync{"TutorialController.processEvent"};
        static constexpr Bridge<Any> tutorialEventListener{"TutorialController.tutorialEventListener"};
        static constexpr Bridge<> heartbeatAsync{"TutorialController.heartbeat"};
        static constexpr Bridge<> isEnabledAsync{"TutorialController.isEnabled"};
        static constexpr Bridge<> isActiveAsync{"TutorialController.isActive"};
        static constexpr Bridge<> canOldTutorialStartAsync{"TutorialController.canOldTutorialStart"};
        static constexpr Bridge<Any> stepCompletedAsync{"TutorialController.stepCompleted"};
        // The argument becomes a bool before it is written, so a number such as 2 would arrive as
        // true.
        static constexpr Bridge<bool> changeTutorialState{"TutorialController.setTutorialState"};
        static constexpr Bridge<> syncWithOldTutorial{"TutorialController.syncWithOldTutorial"};
    };

    // These bridges reach three objects of the bundle: Shop.ShopController, Shop.SpecialOffers and
    // Shop.DailyRewardController. The path to look for is the one in the string, not the struct's
    // name.
    struct ShopController {
        static constexpr Bridge<> GetPacks{"Shop.ShopController.getPacks"};
        static constexpr Bridge<> GetBonusArrivalTime{"Shop.ShopController.bonusArrivalTime"};
        static constexpr Bridge<> GetBonusDeadLine{"Shop.ShopController.bonusDeadLine"};
        static constexpr Bridge<> GetBundles{"Shop.ShopController.getBundles"};
        static constexpr Bridge<> GetSpecialOffers{"Shop.ShopController.getSpecialOffers"};
        static constexpr Bridge<Text> IsSpecialOfferVisible{"Shop.SpecialOffers.isPackVisible"};
        static constexpr Bridge<Text> GetSpecialOfferIsVisibleUntilTimestamp{
            "Shop.SpecialOffers.getPackIsVisibleUntilTimestamp"};
        // A fractional argument is cut to an int before it is written: 2.9 would be sent as 2.
        static constexpr Bridge<int> getDailyReward{"Shop.DailyRewardController.getDailyReward"};
        static constexpr Bridge<> collectDailyRewardAsync{"Shop.DailyRewardController.collectDailyReward"};
        static constexpr Bridge<> getMaxDailyRewardIteration{"Shop.DailyRewardController.getMaxDailyRewardIteration"};
        static constexpr Bridge<> GetDisabledPackagesForUI{"Shop.ShopController.getDisabledPackagesForUI"};
        // The check and the consumption are two jobs, and others may run between them, so the
        // check's answer can be out of date when the pack is consumed.
        static constexpr Bridge<Text> CheckConsumeExchangePack{"Shop.ShopController.checkConsumeExchangePack"};
        static constexpr Bridge<Text> ConsumeExchangePack{"Shop.ShopController.consumeExchangePack"};
    };

    struct Player {
        // JsScriptEngine calls this for each event that the network manager adds, with the map
        // from DescribeEvent: the event's type, timestamp, parameters, sequence number and instant
        // flag, and two null callbacks. It logs a failure there, so one failed event does not stop
        // the next.
        static constexpr Bridge<Any> networkEventAddedAsync{"Player.networkEventAdded"};
        static constexpr Bridge<Any> levelUpAsync{"Player.levelUp"};
        static constexpr Bridge<> canPlayerReportFraudToday{"Player.canPlayerReportFraudToday"};
        static constexpr Bridge<> canReportFraudAtCurrentLevel{"Player.canReportFraudAtCurrentLevel"};
        static constexpr Bridge<> playerHasReported{"Player.playerHasReported"};
        static constexpr Bridge<> getApiRateLimitCooldownAmount{"Player.getApiRateLimitCooldownAmount"};
        static constexpr Bridge<Text, Text> SavePushNotificationToken{"Player.savePushNotificationToken"};
    };

    struct Analytics {
        static constexpr Bridge<Text> IsTrackerActive{"Analytics.isTrackerActive"};
        static constexpr Bridge<StringMap> SendTrackersInfo{"Analytics.sendTrackersInfo"};
        static constexpr Bridge<StringMap> ShouldSendAttributionInfoToServer{
            "Analytics.shouldSendAttributionInfoToServer"};
        // Each argument becomes a JSON value of its own: "a", "b" and an empty map give
        // Analytics.getCustomRevenueData("a","b",{}). Only the order tells the two texts apart.
        static constexpr Bridge<Text, Text, AnyMap> GetCustomRevenueData{"Analytics.getCustomRevenueData"};
        static constexpr Bridge<Text, Text, AnyMap> ShouldSendPurchaseEventToTracker{
            "Analytics.shouldSendPurchaseEventToTracker"};
        static constexpr Bridge<StringMap> IsAttributed{"Analytics.isAttributed"};
        static constexpr Bridge<> GetGameAnalyticsCustomDimensionValues{
            "Analytics.getGameAnalyticsCustomDimensionValues"};
        static constexpr Bridge<Text> GetTimerAmountForAttributionInfo{"Analytics.getTimerAmountForAttributionInfo"};
        static constexpr Bridge<Text> GetRetryCountForAttributionInfo{"Analytics.getRetryCountForAttributionInfo"};
        static constexpr Bridge<Text> GetSleepTimeForAttributionInfo{"Analytics.getSleepTimeForAttributionInfo"};
        static constexpr Bridge<Text> ShouldSendStepFinishedToAnalytics{
            "Analytics.Tutorial.shouldSendStepFinishedToAnalytics"};
    };

    struct ConfigController {
        static constexpr Bridge<Text, Text> getServiceHostnameAsync{"ConfigController.getServiceHostname"};
        static constexpr Bridge<Text, Text> getMqttBrokerHostnameForTypeAsync{
            "ConfigController.getMqttBrokerHostnameForType"};
        // AsInt needs a JavaScript number here. If the answer were the text "8080", AsInt would
        // throw, while ToInt32 would give 8080.
        static constexpr Bridge<Text, Text> getMqttBrokerPortForTypeAsync{"ConfigController.getMqttBrokerPortForType"};
    };
};

} // namespace marnavo
