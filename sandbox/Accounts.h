#pragma once

#include "sandbox/Database.h"

#include <optional>

namespace marnavo::sandbox {

// The ways into a city other than a device's credential. Of a password or a code only a salted hash is stored.
class Accounts {
public:
    enum class Link { email, phone, games };
    // What a code was sent for. A player has at most one of each. Stored by number: only append.
    enum class Purpose { signIn, addPhone, joinLeague, resetPassword };

    explicit Accounts(Database& database);

    // Replaces the player's earlier link of that kind.
    void SetLink(Link kind, const std::string& value, std::int64_t playerId);
    void RemoveLink(Link kind, std::int64_t playerId);
    std::optional<std::int64_t> FindByLink(Link kind, const std::string& value);

    void SetPassword(std::int64_t playerId, const std::string& password);
    bool HasPassword(std::int64_t playerId, const std::string& password);

    // Six digits, for whoever holds `contact`.
    std::string IssueCode(Purpose purpose, std::int64_t playerId, const std::string& contact);
    // Gives the contact that the code was sent to. A code serves once, for ten minutes and five tries.
    std::optional<std::string> RedeemCode(Purpose purpose, std::int64_t playerId, const std::string& code);

private:
    Database& database;
};

} // namespace marnavo::sandbox
