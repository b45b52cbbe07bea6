#include "sandbox/Http.h"

#include "base/Format.h"
#include "base/Strings.h"

namespace marnavo::sandbox {
namespace {

std::string Unescape(std::string_view escaped) {
    std::string text;
    for (std::size_t at = 0; at < escaped.size(); ++at) {
        const auto byte = escaped[at] == '%' ? FromHex(escaped.substr(at + 1, 2)) : std::nullopt;
        if (byte && byte->size() == 1) {
            text += *byte;
            at += 2;
        } else {
            text += escaped[at] == '+' ? ' ' : escaped[at];
        }
    }
    return text;
}

template <class T>
T Require(std::optional<T> number, std::string_view name) {
    if (!number)
        throw Refusal(400, Format("the parameter {0} is not a fitting number", name));
    return *number;
}

} // namespace

Parameters Parameters::FromForm(std::string_view body) {
    StringMap values;
    for (const std::string_view pair : Split(body, "&"))
        if (const std::size_t equals = pair.find('='); equals != std::string_view::npos)
            values.Set(Unescape(pair.substr(0, equals)), Unescape(pair.substr(equals + 1)));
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
    return Require(amount >= 0 ? std::optional(amount) : std::nullopt, name);
}

} // namespace marnavo::sandbox
