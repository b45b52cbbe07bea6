/*
 * Builds and takes apart the key and value text of links and forms. The encoding half joins a
 * StringMap into "key=value&" pairs and escapes bytes in two different ways; the decoding half
 * cuts out a link's query, splits it and unescapes the pieces. Input that cannot be paired up
 * throws, while an empty link or query gives an empty map and a warning.
 */
#include "core/Toolbox.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"

namespace marnavo {
namespace {

// Works on one byte, so "/" becomes "%2F" and a character of several UTF-8 bytes becomes several
// escapes.
std::string PercentEncoded(char byte) {
    return "%" + ToUpper(ToHex({&byte, 1}));
}

} // namespace

std::string Toolbox::ConvertDicToKeyValueString(const StringMap& parameters) {
    std::string form;
    // Each pair ends with "&", the last one too: a=1 and b=2 give "a=1&b=2&".
    for (const auto& [key, value] : parameters)
        form += key + "=" + value + "&";
    return form;
}

std::string Toolbox::ConvertDicToKeyValueStringWithEscape(const StringMap& parameters) {
    StringMap escaped;
    // Only the values are escaped; the keys go out as they are.
    for (const auto& [key, value] : parameters)
        escaped.Set(key, EscapeURL(value));
    return ConvertDicToKeyValueString(escaped);
}

std::string Toolbox::EscapeURL(std::string_view text) {
    // The set that HTML forms leave alone: a space becomes "+", and "~" is escaped too.
    constexpr std::string_view harmless = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.*";
    std::string escaped;
    for (const char byte : text) {
        if (harmless.find(byte) != std::string_view::npos)
            escaped += byte;
        else
            escaped += byte == ' ' ? "+" : PercentEncoded(byte);
    }
    return escaped;
}

std::string Toolbox::SanitizeURLString(std::string_view text) {
    // Here just the listed characters are escaped, so spaces and non-ASCII bytes pass through. "%"
    // is among them, so an existing "%2F" turns into "%252F".
    constexpr std::string_view reserved = "%<>#{}|\\^~[]`;/?:@=&$";
    std::string sanitized;
    for (const char byte : text)
        sanitized += reserved.find(byte) == std::string_view::npos ? std::string(1, byte) : PercentEncoded(byte);
    return sanitized;
}

// A "%" that begins no escape stands for itself.
std::string Toolbox::TryToUnescapeURL(std::string_view text) {
    std::string plain;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // Two more characters must follow the "%": in "a%2" the index is 1 and 1 + 2 is not below
        // 3, so the "%" is kept.
        const bool mayBeEscape = text[index] == '%' && index + 2 < text.size();
        if (const auto byte = mayBeEscape ? FromHex(text.substr(index + 1, 2)) : std::nullopt) {
            plain += *byte;
            // Together with the loop's own step this passes all three characters of the escape.
            index += 2;
        } else {
            plain += text[index] == '+' ? ' ' : text[index];
        }
    }
    return plain;
}

std::string Toolbox::TryToGetUri(std::string_view link) {
    // The result is the query, not the whole link. A link without "?" gives an empty text if it
    // has a ":", and throws otherwise.
    const auto pieces = Split(link, "?");
    if (pieces.size() > 1)
        return pieces[1];
    if (!Contains(link, ":"))
        throw std::invalid_argument(Format("'{0}' is not a link", link));
    return {};
}

StringMap Toolbox::ConvertQueryStringToDic(std::string_view link) {
    const std::string plain = TryToUnescapeURL(link);
    if (plain.empty()) {
        Ulvlogger::LogWarning("Something wrong happend in un ecaping url");
        return {};
    }
    // Split before unescaping, so that an escaped "&" or "=" stays in its value.
    const std::string query = TryToGetUri(link);
    if (query.empty()) {
        Ulvlogger::LogWarning("Something wrong happend in creating uri");
        return {};
    }
    StringMap parameters;
    for (const std::string& piece : Split(query, "&")) {
        const auto sides = Split(piece, "=");
        if (sides.size() < 2)
            throw std::invalid_argument(Format("The parameter '{0}' has no value", TryToUnescapeURL(piece)));
        parameters.Add(TryToUnescapeURL(sides[0]), TryToUnescapeURL(sides[1]));
    }
    return parameters;
}

StringMap Toolbox::ConvertParametersToDic(std::string_view parameters) {
    // With "=" turned into "&", keys and values alternate in one list: "a=1&b=2&" becomes a, 1, b,
    // 2 once the empty pieces are gone. Nothing is unescaped here.
    auto pieces = Split(Replace(parameters, "=", "&"), "&");
    std::erase(pieces, "");
    if (pieces.size() % 2 != 0)
        throw std::invalid_argument("A parameter has no value");
    StringMap pairs;
    for (std::size_t index = 0; index < pieces.size(); index += 2)
        pairs.Add(pieces[index], pieces[index + 1]);
    return pairs;
}

} // namespace marnavo
