#pragma once

#include "base/OrderedMap.h"
#include "base/Random.h"

#include <string>
#include <vector>

namespace marnavo {

// Small tools that every part of the game uses. Those that parse throw std::invalid_argument for a malformed text.
class Toolbox {
public:
    // Forms and links

    // "a=1&b=2&", with the values as they are.
    static std::string ConvertDicToKeyValueString(const StringMap& parameters);
    static std::string ConvertDicToKeyValueStringWithEscape(const StringMap& parameters);
    // As a form's value: a blank becomes "+".
    static std::string EscapeURL(std::string_view text);
    static std::string SanitizeURLString(std::string_view text);
    static std::string TryToUnescapeURL(std::string_view text);
    // The query of a link.
    static std::string TryToGetUri(std::string_view link);
    static StringMap ConvertQueryStringToDic(std::string_view link);
    static StringMap ConvertParametersToDic(std::string_view parameters);

    // Players and accounts

    static bool DetermineGeneratedPlayerName(std::string_view name);
    static int GetPasswordUsabilityFromABTest(std::string_view name);
    static bool ValidateEmailAddress(std::string_view address);
    static bool IsValidPhoneNumber(std::string_view number);

    // Texts for the player

    // "59:59", "01:02:03", or days and hours in words; in the language's digits.
    static std::string ConvertToTimeFormat(int seconds);
    // The age of a chat message; empty under a minute.
    static std::string ConvertToChatTimeFormat(int seconds);
    // "Big Farm" gives "bigFarm", and back.
    static std::string ConvertToGeneralName(std::string_view name);
    static std::string ConvertToDisplayName(std::string_view name);

    static std::string ProfanityFilter(std::string_view text);
    static std::string ChatMessageCorrection(std::string_view text) { return ProfanityFilter(text); }
    // Keeps printable ASCII and the Arabic and Cyrillic blocks.
    static std::string FilterWhiteList(std::string_view text);
    // The Arabic yeh becomes the Persian one.
    static std::string FontCorrection(std::string_view text);
    static const StringMap& filterDictionary();
    static const std::vector<std::string>& OpponentsKeywordsFilterForAds();

    // Bytes, versions and values

    static std::string Base64Encode(std::string_view bytes);
    static std::string Base64Decode(std::string_view text);
    static std::string ByteArrayToString(std::string_view bytes);
    static bool IsGZipHeader(std::string_view bytes);
    static std::string GZipCompress(std::string_view bytes);
    // Throws std::runtime_error when the stream is damaged, cut short or unreasonably large.
    static std::string GZipDecompress(std::string_view bytes);

    // "1.2.3" gives 10203.
    static int GetVersionCode(std::string_view version);
    static std::string GetShortVersion(std::string_view version);
    static std::string GetDeviceOSVersion();
    static double EvaluateExpression(const std::string& expression);

    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int index = 0; index < count; ++index)
            std::swap(list[index], list[Random::Range(index, count)]);
    }
};

} // namespace marnavo
