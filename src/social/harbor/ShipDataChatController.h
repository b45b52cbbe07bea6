#pragma once

#include "base/Ref.h"
#include "social/chat/DataChatController.h"

namespace marnavo {

class Harbor;
class HarborChatConnector;

// The data channel of a ship. Its id stays 0, so it has no topic and subscribes to nothing.
class ShipDataChatController : public DataChatController {
public:
    ShipDataChatController() : DataChatController(SubChannelType::ShipData) {}

    virtual std::int64_t GetCurrentShipId() { return 0; }
    static Ref<Harbor> harbor();
};

// The harbor ship's data channel, which the harbor keeps. Initialize it once it is made.
class HarborShipDataChatController : public ShipDataChatController {
public:
    std::shared_ptr<HarborChatConnector> harborChatConnector;

    HarborShipDataChatController();
    void AddListeners() override;
};

} // namespace marnavo
