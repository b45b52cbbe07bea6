#pragma once

#include "core/config/Connection.h"

namespace marnavo {

// What the game remembers on the device, kept apart for each connection. The credential, `salt`, goes to the
// protected store. A write may come from any thread, and happens on the main one.
class UserPrefs {
public:
    // The names are the keys on the device, misspellings included.
    MARNAVO_NESTED_ENUM(prefKey, events, salt, rate_req_num, bckg_music_enabled, sfx_sounds_enabled, def_lang = 7,
                        new_badge, new_badge_0, new_badge_1, new_badge_2, new_badge_3, last_inbox_read_at = 15,
                        system_offers, fendaroregisterphone, map_visit_name, excluded_messages,
                        last_seen_chat_message_id, account_switch_confirmation_shown_count, todays_displayed_ads_count,
                        last_date_with_a_reward_video_ad_impresssion, crash_monitor_state_info = 26, latest_script_hash,
                        latest_js_script_hash, latest_localization_hash, dynamic_assets = 31, fraud_report_data = 33,
                        api_rate_limit_timestamp, api_rate_limit_cooldown_amount);

    static void SetString(prefKey key, std::string value);
    static void SetInt(prefKey key, int value);

    // On `mycountry` an empty text or a 0 falls through to the key that earlier versions wrote.
    static std::string GetString(prefKey key, const std::string& defaultValue = {});
    static int GetInt(prefKey key, int defaultValue = 0);

    static bool HasKey(prefKey key);
    static void DeleteKey(prefKey key);
    static void DeleteAll(Connection connection);

    // The key in the device's store: "salt_mycountry".
    static std::string ComposeKey(prefKey key, Connection connection);
};

} // namespace marnavo
