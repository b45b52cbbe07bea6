#pragma once

#include "base/EnumNames.h"
#include "base/Event.h"
#include "base/Task.h"
#include "rules/IContext.h"

namespace marnavo {

struct NetworkResult;
struct TribeData;

// The player's own tribe, as last fetched. A new one asks the server at once.
class Tribe : public Object, public IContext {
public:
    enum class DataState { None, NotInitialized, Initialized };
    enum class TribeRole { NONE, MEMBER, ELDER, CREATOR };
    enum class TribeStatus { OPEN, INVITE_ONLY, CLOSE };
    using TribeDataChanged = Event<Tribe*>;

    TribeDataChanged DataChanged;
    // Null while the player has no tribe.
    std::shared_ptr<TribeData> tribeData;
    // Set by the tribe's chat. An expulsion waits for it before the data go, since the data name the chat's topic.
    std::function<Task<>()> unsubscribeFromChat;

    Tribe() { RequestTribeData(); }

    void RequestTribeData();
    // At most one in two seconds; those asked for meanwhile make one more when the two seconds end. A notice of the
    // chat, named by its key, asks once however often it is looked at.
    void ScheduleTribeDataRequest(const std::string& notice = {});
    // The server's time when the data were last asked for: what was told before it is in them.
    int askedAt() const { return lastAsked; }
    // The server has answered at least once.
    bool IsTribeDataCatched() const { return tribeDataState == DataState::Initialized; }
    void FireDataChanged() { DataChanged.Raise(this); }
    void RemoveTribeData();

    // 0 without a tribe.
    int level() const;
    void SetLevel(int value);
    bool CheckMembership(std::string_view name) const;
    static int unlockLevel();
    static int MaxMemberCount(int tribeLevel);

    Variant getVariable(std::string_view name) override;
    void setVariable(std::string_view name, const Variant& value) override;
    const PropertyTable& properties() const override;

private:
    Task<> TakeReply(NetworkResult result);
    void AnnounceExpulsion();

    DataState tribeDataState = DataState::NotInitialized;
    Timer requestThrottle;
    bool askAgain = false;
    std::string lastNotice;
    int lastAsked = 0;
};

// How another player stands to this one.
struct PlayerRelation {
    MARNAVO_NESTED_ENUM(Type, none, friend_, harbor, liker, tribeCreator, tribeElder, tribeMember, ranking,
                        discoveredFriend, otherTribeMember, tribeRanking);
};

} // namespace marnavo
