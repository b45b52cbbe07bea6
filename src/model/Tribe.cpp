/*
 * Fetches the player's tribe and keeps the last answer. Requests, throttled or direct, end in
 * TakeReply, which replaces the data on success and drops them on a 404, telling listeners through
 * DataChanged in both cases. Level and membership are read from the data held; the unlock level
 * and the member limit come from the rules script.
 */
#include "model/Tribe.h"

#include "base/PropertyTable.h"
#include "core/AppController.h"
#include "core/UserPrefs.h"
#include "core/net/ServerLink.h"
#include "core/time/TimeManagerCore.h"
#include "net/thrift/PlayerRecords.h"
#include "rules/Context.h"
#include "rules/ScriptEngine.h"
#include "ui/popups/BaseConfirmPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

constexpr Seconds tribeDataRequestDelay = 2s;

} // namespace

void Tribe::RequestTribeData() {
    // Stamped when the request leaves, not when the answer comes: a change told while it travels
    // must count as newer than the data.
    lastAsked = TimeManagerCore::UtcNowTimestamp();
    // Passing `this` as the owner keeps the callback from running once the tribe is gone. There is
    // no failure callback, so a request that fails leaves the data and the state as they were.
    ServerLink::SendAPIRequest(
        this, {.url = AppController::baseURL() + AppConfig::DEF_GET_TRIBE_URL, .expectedRefusal = HttpStatus::NotFound},
        [this](const NetworkResult& result) { TakeReply(result); });
}

// A change told within the delay is asked for once the delay ends: the answer on its way may have been made before
// it, and dropped, it would stay unseen until the next change.
void Tribe::ScheduleTribeDataRequest(const std::string& notice) {
    // The notice is remembered before the throttle is looked at. One that comes within the delay
    // is still served, through `askAgain`.
    if (!notice.empty() && std::exchange(lastNotice, notice) == notice)
        return;
    if (requestThrottle.pending()) {
        askAgain = true;
        return;
    }
    RequestTribeData();
    // Calls at 0, 0.5 and 1 second make requests at 0 and 2 seconds, and the second of these
    // starts a new delay.
    requestThrottle = After(tribeDataRequestDelay, [this] {
        requestThrottle = {};
        if (std::exchange(askAgain, false))
            ScheduleTribeDataRequest();
    });
}

// The result is taken by value because the coroutine may still need it after the caller's
// reference has ended.
Task<> Tribe::TakeReply(NetworkResult result) {
    tribeDataState = DataState::Initialized;
    if (result.ok()) {
        tribeData = Decode<TribeData>(result.data);
        FireDataChanged();
    } else if (result.response == HttpStatus::NotFound && !result.stale()) {
        // Without earlier data there was no tribe to lose, so nothing is announced. The order
        // matters otherwise: the announcement reads the tribe's name, which RemoveTribeData
        // discards.
        if (tribeData) {
            AnnounceExpulsion();
            if (unsubscribeFromChat)
                co_await unsubscribeFromChat();
        }
        RemoveTribeData();
    }
}

void Tribe::AnnounceExpulsion() {
    const AnyMap notice{{"title", "button_text_kickFromTribe"},
                        {"message", "you_are_kicked_from_tribe"},
                        {"messageArgs", *tribeData->name},
                        {"buttons", AnyList{"ok_button"}}};
    // The player may have moved on before accepting, so a screen is closed only if it is the
    // tribe's.
    PopupManager::instance()->Add<BaseConfirmPopup>(PopupType::confirmList, notice)->OnAccept.Add(this, [] {
        if (Navigator::instance()->GetLastScreenType() == ScreenType::tribe)
            Navigator::instance()->Pop();
    });
    UserPrefs::DeleteKey(UserPrefs::prefKey::last_seen_chat_message_id);
}

void Tribe::RemoveTribeData() {
    tribeData.reset();
    FireDataChanged();
}

int Tribe::level() const {
    return tribeData ? tribeData->level : 0;
}

void Tribe::SetLevel(int value) {
    // Changes only the copy held here and raises no event; the next successful answer overwrites
    // it.
    if (tribeData)
        tribeData->level = value;
}

bool Tribe::CheckMembership(std::string_view name) const {
    return tribeData && std::ranges::any_of(tribeData->members, [&](const auto& one) { return *one->name == name; });
}

int Tribe::unlockLevel() {
    return ScriptEngine::instance()->GetVariable("@unlockLevel", ExecutionContext("tribe")).AsInt();
}

int Tribe::MaxMemberCount(int tribeLevel) {
    ExecutionContext context("tribe");
    // The level is passed in, so the limit can also be asked for a level the tribe has not
    // reached.
    context.Arguments["tribeLevel"] = tribeLevel;
    return ScriptEngine::instance()->GetVariable("@maxMembersLimitByLevel", context).AsInt();
}

Variant Tribe::getVariable(std::string_view name) {
    return Context(*this).getVariable(name);
}

void Tribe::setVariable(std::string_view name, const Variant& value) {
    Context(*this).setVariable(name, value);
}

const PropertyTable& Tribe::properties() const {
    static const PropertyTable table = Publish<Tribe>()
                                           .Property("level", &Tribe::level, &Tribe::SetLevel)
                                           .Property("unlockLevel", [](Tribe&) { return unlockLevel(); })
                                           .Method("CheckMembership", &Tribe::CheckMembership)
                                           .Method("IsTribeDataCatched", &Tribe::IsTribeDataCatched);
    return table;
}

} // namespace marnavo
