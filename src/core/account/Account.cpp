#include "core/account/Account.h"

#include "core/UserPrefs.h"

namespace marnavo {

using prefKey = UserPrefs::prefKey;

std::string Account::GetSalt() {
    return UserPrefs::GetString(prefKey::salt);
}

void Account::SetSalt(const std::string& salt) {
    UserPrefs::SetString(prefKey::salt, salt);
}

std::string Account::GetMapVisitName() {
    return UserPrefs::GetString(prefKey::map_visit_name);
}

void Account::SetMapVisitName(const std::string& name) {
    UserPrefs::SetString(prefKey::map_visit_name, name);
}

} // namespace marnavo
