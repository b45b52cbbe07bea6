#include "core/UserPrefs.h"

#include "base/Loom.h"
#include "base/Ulvlogger.h"
#include "core/config/AppConfig.h"
#include "platform/KeyValueStore.h"
#include "platform/Platform.h"

namespace marnavo {
namespace {

using prefKey = UserPrefs::prefKey;

KeyValueStore& plainStore() {
    return Platform::instance().preferences();
}

KeyValueStore& StoreOf(prefKey key) {
    return key == prefKey::salt ? Platform::instance().protectedStore() : plainStore();
}

std::string CurrentKey(prefKey key) {
    return UserPrefs::ComposeKey(key, AppConfig::current().connection);
}

// Earlier versions had another name for the production connection.
bool hasLegacyKeys() {
    return AppConfig::current().connection == Connection::mycountry;
}

std::string LegacyKey(prefKey key) {
    return EnumName(key) + "_iran";
}

// Earlier versions also kept the credential in the plain store.
std::string ReadString(prefKey key, const std::string& storedKey, const std::string& defaultValue) {
    const KeyValueStore& store = StoreOf(key).HasKey(storedKey) ? StoreOf(key) : plainStore();
    return store.GetString(storedKey, defaultValue);
}

void Delete(prefKey key, const std::string& storedKey) {
    StoreOf(key).DeleteKey(storedKey);
    if (key == prefKey::salt)
        plainStore().DeleteKey(storedKey);
}

} // namespace

std::string UserPrefs::ComposeKey(prefKey key, Connection connection) {
    return EnumName(key) + "_" + EnumName(connection);
}

void UserPrefs::SetString(prefKey key, std::string value) {
    Loom::DispatchToMainThread([key, value = std::move(value)] {
        // The running state is saved every few seconds, and tells of a kill: the game does not wait for the disk.
        if (key == prefKey::crash_monitor_state_info)
            StoreOf(key).SetNote(CurrentKey(key), value);
        else
            StoreOf(key).SetString(CurrentKey(key), value);
        if (key == prefKey::salt)
            plainStore().DeleteKey(CurrentKey(key));
    });
}

void UserPrefs::SetInt(prefKey key, int value) {
    Loom::DispatchToMainThread([key, value] { StoreOf(key).SetInt(CurrentKey(key), value); });
}

std::string UserPrefs::GetString(prefKey key, const std::string& defaultValue) {
    const std::string value = ReadString(key, CurrentKey(key), defaultValue);
    return value.empty() && hasLegacyKeys() ? ReadString(key, LegacyKey(key), defaultValue) : value;
}

int UserPrefs::GetInt(prefKey key, int defaultValue) {
    const int value = StoreOf(key).GetInt(CurrentKey(key), defaultValue);
    const bool isSoundSwitch = key == prefKey::bckg_music_enabled || key == prefKey::sfx_sounds_enabled;
    return value == 0 && hasLegacyKeys() && !isSoundSwitch ? StoreOf(key).GetInt(LegacyKey(key), defaultValue) : value;
}

bool UserPrefs::HasKey(prefKey key) {
    return StoreOf(key).HasKey(CurrentKey(key)) || plainStore().HasKey(CurrentKey(key));
}

void UserPrefs::DeleteKey(prefKey key) {
    Delete(key, CurrentKey(key));
}

void UserPrefs::DeleteAll(Connection connection) {
    for (const prefKey key : EnumValues<prefKey>()) {
        try {
            Delete(key, ComposeKey(key, connection));
            if (hasLegacyKeys())
                Delete(key, LegacyKey(key));
        } catch (const std::exception& error) {
            Ulvlogger::LogError(error.what());
        }
    }
}

} // namespace marnavo
