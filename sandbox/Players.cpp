/*
 * Stores each player's city as one encoded record, and copies what others look up into the
 * standings and harborChats tables. Save writes all three, so a changed city reaches those tables
 * only through it. Add claims an id with an otherwise empty row and then has Save fill it.
 */
#include "sandbox/Players.h"

#include "base/Format.h"
#include "sandbox/Secrets.h"

namespace marnavo::sandbox {

Players::Players(Database& database) : database(database) {
    database.Run("CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, name BLOB UNIQUE, city BLOB)");
    database.Run("CREATE TABLE IF NOT EXISTS tokens (digest BLOB PRIMARY KEY, kind INTEGER, player INTEGER)");
    // What the boards sort by, written with every city.
    database.Run(standingsTable);
    database.Run(harborChatsTable);
    database.Run("CREATE INDEX IF NOT EXISTS harborChats_by_chat ON harborChats (chat)");
}

// Without a given id, a table that is empty or holds only simulated players yields 1001: the
// larger of the highest id and 1000, plus one.
void Players::Add(LoadData& city, std::int64_t id) {
    // The client takes the sender 1 for the system, and the ids up to 1000 are kept for the simulated players.
    city.id = id != 0 ? database.Value("INSERT INTO players (id) VALUES (?) RETURNING id", {id}).As<std::int64_t>()
                      : database
                            .Value("INSERT INTO players (id) SELECT max(coalesce(max(id), 0), 1000) + 1 FROM players "
                                   "RETURNING id")
                            .As<std::int64_t>();
    const std::string wanted = *city.name;
    // A wanted name that is free stays as it is. If Oliver is taken, Oliver2 is tried, then
    // Oliver3. With no name wanted the number starts at the id, so player 1001 becomes Town1001.
    for (std::int64_t number = wanted.empty() ? city.id : 2; city.name.empty() || FindByName(city.name); ++number)
        city.name = Format("{0}{1}", wanted.empty() ? "Town" : wanted, number);
    // Differs for each id: 1001 gives 7927919, written 78F86F.
    city.invitationCode = Format("{0:X6}", city.id * 7919);
    Save(city);
}

// Needs the row that Add made, as an update adds none. It opens no transaction, so the caller's is
// what keeps the tables in step.
void Players::Save(const LoadData& city) {
    database.Run("UPDATE players SET name = ?, city = ? WHERE id = ?", {*city.name, city.Write(), city.id});
    database.Run("INSERT OR REPLACE INTO standings VALUES (?, ?, ?, ?, ?, ?)",
                 {city.id, city.level, city.xp, city.leaguePoints, *city.likesReceivedTotal, *city.currentEventName});
    // Deleted first, so that a player whose ports no longer have harbor data keeps no row.
    database.Run("DELETE FROM harborChats WHERE player = ?", {city.id});
    for (const auto& port : city.ports)
        if (port->harborData)
            database.Run("INSERT OR REPLACE INTO harborChats VALUES (?, ?)",
                         {city.id, std::int64_t{static_cast<std::int32_t>(port->harborData->id)}});
}

std::shared_ptr<LoadData> Players::Load(std::int64_t id) {
    return Decode<LoadData>(database.Value("SELECT city FROM players WHERE id = ?", {id}).As<std::string>());
}

Players::Brief Players::BriefOf(std::int64_t id) {
    // Every stored player has its standing: Save writes both, and a data folder from before the standings has them
    // made at the start.
    const auto rows =
        database.Run("SELECT p.name, s.level FROM players p JOIN standings s ON s.player = p.id WHERE p.id = ?", {id});
    if (rows.empty())
        throw std::runtime_error(Format("There is no player {0}", id));
    return {rows[0][0].As<std::string>(), static_cast<int>(rows[0][1].As<std::int64_t>())};
}

bool Players::Exists(std::int64_t id) {
    return !database.Value("SELECT 1 FROM players WHERE id = ?", {id}).isNull();
}

std::vector<std::int64_t> Players::Ids() {
    std::vector<std::int64_t> ids;
    for (const auto& row : database.Run("SELECT id FROM players ORDER BY id"))
        ids.push_back(row.front().As<std::int64_t>());
    return ids;
}

std::optional<std::int64_t> Players::FindByName(const std::string& name) {
    return database.Value("SELECT id FROM players WHERE name = ?", {name}).Get<std::int64_t>();
}

// The secret is returned this once and can't be read back later. A new session ends the player's
// earlier one, while credentials and restore codes are added beside those already there.
std::string Players::Issue(Token kind, std::int64_t playerId) {
    // A player has one session: the client's temporary ids hold only until the next load, from whichever device.
    if (kind == Token::session)
        database.Run("DELETE FROM tokens WHERE kind = ? AND player = ?", {kind, playerId});
    std::string secret = NewSecret();
    database.Run("INSERT INTO tokens VALUES (?, ?, ?)", {Digest(secret), kind, playerId});
    return secret;
}

// The kind must match too, so a restore code can't serve as a session.
std::optional<std::int64_t> Players::FindByToken(Token kind, const std::string& secret) {
    return database.Value("SELECT player FROM tokens WHERE digest = ? AND kind = ?", {Digest(secret), kind})
        .Get<std::int64_t>();
}

} // namespace marnavo::sandbox
