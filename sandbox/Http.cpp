/*
 * Turns the raw target and form of a request into a path and named texts. SetTarget leaves the
 * query escaped, and the parsers split at "&" and "=" before they unescape, so an escaped
 * separator stays inside its value. The getters convert a text only when asked, so a malformed
 * number is refused where it is read, not when the form is parsed.
 */
#include "sandbox/Http.h"

#include "base/Format.h"
#include "base/Strings.h"

namespace marnavo::sandbox {
namespace {

// Empty when strict and an escape is broken; lenient keeps such a "%" as it is.
std::optional<std::string> Unescape(std::string_view escaped, bool strict = false) {
    std::string text;
    for (std::size_t at = 0; at < escaped.size(); ++at) {
        // For a "%" at the very end, the substr is empty rather than out of range, and the size
        // check keeps an empty result from counting as a byte.
        const auto byte = escaped[at] == '%' ? FromHex(escaped.substr(at + 1, 2)) : std::nullopt;
        if (byte && byte->size() == 1) {
            text += *byte;
            at += 2;
        } else if (strict && escaped[at] == '%') {
            return std::nullopt;
        } else {
            text += escaped[at] == '+' ? ' ' : escaped[at];
        }
    }
    return text;
}

bool IsCleanText(std::string_view text) {
    return text.find('\0') == std::string_view::npos && ToUtf8(ToUtf32(text)) == text;
}

template <class T>
T Require(std::optional<T> number, std::string_view name) {
    if (!number)
        throw Refusal(400, Format("the parameter {0} is not a fitting number", name));
    return *number;
}

} // namespace

std::string EscapeValue(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        // isalnum is undefined for a negative char, which a byte above 127 may be.
        const auto unsignedByte = static_cast<unsigned char>(byte);
        if (std::isalnum(unsignedByte) || byte == '-' || byte == '.' || byte == '_' || byte == '~')
            escaped += byte;
        else
            escaped += "%" + ToUpper(ToHex(std::string_view(&byte, 1)));
    }
    return escaped;
}

void Request::SetTarget(std::string_view target) {
    // The fragment goes first, so that a "?" within it starts no query.
    target = target.substr(0, target.find('#'));
    const std::size_t mark = std::min(target.find('?'), target.size());
    std::string_view address = target.substr(0, mark);
    // An address, with or without its scheme, begins with the host.
    if (!address.starts_with('/')) {
        if (const std::size_t scheme = address.find("://"); scheme != std::string_view::npos)
            address.remove_prefix(scheme + 3);
        address.remove_prefix(std::min(address.find('/'), address.size()));
    }
    path = address.substr(address.starts_with('/'));
    query = target.substr(std::min(mark + 1, target.size()));
}

Parameters Parameters::FromForm(std::string_view body) {
    StringMap values;
    for (const std::string_view pair : Split(body, "&"))
        if (const std::size_t equals = pair.find('='); equals != std::string_view::npos) {
            // Without strict, Unescape always returns a text, so it can be dereferenced unchecked.
            const std::string name = *Unescape(pair.substr(0, equals));
            if (!values.contains(name))
                values.Set(name, *Unescape(pair.substr(equals + 1)));
        }
    return Parameters(std::move(values));
}

Parameters Parameters::FromQuery(std::string_view query) {
    StringMap values;
    for (const std::string_view pair : Split(query, "&")) {
        if (pair.empty())
            continue;
        // A name without "=" gets an empty value here, whereas FromForm skips it.
        const std::size_t equals = std::min(pair.find('='), pair.size());
        const auto name = Unescape(pair.substr(0, equals), true);
        const auto value = Unescape(pair.substr(std::min(equals + 1, pair.size())), true);
        if (!name || !value || name->empty() || !IsCleanText(*name) || !IsCleanText(*value))
            throw Refusal(400, "the query is malformed");
        // Compared unescaped, so "a=1&%61=2" names "a" twice.
        if (values.contains(*name))
            throw Refusal(400, Format("the query names {0} twice", *name));
        values.Set(*name, *value);
    }
    return Parameters(std::move(values));
}

const std::string& Parameters::Text(std::string_view name) const {
    if (const std::string* text = values.Find(name))
        return *text;
    throw Refusal(400, Format("the parameter {0} is missing", name));
}

std::string Parameters::TextOr(std::string_view name, std::string fallback) const {
    return values.GetOr(name, std::move(fallback));
}

int Parameters::Int(std::string_view name) const {
    return Require(ParseInt(Text(name)), name);
}

std::int64_t Parameters::Int64(std::string_view name) const {
    return Require(ParseInt64(Text(name)), name);
}

int Parameters::Amount(std::string_view name) const {
    const int amount = Has(name) ? Int(name) : 0;
    // A negative amount becomes an empty optional, so Require refuses it like a malformed one.
    return Require(amount >= 0 ? std::optional(amount) : std::nullopt, name);
}

} // namespace marnavo::sandbox
