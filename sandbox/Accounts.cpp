/*
 * Keeps links, passwords and one-time codes in three tables, which the constructor creates if they
 * are not there. Passwords and codes are hashed with a new salt when they are written, and a guess
 * is hashed with the stored salt to compare it. IssueCode stores a code with its expiry and its
 * tries, and RedeemCode spends a try before it compares.
 */
#include "sandbox/Accounts.h"

#include "base/Format.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Secrets.h"

namespace marnavo::sandbox {
namespace {

constexpr int codeLifetime = 600;
constexpr int triesForACode = 5;

} // namespace

Accounts::Accounts(Database& database) : database(database) {
    // The primary key gives a player one link of each kind, and the unique pair gives a contact
    // one player.
    database.Run("CREATE TABLE IF NOT EXISTS links (kind INTEGER, value BLOB, player INTEGER, "
                 "PRIMARY KEY (kind, player), UNIQUE (kind, value))");
    database.Run("CREATE TABLE IF NOT EXISTS passwords (player INTEGER PRIMARY KEY, salt BLOB, hash BLOB)");
    database.Run("CREATE TABLE IF NOT EXISTS codes (purpose INTEGER, player INTEGER, contact BLOB, salt BLOB, "
                 "hash BLOB, expires INTEGER, tries INTEGER, PRIMARY KEY (purpose, player))");
}

void Accounts::SetLink(Link kind, const std::string& value, std::int64_t playerId) {
    // REPLACE deletes the rows that conflict on either key, so a value that another player holds
    // moves to this one.
    database.Run("INSERT OR REPLACE INTO links VALUES (?, ?, ?)", {kind, value, playerId});
}

void Accounts::RemoveLink(Link kind, std::int64_t playerId) {
    database.Run("DELETE FROM links WHERE kind = ? AND player = ?", {kind, playerId});
}

std::optional<std::int64_t> Accounts::FindByLink(Link kind, const std::string& value) {
    return database.Value("SELECT player FROM links WHERE kind = ? AND value = ?", {kind, value}).Get<std::int64_t>();
}

void Accounts::SetPassword(std::int64_t playerId, const std::string& password) {
    const std::string salt = NewSecret();
    database.Run("INSERT OR REPLACE INTO passwords VALUES (?, ?, ?)", {playerId, salt, PasswordHash(password, salt)});
}

bool Accounts::HasPassword(std::int64_t playerId, const std::string& password) {
    const auto rows = database.Run("SELECT salt, hash FROM passwords WHERE player = ?", {playerId});
    return !rows.empty() && PasswordHash(password, rows[0][0].As<std::string>()) == rows[0][1].As<std::string>();
}

std::string Accounts::IssueCode(Purpose purpose, std::int64_t playerId, const std::string& contact) {
    // Twelve hexadecimal digits stay below 2^48 and so fit a long long. The remainder is padded
    // with zeros: 42 becomes 000042.
    const std::string code = Format("{0:D6}", std::stoll(NewSecret().substr(0, 12), nullptr, 16) % 1'000'000);
    const std::string salt = NewSecret();
    // A new code for the same purpose overwrites the old one, which then no longer works, and
    // starts with full tries.
    database.Run("INSERT OR REPLACE INTO codes VALUES (?, ?, ?, ?, ?, ?, ?)",
                 {purpose, playerId, contact, salt, PasswordHash(code, salt), Now() + codeLifetime, triesForACode});
    return code;
}

std::optional<std::string> Accounts::RedeemCode(Purpose purpose, std::int64_t playerId, const std::string& code) {
    // Checking and spending a try are one statement, so a wrong code costs a try too. With no
    // tries left, or once the expiry time is reached, no row comes back.
    const auto rows = database.Run("UPDATE codes SET tries = tries - 1 WHERE purpose = ? AND player = ? AND tries > 0 "
                                   "AND expires > ? RETURNING contact, salt, hash",
                                   {purpose, playerId, Now()});
    if (rows.empty() || PasswordHash(code, rows[0][1].As<std::string>()) != rows[0][2].As<std::string>())
        return std::nullopt;
    database.Run("DELETE FROM codes WHERE purpose = ? AND player = ?", {purpose, playerId});
    return rows[0][0].As<std::string>();
}

} // namespace marnavo::sandbox
