#pragma once

#include "base/Task.h"
#include "ui/lists/ListEvent.h"

namespace marnavo {

class Object;
struct PlayerRecord;
struct TribeData;

// A kick, promotion or demotion that a member row's menu handed to its list's owner: asks, then sends it. The list
// changes with the next tribe data, not here.
void ConfirmMemberOrder(Object& owner, const ListEvent::ListCustomEventArgs& args);

// Asks, then leaves at once without waiting for the server: the tribe, its chat and the seen lines are forgotten and
// the screen closes. Nothing happens without the player's own record.
void ConfirmLeavingTribe(Object& owner, std::shared_ptr<PlayerRecord> own, bool forgetDonationRequest);

// Asks to join the tribe, unless the player already has one or the tribe is full; the alert says which.
void AskToJoinTribe(const TribeData& tribe);

} // namespace marnavo
