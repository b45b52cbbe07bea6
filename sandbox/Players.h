#pragma once

#include "net/thrift/LoadRecords.h"
#include "sandbox/Database.h"

namespace marnavo::sandbox {

// The stored players, and the secrets by which a device or a session proves to be one of them.
class Players {
public:
    enum class Token { credential, session, restoreCode };

    // What the leaderboards rank by, one row per player.
    static constexpr const char* standingsTable =
        "CREATE TABLE IF NOT EXISTS standings (player INTEGER PRIMARY KEY, level INTEGER NOT NULL, xp INTEGER NOT "
        "NULL, "
        "leaguePoints INTEGER NOT NULL, likes INTEGER NOT NULL, event BLOB NOT NULL)";

    // Which harbor ship's chat each player sails on: the low half of its ship's id, as its topic has it. It is
    // written with every city, so that who may chat there is known without reading the cities.
    static constexpr const char* harborChatsTable =
        "CREATE TABLE IF NOT EXISTS harborChats (player INTEGER PRIMARY KEY, chat INTEGER NOT NULL)";

    explicit Players(Database& database);

    // Gives the record its id, the next one above 1000 unless it is given, and a name unless it has one or another
    // player has it.
    void Add(LoadData& city, std::int64_t id = 0);
    // Also keeps what the leaderboards rank it by, so that they read no city.
    void Save(const LoadData& city);
    std::shared_ptr<LoadData> Load(std::int64_t id);
    // What others see of the player, read without decoding the city: what a tribe, an inbox or a log line shows.
    struct Brief {
        std::string name;
        int level = 0;
    };
    Brief BriefOf(std::int64_t id);
    bool Exists(std::int64_t id);
    // Of every player, in order.
    std::vector<std::int64_t> Ids();
    std::optional<std::int64_t> FindByName(const std::string& name);

    // Only its digest is stored.
    std::string Issue(Token kind, std::int64_t playerId);
    std::optional<std::int64_t> FindByToken(Token kind, const std::string& secret);

private:
    Database& database;
};

} // namespace marnavo::sandbox
