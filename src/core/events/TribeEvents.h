/*
 * Names the events of the tribe chat controller about a coop event's course and a clicked ship
 * toast. The sender is the only argument.
 */
#pragma once

#include "base/Event.h"

namespace marnavo {

class TribeChatController;

struct TribeEvents {
    using ShipChooseToastClickedHandler = Event<TribeChatController*>;
    using OnCoopEventEndedNotificationReceivedHandler = Event<TribeChatController*>;
    using OnCoopEventStartedNotificationReceivedHandler = Event<TribeChatController*>;
    using OnCoopEventClosingNotificationReceivedHandler = Event<TribeChatController*>;
};

} // namespace marnavo
