#pragma once

#include "core/QovrelObject.h"
#include "core/events/NetEvent.h"

namespace marnavo {

// Has a mentor congratulate the player on opening the mine and the trade center.
class CelebrationManager : public QovrelObject {
protected:
    void OnCreated() override;

private:
    void NetworkManager_EventAddedHandler(const NetEvent::NetworkEventAddedArgs& args);
};

} // namespace marnavo
