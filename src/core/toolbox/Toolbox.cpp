/*
 * Collects stateless helpers that check names, addresses and phone numbers, write durations for
 * the player, convert names and versions, and label the device's system. Durations take their
 * wording and digits from Texts, names are handled by code point instead of by byte, and a
 * malformed version ends in an exception.
 */
#include "core/Toolbox.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/text/Texts.h"
#include "core/toolbox/EmailValidator.h"
#include "platform/Platform.h"
#include "rules/Arithmetic.h"

#include <algorithm>

namespace marnavo {
namespace {

constexpr int secondsPerMinute = 60;
constexpr int secondsPerHour = 60 * secondsPerMinute;
constexpr int secondsPerDay = 24 * secondsPerHour;

// An empty text passes too, so a caller that needs digits must check the length itself.
bool IsAllDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Splits by code point, so a letter and a combining mark after it become two entries.
std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> characters;
    for (const char32_t character : ToUtf32(text))
        characters.push_back(ToUtf8(std::u32string(1, character)));
    return characters;
}

// Callers index the parts without further checks, so too few of them must throw here.
std::vector<std::string> VersionParts(std::string_view version, std::size_t least) {
    auto parts = Split(version, ".");
    if (parts.size() < least)
        throw std::invalid_argument(Format("'{0}' is not a version", version));
    return parts;
}

std::string WithoutFirst(const std::string& text, std::size_t count) {
    // The count is capped because substr throws when it starts past the end; a short text gives an
    // empty result.
    return text.substr(std::min(count, text.size()));
}

} // namespace

bool Toolbox::DetermineGeneratedPlayerName(std::string_view name) {
    constexpr std::string_view prefix = "player-";
    return name.starts_with(prefix) && IsAllDigits(name.substr(prefix.size()));
}

int Toolbox::GetPasswordUsabilityFromABTest(std::string_view name) {
    if (!DetermineGeneratedPlayerName(name))
        return 0;
    // The last digit decides: "player-124" gives 2 and "player-123" gives 1. A name that was not
    // generated has already given 0.
    return (name.back() - '0') % 2 == 0 ? 2 : 1;
}

bool Toolbox::ValidateEmailAddress(std::string_view address) {
    return EmailValidator::IsValidEmail(address);
}

bool Toolbox::IsValidPhoneNumber(std::string_view number) {
    // Eleven digits in all, the leading 09 included.
    return number.size() == 11 && number.starts_with("09") && IsAllDigits(number);
}

// Picks the form by size. 93784 s is 1 day, 2 hours, 3 minutes and 4 seconds and shows only days
// and hours; 86700 s has no full hour beyond its day and shows the day alone; 3725 s gives
// 01:02:05 and 65 s gives 01:05. Negative input counts as 0.
std::string Toolbox::ConvertToTimeFormat(int seconds) {
    seconds = std::max(seconds, 0);
    const int days = seconds / secondsPerDay;
    const int hours = seconds / secondsPerHour % 24;
    const int minutes = seconds / secondsPerMinute % 60;
    // Each count takes the form that its language gives it, "يومان" beside "3 أيام", before the two are joined.
    if (days > 0 && hours > 0)
        return Texts::instance()->GetString("countdown_format_days_hours",
                                            Texts::instance()->GetPluralString("countdown_format_days", days),
                                            Texts::instance()->GetPluralString("time_format_hour", hours));
    if (days > 0)
        return Texts::instance()->GetPluralString("countdown_format_days", days);
    const std::string clock = hours > 0 ? Format("{0:00}:{1:00}:{2:00}", hours, minutes, seconds % 60)
                                        : Format("{0:00}:{1:00}", minutes, seconds % 60);
    // When there is no Texts object, the clock is returned with the digits as formatted.
    const Ref<Texts> texts = Texts::instance();
    return texts ? texts->InLocaleDigits(clock) : clock;
}

std::string Toolbox::ConvertToChatTimeFormat(int seconds) {
    // The order matters, as the first unit that fits is used and the rest is dropped: 7300 s gives
    // 2 hours. Less than a minute gives an empty text.
    constexpr std::pair<int, const char*> units[] = {{secondsPerDay, "time_format_day"},
                                                     {secondsPerHour, "time_format_hour"},
                                                     {secondsPerMinute, "time_format_minute"}};
    for (const auto& [length, key] : units)
        if (seconds >= length)
            return Texts::instance()->GetPluralString(key, seconds / length);
    return {};
}

std::string Toolbox::ConvertToGeneralName(std::string_view name) {
    std::string general;
    // Lowers the first character and drops blanks between the others, so "Gold Mine" becomes
    // "goldMine".
    for (const std::string& character : Characters(name))
        general += general.empty() ? ToLower(character) : Trim(character);
    return general;
}

std::string Toolbox::ConvertToDisplayName(std::string_view name) {
    if (name.empty())
        Ulvlogger::LogError("Entry name is null");
    std::string display;
    for (const std::string& character : Characters(name)) {
        if (display.empty())
            display = ToUpper(character);
        else
            display += ToLower(character) == character ? character : " " + character;
    }
    return display;
}

int Toolbox::GetVersionCode(std::string_view version) {
    const auto parts = VersionParts(version, 3);
    int code = 0;
    for (const std::string& part : std::span(parts).first(3)) {
        const auto number = ParseInt(part);
        if (!number)
            throw std::invalid_argument(Format("'{0}' is not a version", version));
        // Each part shifts the code by two decimal places: "2.15.3" goes 2, 215, 21503. Codes sort
        // as versions do only while the second and third parts stay below 100. Parts after the
        // third are ignored.
        code = WrappingAdd(WrappingMultiply(code, 100), *number);
    }
    return code;
}

std::string Toolbox::GetShortVersion(std::string_view version) {
    const auto parts = VersionParts(version, 2);
    return parts[0] + "." + parts[1];
}

std::string Toolbox::GetDeviceOSVersion() {
    const std::string& system = Platform::instance().device().operatingSystem;
    if (Contains(system, "Windows"))
        return "Windows";
    if (Contains(system, "iPhone"))
        return "ios-" + WithoutFirst(Trim(system), std::size("iPhone OS"));
    if (Contains(system, "Android"))
        return "android-" + WithoutFirst(Trim(Split(system, "/").front()), std::size("Android OS"));
    return {};
}

double Toolbox::EvaluateExpression(const std::string& expression) {
    return EvaluateArithmetic(expression);
}

} // namespace marnavo
