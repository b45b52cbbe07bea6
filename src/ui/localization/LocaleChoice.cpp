/*
 * Decides which locale the game uses and writes numbers in its digits. A stored choice comes
 * first; without one the edition, the time zone, the market and the device are asked in turn. The
 * result is not kept, so isRTL and GetNumbers work it out on each call and follow SetLocale at
 * once.
 */
#include "base/ProcessState.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/UserPrefs.h"
#include "model/Player.h"
#include "platform/DeviceInfo.h"
#include "platform/Platform.h"
#include "ui/localization/Localization.h"

namespace marnavo {
namespace {

struct LocaleState {
    bool deviceLanguageLogged = false;
};

// Used only for a stored choice that cannot be parsed; an empty one goes to GetDeviceLanguage
// instead.
Locales EditionDefault() {
    if (AppController::isDorvanaVersion())
        return Locales::ru_RU;
    return AppController::isZovaVersion() ? Locales::ar_SA : Locales::fa_IR;
}

Locales ZovaLanguage(const std::string& language) {
    if (language == "ar")
        return Locales::ar_SA;
    return language == "tr" ? Locales::tr_TR : Locales::en_US;
}

Locales GlobalLanguage(const DeviceInfo& device) {
    // The exchange sets the flag and returns its old value, so the line is logged on the first
    // call only.
    if (!std::exchange(ProcessState<LocaleState>().deviceLanguageLogged, true))
        Ulvlogger::LogFormat("{0} --> {1} --> {0} --> {2}", device.language(), device.locale, AppController::market());

    if (const auto exact = ParseEnum<Locales>(device.locale))
        return *exact;
    const std::string country = Player::instance() ? Player::instance()->countryCode() : "";
    // Reached when the device's locale is not one of the enum's names. Without a player the
    // country is empty, and only a device set to tr_CY still gets Turkish.
    return device.locale == "tr_CY" || country == "TR" || country == "CY" ? Locales::tr_TR : Locales::en_US;
}

} // namespace

Locales Localization::locale() {
    const std::string chosen = UserPrefs::GetString(UserPrefs::prefKey::def_lang);
    if (chosen.empty())
        return GetDeviceLanguage();
    if (const auto parsed = ParseEnum<Locales>(chosen))
        return *parsed;
    Ulvlogger::LogException(std::invalid_argument("The stored language '" + chosen + "' is unknown."));
    return EditionDefault();
}

void Localization::SetLocale(Locales value) {
    UserPrefs::SetString(UserPrefs::prefKey::def_lang, EnumName(value));
}

Locales Localization::GetDeviceLanguage() {
    if (AppController::isDorvanaVersion())
        return Locales::ru_RU;
    // The order matters: this test precedes the next edition's, so the time zone outweighs the
    // device's language there.
    if (AppConfig::isMyCountryTimezone())
        return Locales::fa_IR;

    const DeviceInfo& device = Platform::instance().device();
    if (AppController::isZovaVersion())
        return ZovaLanguage(device.language());
    const Market market = AppController::market();
    return market == Market::GooglePlay || market == Market::Aptoide ? GlobalLanguage(device) : Locales::fa_IR;
}

bool Localization::isRTL() {
    const Locales current = locale();
    return current == Locales::fa_IR || current == Locales::ar_SA;
}

std::string Localization::GetNumbers(std::string_view number, bool extended) {
    const bool persian = useHinduDigits();
    if (!persian && !extended)
        return std::string(number);

    // `extended` selects between two digit sets in fa_IR, and elsewhere asks for a third set
    // instead of plain digits.
    const char32_t persianZero = extended ? 0x06F0 : 0x0660;
    const char32_t zero = persian ? persianZero : 0x2080;
    std::u32string text = ToUtf32(number);
    for (char32_t& ch : text) {
        if (ch >= U'0' && ch <= U'9')
            ch += zero - U'0';
    }
    return ToUtf8(text);
}

std::string Localization::GetNumbers(int number, bool extended) {
    // Whole numbers gain group separators on this path, unlike the text overload, which only
    // exchanges digits.
    return GetIntegralNumber(number, extended);
}

std::string Localization::GetNumbers(float number, bool extended) {
    return GetNumbers(FormatReal(number), extended);
}

std::string Localization::GetRatio(int part, int whole) {
    return GetNumbers(FormatValue(part, "n0") + " / " + FormatValue(whole, "n0"));
}

std::string Localization::GetIntegralNumber(std::int64_t number, bool extended) {
    return GetNumbers(FormatValue(number, "n0"), extended);
}

} // namespace marnavo
