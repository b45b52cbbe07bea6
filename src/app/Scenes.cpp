// Which object lives in which scene. Objects are created, and get the loading hooks, in the order listed here.

#include "app/Scenes.h"

#include "core/AppController.h"
#include "core/GameManager.h"
#include "core/InputManager.h"
#include "core/PreloadProcess.h"
#include "core/SceneNames.h"
#include "core/device/FirebaseManager.h"
#include "core/diagnostics/CrashMonitoringManager.h"
#include "core/resources/DynamicAssetsManager.h"
#include "core/resources/SoundManager.h"
#include "core/time/TimeManager.h"
#include "engine/scene/World.h"
#include "hud/HudScene.h"
#include "jshost/JsScriptEngine.h"
#include "map/MapScene.h"
#include "map/buildings/StorageManager.h"
#include "model/Player.h"
#include "net/NetworkManager.h"
#include "progress/achievements/AchievementController.h"
#include "progress/piggybank/PiggyBankController.h"
#include "progress/quests/QuestController.h"
#include "progress/seasonpass/PassRoadController.h"
#include "progress/seasonpass/SeasonPassController.h"
#include "progress/training/TrainingScene.h"
#include "rules/ScriptEngine.h"
#include "session/RateUsSystem.h"
#include "session/ServerMessageManager.h"
#include "session/SocialManager.h"
#include "session/UpdateManager.h"
#include "session/UserManager.h"
#include "shop/PurchaseManager.h"
#include "shop/ads/AdVideoOverlay.h"
#include "shop/ads/AdsManager.h"
#include "shop/ads/BannerAdController.h"
#include "social/chat/ChatWatchdogHandler.h"
#include "social/chat/DonationRequestManager.h"
#include "social/chat/TribeChatController.h"
#include "social/chat/UserMQTTNotificationManager.h"
#include "social/coop/CoopManager.h"
#include "social/harbor/HarborChatController.h"
#include "ui/GuiScene.h"
#include "ui/localization/Localization.h"

namespace marnavo {
namespace {

// A node of its own for each manager, named after its class.
template <class... Managers>
void Add(Node& parent) {
    (parent.AddChild(TypeName(typeid(Managers))).template Add<Managers>(), ...);
}

// Passed through at the start of the process. The localization moves out of it, and stays for good.
void BuildPreload(Node& scene) {
    Add<PreloadProcess>(scene);
    if (!Localization::instance())
        Add<Localization>(scene);
}

// Unloaded with the loading page. The controller moves out of it with its children, and stays until a restart.
void BuildLoading(Node& scene) {
    Node& controller = scene.AddChild("AppController");
    controller.Add<AppController>();
    Add<DynamicAssetsManager, FirebaseManager, CrashMonitoringManager>(controller);
    BuildLoadingPage(scene);
}

// Loaded behind the loading page, before the player is asked for.
void BuildMain(Node& scene) {
    BuildGuiServices(scene);
    Add<GameManager, NetworkManager, TimeManager, InputManager, SoundManager>(scene);
    Add<ScriptEngine, JsScriptEngine, Player, StorageManager>(scene);
    Add<UserManager, UpdateManager, SocialManager, ServerMessageManager, RateUsSystem>(scene);
    // The tribe's chat follows the player's tribe, and the coop manager follows the chat.
    // The harbor's chat hears of the harbor as the map builds it.
    Add<ChatWatchdogHandler, UserMQTTNotificationManager, TribeChatController, HarborChatController,
        DonationRequestManager>(scene);
    Add<CoopManager, BannerAdController>(scene);
    Add<PurchaseManager, AdsManager, AchievementController, PiggyBankController>(scene);
    Add<SeasonPassController, PassRoadController, QuestController>(scene);
    BuildMap(scene);
    BuildNavigator(scene);
    BuildHud(scene);
    BuildAdVideoOverlay(scene);
    BuildTutorials(scene);
}

} // namespace

void DefineScenes(World& world) {
    world.DefineScene(SceneNames::preload, BuildPreload);
    world.DefineScene(SceneNames::loading, BuildLoading);
    world.DefineScene(SceneNames::main, BuildMain);
}

} // namespace marnavo
