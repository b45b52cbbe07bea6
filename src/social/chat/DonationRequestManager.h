#pragma once

#include "core/QovrelObject.h"

#include <optional>
#include <set>

namespace marnavo {

class Requirement;
struct ChatMessageData;
struct DonationRequest;

// The player's part in the tribe's donations: asking for a product, giving one unit to another member's request, and
// collecting what was given into the warehouse.
class DonationRequestManager : public QovrelObject, public Singleton<DonationRequestManager> {
public:
    using DonationRequestCollectHandler = Event<>;

    // The player's latest own request: set by a request, a collection and the tribe chat; cleared on leaving.
    std::shared_ptr<DonationRequest> lastDoantionRequestOfCurrentPlayer;
    // A collection succeeded.
    DonationRequestCollectHandler OnDonationRequestCollect;

    // Alerts when the server refuses.
    Task<> SendDonationRequst(Requirement requirement);
    // True when the server took the unit; false for every other end. The caller has taken the unit from the player and
    // gives it back on false.
    Task<bool> SendDonation(std::shared_ptr<ChatMessageData> message);
    std::shared_ptr<ChatMessageData> CreateDonateChatMessage(const ChatMessageData& message) const;
    void FireDonateEvent(const ChatMessageData& message);
    // The collected units, as the server counts them; none when it refuses.
    Task<std::optional<int>> SendCollectRequest(std::int64_t id);
    // Flies the units from `point` to their counter. A request that is being collected or is collected is not asked
    // for again.
    Task<> TryToCollectDonation(std::shared_ptr<ChatMessageData> message, Vec3 point);
    bool IsCollecting(std::int64_t id) const { return collecting.contains(id); }

private:
    std::set<std::int64_t> collecting;
};

} // namespace marnavo
