/*
 * Keeps the seen ids as one comma-separated string in the user preferences. Store replaces the
 * whole string and Read splits it again, so an id must not contain a comma.
 */
#include "ui/social/chat/SeenMessages.h"

#include "base/Strings.h"
#include "core/UserPrefs.h"
#include "rules/ScriptEngine.h"

#include <charconv>

namespace marnavo {

int SeenMessages::KeptCount() {
    constexpr int fallback = 20;
    const Ref<ScriptEngine> engine = ScriptEngine::instance();
    const std::string text = engine ? engine->GetConstant("CHAT_LAST_MESSAGE_IDS_COUNT") : "";
    int count = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, count);
    // The whole text has to be a number: "20x" stops before the end and gives the fallback, as
    // does an empty text.
    return error == std::errc() && rest == end ? count : fallback;
}

std::vector<std::string> SeenMessages::Read() {
    const std::string stored = UserPrefs::GetString(UserPrefs::prefKey::last_seen_chat_message_id);
    return stored.empty() ? std::vector<std::string>() : Split(stored, ",");
}

void SeenMessages::Store(const std::vector<std::string>& chatIds) {
    // Never more than there are, and a negative count keeps none. With 30 ids and a count of 20,
    // the first 10 are dropped.
    const std::size_t kept = std::min(chatIds.size(), static_cast<std::size_t>(std::max(KeptCount(), 0)));
    const std::vector<std::string> last(chatIds.end() - static_cast<std::ptrdiff_t>(kept), chatIds.end());
    UserPrefs::SetString(UserPrefs::prefKey::last_seen_chat_message_id, Join(last, ","));
}

} // namespace marnavo
