#pragma once

#include "base/Event.h"
#include "base/Singleton.h"
#include "base/Task.h"
#include "engine/scene/Node.h"

namespace marnavo {

class AdsManager;
class AppController;
class BannerAdController;
class Camera;
class CameraPan;
class CaravansaryController;
class ChatWatchdogHandler;
class CoopManager;
class Countdown;
class DonationRequestManager;
class DynamicAssetsManager;
class GameManager;
class HarborChatController;
class InputManager;
class Localization;
class Navigator;
class NetworkManager;
class PassRoadController;
class PiggyBankController;
class Player;
class PopupManager;
class ProfileKeyValueManager;
class PurchaseManager;
class QuestController;
class SceneManager;
class ScriptEngine;
class SeasonPassController;
class SocialManager;
class SoundManager;
class StorageManager;
class TileManager2;
class TimeManager;
class ToastManager;
class ToolTipManager;
class TrainingManager;
class TrainingManager2;
class TribeChatController;
class UserManager;

// Gives `name()`, the manager's instance. As a template it needs the manager's header only where it is called.
#define MARNAVO_MANAGER(name, Class)                                                                                   \
    template <class Manager = Class>                                                                                   \
    static auto name() {                                                                                               \
        return Manager::instance();                                                                                    \
    }

// The base of the game's components: one-line access to every manager, and a countdown on the one-second pulse.
class QovrelObject : public Component {
public:
    struct PositionChangedEventArgs {
        Vec3 position;
    };
    using PositionChangedEvent = Event<QovrelObject*, PositionChangedEventArgs>;
    using CountdownHandler = std::function<void(int remaining, int elapsed, int total)>;

    QovrelObject();
    ~QovrelObject() override;

    // Each is empty while its manager does not exist.
    MARNAVO_MANAGER(_appController, AppController)
    MARNAVO_MANAGER(_userManager, UserManager)
    MARNAVO_MANAGER(_gameManager, GameManager)
    MARNAVO_MANAGER(_sceneManager, SceneManager)
    MARNAVO_MANAGER(_tileManager2, TileManager2)
    MARNAVO_MANAGER(_timeManager, TimeManager)
    MARNAVO_MANAGER(_soundManager, SoundManager)
    MARNAVO_MANAGER(_networkManager, NetworkManager)
    MARNAVO_MANAGER(_purchaseManager, PurchaseManager)
    MARNAVO_MANAGER(_scriptEngine, ScriptEngine)
    MARNAVO_MANAGER(_player, Player)
    MARNAVO_MANAGER(_storageManager, StorageManager)
    MARNAVO_MANAGER(_localization, Localization)
    MARNAVO_MANAGER(_navigator, Navigator)
    MARNAVO_MANAGER(_tooltipManager, ToolTipManager)
    MARNAVO_MANAGER(_popupManager, PopupManager)
    MARNAVO_MANAGER(_trainingManager, TrainingManager)
    MARNAVO_MANAGER(_socialManager, SocialManager)
    MARNAVO_MANAGER(_inputManager, InputManager)
    MARNAVO_MANAGER(_toastManager, ToastManager)
    MARNAVO_MANAGER(_profileKeyValueManager, ProfileKeyValueManager)
    MARNAVO_MANAGER(_tribeChatController, TribeChatController)
    MARNAVO_MANAGER(_coopManager, CoopManager)
    MARNAVO_MANAGER(_adsManager, AdsManager)
    MARNAVO_MANAGER(_dynamicAssetsManager, DynamicAssetsManager)
    // Quests, the season pass, the piggy bank and the bundle's tutorial: progress/
    MARNAVO_MANAGER(_questController, QuestController)
    MARNAVO_MANAGER(_seasonPassController, SeasonPassController)
    MARNAVO_MANAGER(_passRoadController, PassRoadController)
    MARNAVO_MANAGER(_piggyBankController, PiggyBankController)
    MARNAVO_MANAGER(_trainingManager2, TrainingManager2)
    // Chat, the harbor, the caravansary and donations: social/
    MARNAVO_MANAGER(_chatWatchdogHandler, ChatWatchdogHandler)
    MARNAVO_MANAGER(_harborChatController, HarborChatController)
    MARNAVO_MANAGER(_caravansaryController, CaravansaryController)
    MARNAVO_MANAGER(_donationRequestManager, DonationRequestManager)
    // Banner ads: shop/
    MARNAVO_MANAGER(_bannerAdController, BannerAdController)

    Ref<Camera> _mainCamera() const;
    Ref<CameraPan> _cameraPan() const;

    // Calls back at once and then every second, also for the step that stops it. A second start replaces the first.
    // `offset` counts as already elapsed.
    void StartCountdown(int totalTime, CountdownHandler callback, bool autoStop = true, int offset = 0);
    void StopCountdown();
    bool countdownStarted() const;
    int countdownElapsed() const;
    int countdownRemaining() const;

private:
    mutable Ref<Camera> mainCamera;
    mutable Ref<CameraPan> cameraPan;
    std::unique_ptr<Countdown> countdown;
};

#undef MARNAVO_MANAGER

} // namespace marnavo
