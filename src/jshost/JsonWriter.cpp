/*
 * Turns an Any into compact JSON text in two steps: a recursive walk builds an ordered_json tree,
 * whose dump then gives the text. Lists, maps and Exposed objects are tried before the scalar
 * kinds, and what fits none of them becomes null.
 */
#include "jshost/JsonWriter.h"

#include "base/PropertyTable.h"

#include <nlohmann/json.hpp>

namespace marnavo {
namespace {

using Json = nlohmann::ordered_json;

constexpr int deepestNesting = 64;

Json ToJson(const Any& value, int depth) {
    // The root has depth 0, so a value at depth 64 is still written and one at depth 65 throws,
    // which also ends a cycle.
    if (depth > deepestNesting)
        throw std::invalid_argument("The value is nested too deeply to be written as JSON");
    if (const auto list = value.list()) {
        Json array = Json::array();
        for (const Any& item : *list)
            array.push_back(ToJson(item, depth + 1));
        return array;
    }
    Json object = Json::object();
    if (const auto map = value.map()) {
        for (const auto& [key, entry] : *map)
            object[key] = ToJson(entry, depth + 1);
        return object;
    }
    if (Exposed* exposed = value.exposed()) {
        for (const auto& [name, property] : exposed->properties().properties)
            object[name] = ToJson(property.get(*exposed), depth + 1);
        return object;
    }
    switch (value.kind()) {
    case Any::Kind::boolean: return value.As<bool>();
    case Any::Kind::int32:
    case Any::Kind::enumeration: return value.As<int>();
    case Any::Kind::int64: return value.As<std::int64_t>();
    case Any::Kind::float32:
    case Any::Kind::float64: return value.As<double>();
    case Any::Kind::text:
    case Any::Kind::span: return value.ToString();
    default: return nullptr;
    }
}

} // namespace

std::string WriteJson(const Any& value) {
    // An indent of -1 keeps the text on one line. Invalid UTF-8 becomes U+FFFD, where the
    // library's default handler would throw.
    return ToJson(value, 0).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace marnavo
