// Loaded by the broker, which it lets two kinds of client into. The server logs in under the name of the option
// "server" with the password in the file of "server_password", and may do everything. A player logs in with its id as
// both client id and user name and its session as password; it reads its own topic and those of its tribe, its
// harbor ship, and its tribe's coop event and ship, and publishes on its tribe's and its ship's chat only lines of its
// own: not retained, no larger than a chat line, and never a marker of the server's. Who holds which session and
// belongs where, it reads in the sandbox's database, "database", which it opens read-only; what it cannot read there
// is refused.

#include <mosquitto.h>
#include <mosquitto_broker.h>
#include <mosquitto_plugin.h>
#include <openssl/crypto.h>
#include <openssl/sha.h>
#include <sqlite3.h>
#include <thrift/protocol/TCompactProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include "sandbox/ChatTopics.h"

#include <array>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace {

using namespace marnavo::sandbox;
namespace thrift = apache::thrift;

// The numbers of the fields that are read here, as the wire records have them.
constexpr std::int16_t chatSender = 820;
constexpr std::int16_t chatText = 821;
constexpr std::int16_t playerId = 120;
constexpr std::int16_t coopId = 881;
constexpr std::int16_t shipId = 220;
// The kind of token that a session is, among those that the sandbox stores.
constexpr int sessionToken = 1;
// How long a check waits for the sandbox to finish writing.
constexpr int busyMilliseconds = 200;

using Value = std::variant<std::monostate, std::int64_t, std::string>;

// The value at the end of a path of field numbers through nested records; nothing for a record that cannot be read or
// lacks the field.
Value FieldAt(std::string_view bytes, std::span<const std::int16_t> path) {
    try {
        auto buffer = std::make_shared<thrift::transport::TMemoryBuffer>(
            reinterpret_cast<std::uint8_t*>(const_cast<char*>(bytes.data())), static_cast<std::uint32_t>(bytes.size()),
            thrift::transport::TMemoryBuffer::OBSERVE);
        thrift::protocol::TCompactProtocol reader(buffer);
        std::string name;
        reader.readStructBegin(name);
        for (std::size_t depth = 0; depth < path.size();) {
            thrift::protocol::TType type{};
            std::int16_t field = 0;
            reader.readFieldBegin(name, type, field);
            if (type == thrift::protocol::T_STOP)
                return {};
            if (field != path[depth]) {
                reader.skip(type);
                continue;
            }
            if (++depth < path.size()) {
                if (type != thrift::protocol::T_STRUCT)
                    return {};
                reader.readStructBegin(name);
                continue;
            }
            switch (type) {
            case thrift::protocol::T_I32: {
                std::int32_t number = 0;
                reader.readI32(number);
                return std::int64_t{number};
            }
            case thrift::protocol::T_I64: {
                std::int64_t number = 0;
                reader.readI64(number);
                return number;
            }
            case thrift::protocol::T_STRING: {
                std::string text;
                reader.readString(text);
                return text;
            }
            default: return {};
            }
        }
    } catch (const std::exception&) {
        // What is not a record of the game has no fields.
    }
    return {};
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
        const Value sender = FieldAt(payload, std::array{chatSender, playerId});
        const Value text = FieldAt(payload, std::array{chatText});
        // The record's sender has 32 bits, as the game writes it.
        const auto* from = std::get_if<std::int64_t>(&sender);
        const bool own = from && *from == static_cast<std::int32_t>(*player);
        const auto* line = std::get_if<std::string>(&text);
        // The server's markers, which make every member's game act, and any text in brackets like them.
        const bool marker = line && line->starts_with('[') && line->ends_with(']');
        return own && line && !marker ? MOSQ_ERR_SUCCESS : MOSQ_ERR_ACL_DENIED;
    }

private:
    bool Reads(std::int64_t player, const Channel& channel) {
        if (channel.word == "user")
            return channel.number == player;
        if (channel.word == "tribe")
            return Ask(tribeMemberQuery, player, channel.number) != Value();
        if (channel.word == "harbor")
            return Ask(harborCrewQuery, player, channel.number) != Value();
        if (channel.word == "coop")
            return FieldAt(OfTribe(player, "coops"), std::array{coopId}) == Value(channel.number);
        if (channel.word == "ship")
            return FieldAt(OfTribe(player, "coopShips"), std::array{shipId}) == Value(channel.number);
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
