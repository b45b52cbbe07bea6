#pragma once

#include "core/config/ServerConnectionInfo.h"
#include "core/events/UniqueEvent.h"

#include <cstdint>

namespace marnavo {

struct PreferredServerUpdatedEventArgs {
    ServerConnectionInfo PreviousServer;
    bool WasPreviousServerReachable = false;
    ServerConnectionInfo NewServer;
    bool IsNewServerReachable = false;
};

// Chooses among the servers of the connection by racing a request for the time against all of them.
class ServerSelector {
public:
    struct Score {
        ServerConnectionInfo server;
        std::int64_t value = 0;
    };

    static inline UniqueEvent<const PreferredServerUpdatedEventArgs&> PreferredServerUpdated;

    // The winner of the last race that had one, or else the first server of the connection.
    static ServerConnectionInfo currentServerBaseUrl();
    static bool IsEverInitialized();
    // Returns at once. Races run one after the other.
    static void SelectBestServer();

    // Best first. Times count in steps of two seconds, and within a step the place in the list decides.
    static std::vector<Score> CalculateFinalScores(const std::vector<ServerConnectionInfo>& servers,
                                                   const std::vector<Score>& results);
};

} // namespace marnavo
