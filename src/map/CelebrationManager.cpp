/*
 * Opens a mentor popup one second after a mine or trade center is opened at level 1. OnCreated
 * subscribes to the network manager's EventAdded; the handler picks out OnOpen events, matches
 * their building parameter against the table of celebrations and leaves the popup to a timer.
 */
#include "map/CelebrationManager.h"

#include "map/SceneManager.h"
#include "net/NetworkManager.h"
#include "net/ObservableNetworkEvent.h"
#include "ui/popups/PopupManager.h"

namespace marnavo {
namespace {

struct Celebration {
    MapElementType type;
    const char* title;
    const char* message;
    const char* mentor;
};

constexpr Celebration celebrations[] = {
    {MapElementType::mine, "mine_celebration_title", "mine_celebration_message", "miner"},
    {MapElementType::tradeCenter, "tradecenter_celebration_title", "tradecenter_celebration_message", "dealer"},
};
constexpr Seconds delayTime = 1s;

void OpenCelebrationPopup(const Celebration& celebration) {
    PopupManager::instance()->Add(
        PopupType::simpleMentor,
        AnyMap{{"title", celebration.title}, {"message", celebration.message}, {"mentor", celebration.mentor}});
}

} // namespace

void CelebrationManager::OnCreated() {
    _networkManager()->EventAdded.Add(this, &CelebrationManager::NetworkManager_EventAddedHandler);
}

void CelebrationManager::NetworkManager_EventAddedHandler(const NetEvent::NetworkEventAddedArgs& args) {
    if (*args.nevent->type != "OnOpen")
        return;
    const std::string opened = args.nevent->parameters.GetOr("building");
    // Level 1 must be the highest of the kind, so opening a mine beside one of level 3 brings no
    // popup. The timer may keep a reference to the entry because the table has static storage and
    // outlives this call.
    for (const Celebration& celebration : celebrations)
        if (opened == EnumName(celebration.type) &&
            _sceneManager()->mapElements.GetHighestLevelByType(celebration.type) == 1)
            After(delayTime, [&celebration] { OpenCelebrationPopup(celebration); });
}

} // namespace marnavo
