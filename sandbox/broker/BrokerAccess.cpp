// Loaded by the broker, which it lets two kinds of client into. The server logs in under the name of the option
// "server" with the password in the file of "server_password", and may do everything. A player logs in with its id as
// both client id and user name and its session as password; it reads its own topic and those of its tribe, its
// harbor ship, and its tribe's coop event and ship, and publishes on its tribe's and its ship's chat only lines of its
// own: not retained, no larger than a chat line, under its own id and name, and never a marker of the server's. It
// reads a line with the games' own reader, and refuses one that repeats a field or sends one as another type, which
// it could not be sure that every game reads as it does. Who holds which session, is called what and belongs where, it
// reads in the sandbox's database, "database", which it opens read-only; what it cannot read there is refused.

#include <mosquitto.h>
#include <mosquitto_broker.h>
#include <mosquitto_plugin.h>
#include <openssl/crypto.h>
#include <openssl/sha.h>
#include <sqlite3.h>

#include "net/thrift/ChatRecords.h"
#include "net/thrift/CoopRecords.h"
#include "net/thrift/HarborRecords.h"
#include "sandbox/ChatTopics.h"

#include <array>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace {

using namespace marnavo;
using namespace marnavo::sandbox;

// The kind of token that a session is, among those that the sandbox stores.
constexpr int sessionToken = 1;
// How long a check waits for the sandbox to finish writing.
constexpr int busyMilliseconds = 200;

using Value = std::variant<std::monostate, std::int64_t, std::string>;

// The record, read by the games' own reader; none for bytes that are not one.
template <class Record>
std::shared_ptr<Record> RecordIn(std::string_view bytes, Reading reading = Reading::lenient) {
    try {
        return Decode<Record>(bytes, Protocol::compact, reading);
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::string Digest(std::string_view secret) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    constexpr std::string_view digits = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : digest)
        hex += {digits[byte / 16], digits[byte % 16]};
    return hex;
}

std::optional<std::int64_t> PlayerNamed(const char* user) {
    const auto channel = user ? ChannelOf(std::string(gameTopics) + "user" + user) : std::nullopt;
    if (!channel || channel->number <= 0)
        return std::nullopt;
    return channel->number;
}

class Access {
public:
    Access(mosquitto_plugin_id_t* identifier, std::string server, std::string passwordFile, std::string database)
        : identifier(identifier),
          server(std::move(server)),
          passwordFile(std::move(passwordFile)),
          databasePath(std::move(database)) {}
    ~Access() { Close(); }
    Access(const Access&) = delete;
    Access& operator=(const Access&) = delete;

    mosquitto_plugin_id_t* const identifier;
    const std::string server;

    int LogIn(const mosquitto_evt_basic_auth& event) {
        const char* user = event.username;
        const std::string_view password = event.password ? event.password : "";
        if (!user || password.empty())
            return MOSQ_ERR_AUTH;
        if (server == user)
            return IsServerPassword(password) ? MOSQ_ERR_SUCCESS : MOSQ_ERR_AUTH;
        const auto player = PlayerNamed(user);
        const char* client = mosquitto_client_id(event.client);
        // Under another id it could take the place of someone else's connection.
        if (!player || !client || std::string_view(client) != user)
            return MOSQ_ERR_AUTH;
        const Value owner = Ask("SELECT player FROM tokens WHERE digest = ?1 AND kind = ?2", Digest(password),
                                std::int64_t{sessionToken});
        return owner == Value(*player) ? MOSQ_ERR_SUCCESS : MOSQ_ERR_AUTH;
    }

    int Check(const mosquitto_evt_acl_check& event) {
        const char* user = mosquitto_client_username(event.client);
        if (user && server == user)
            return MOSQ_ERR_SUCCESS;
        const auto player = PlayerNamed(user);
        const auto channel = ChannelOf(event.topic ? event.topic : "");
        if (!player || !channel || !Reads(*player, *channel))
            return MOSQ_ERR_ACL_DENIED;
        if (event.access != MOSQ_ACL_WRITE)
            return MOSQ_ERR_SUCCESS;
        if (!IsChatTopic(event.topic) || event.retain || event.payloadlen > largestChatRecord)
            return MOSQ_ERR_ACL_DENIED;
        const std::string_view payload =
            event.payload ? std::string_view(static_cast<const char*>(event.payload), event.payloadlen) : "";
        return IsOwnLine(*player, payload) ? MOSQ_ERR_SUCCESS : MOSQ_ERR_ACL_DENIED;
    }

private:
    // What every member's game will show of the line: it must be the player's, under the name that it has, and no
    // marker of the server's, which makes every member's game act, nor any text in brackets like them.
    bool IsOwnLine(std::int64_t player, std::string_view payload) {
        const auto line = RecordIn<ChatMessageData>(payload, Reading::exact);
        if (!line)
            return false;
        const PlayerRecord& sender = *line->player;
        const std::string& text = *line->message;
        if (sender.id != player || (text.starts_with('[') && text.ends_with(']')))
            return false;
        return Ask("SELECT name FROM players WHERE id = ?1", player) == Value(std::string(*sender.name));
    }

    bool Reads(std::int64_t player, const Channel& channel) {
        if (channel.word == "user")
            return channel.number == player;
        if (channel.word == "tribe")
            return Ask(tribeMemberQuery, player, channel.number) != Value();
        if (channel.word == "harbor")
            return Ask(harborCrewQuery, player, channel.number) != Value();
        if (channel.word == "coop") {
            const auto coop = RecordIn<CoopData>(OfTribe(player, "coops"));
            return coop && coop->id == channel.number;
        }
        if (channel.word == "ship") {
            const auto ship = RecordIn<HarborShipData>(OfTribe(player, "coopShips"));
            return ship && ship->id == channel.number;
        }
        return false;
    }

    // The record that the table keeps for the player's tribe, if it has one.
    std::string OfTribe(std::int64_t player, std::string_view table) {
        const std::string query =
            "SELECT t.record FROM " + std::string(table) + " t JOIN members m ON m.tribe = t.tribe WHERE m.player = ?1";
        const Value record = Ask(query.c_str(), player);
        const auto* bytes = std::get_if<std::string>(&record);
        return bytes ? *bytes : std::string();
    }

    bool IsServerPassword(std::string_view password) const {
        std::ifstream file(passwordFile);
        std::string kept;
        std::getline(file, kept);
        while (!kept.empty() && (kept.back() == ' ' || kept.back() == '\r'))
            kept.pop_back();
        return !kept.empty() && kept.size() == password.size() &&
               CRYPTO_memcmp(kept.data(), password.data(), kept.size()) == 0;
    }

    // The first column of the first row; nothing when there is none or the database cannot be read.
    template <class... Parameters>
    Value Ask(const char* query, const Parameters&... parameters) {
        if (!Open())
            return {};
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database, query, -1, &statement, nullptr) != SQLITE_OK) {
            Complain("cannot ask");
            Close();
            return {};
        }
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizing(statement, sqlite3_finalize);
        int index = 0;
        (Bind(statement, ++index, parameters), ...);
        const int step = sqlite3_step(statement);
        if (step != SQLITE_DONE && step != SQLITE_ROW) {
            Complain("cannot read");
            return {};
        }
        complained = false;
        if (step == SQLITE_DONE)
            return {};
        switch (sqlite3_column_type(statement, 0)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, 0)};
        case SQLITE_BLOB:
        case SQLITE_TEXT:
            return std::string(static_cast<const char*>(sqlite3_column_blob(statement, 0)),
                               static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
        default: return {};
        }
    }

    static void Bind(sqlite3_stmt* statement, int index, std::int64_t number) {
        sqlite3_bind_int64(statement, index, number);
    }
    static void Bind(sqlite3_stmt* statement, int index, const std::string& text) {
        sqlite3_bind_blob(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }

    bool Open() {
        if (database)
            return true;
        if (sqlite3_open_v2(databasePath.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK) {
            Complain("cannot open");
            Close();
            return false;
        }
        sqlite3_busy_timeout(database, busyMilliseconds);
        return true;
    }

    void Close() {
        sqlite3_close(database);
        database = nullptr;
    }

    // Once until it can be read again, so that a sandbox that is away does not fill the log.
    void Complain(std::string_view what) {
        if (std::exchange(complained, true))
            return;
        mosquitto_log_printf(MOSQ_LOG_WARNING, "The access plugin %.*s the sandbox's database %s (%s), so it refuses.",
                             static_cast<int>(what.size()), what.data(), databasePath.c_str(),
                             database ? sqlite3_errmsg(database) : "no connection");
    }

    const std::string passwordFile;
    const std::string databasePath;
    sqlite3* database = nullptr;
    bool complained = false;
};

int LogIn(int, void* eventData, void* userData) {
    return static_cast<Access*>(userData)->LogIn(*static_cast<mosquitto_evt_basic_auth*>(eventData));
}

int Check(int, void* eventData, void* userData) {
    return static_cast<Access*>(userData)->Check(*static_cast<mosquitto_evt_acl_check*>(eventData));
}

} // namespace

extern "C" {

int mosquitto_plugin_version(int count, const int* versions) {
    for (int index = 0; index < count; ++index)
        if (versions[index] == 5)
            return 5;
    return -1;
}

int mosquitto_plugin_init(mosquitto_plugin_id_t* identifier, void** userData, mosquitto_opt* options, int count) {
    std::string server;
    std::string password;
    std::string database;
    for (int index = 0; index < count; ++index) {
        const std::string_view key = options[index].key;
        if (key == "server")
            server = options[index].value;
        else if (key == "server_password")
            password = options[index].value;
        else if (key == "database")
            database = options[index].value;
    }
    if (server.empty() || password.empty() || database.empty()) {
        mosquitto_log_printf(MOSQ_LOG_ERR, "The access plugin needs plugin_opt_server, plugin_opt_server_password and "
                                           "plugin_opt_database.");
        return MOSQ_ERR_INVAL;
    }
    auto* access = new Access(identifier, std::move(server), std::move(password), std::move(database));
    *userData = access;
    if (const int result = mosquitto_callback_register(identifier, MOSQ_EVT_BASIC_AUTH, LogIn, nullptr, access);
        result != MOSQ_ERR_SUCCESS)
        return result;
    return mosquitto_callback_register(identifier, MOSQ_EVT_ACL_CHECK, Check, nullptr, access);
}

int mosquitto_plugin_cleanup(void* userData, mosquitto_opt*, int) {
    auto* access = static_cast<Access*>(userData);
    mosquitto_callback_unregister(access->identifier, MOSQ_EVT_BASIC_AUTH, LogIn, nullptr);
    mosquitto_callback_unregister(access->identifier, MOSQ_EVT_ACL_CHECK, Check, nullptr);
    delete access;
    return MOSQ_ERR_SUCCESS;
}
}
