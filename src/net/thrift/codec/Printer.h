/*
 * Formats record members for the two printed forms. PrintRecord and RecordToJson go through a
 * record's schema, whose codecs call the Print and ToJson templates here, and these call back for
 * nested records. Both templates choose their branch at compile time from the member's type.
 */
#pragma once

#include "base/Format.h"
#include "net/thrift/codec/Writer.h"

#include <nlohmann/json.hpp>

// The two printed forms of a record: its line in the log, and JSON for the development log.
namespace marnavo::wire {

using Json = nlohmann::ordered_json;

std::string PrintRecord(const WireRecord& record);
Json RecordToJson(const WireRecord& record);

// A number in decimal (a real one to fifteen significant digits), a text as it stands.
template <class T>
std::string ValueText(const T& value) {
    if constexpr (std::is_floating_point_v<T>)
        return FormatReal(value);
    else if constexpr (std::is_arithmetic_v<T>)
        return std::to_string(value);
    else
        return std::string(value);
}

template <class T>
std::string Print(const T& member) {
    // Credential and Binary are matched by type before anything else, so their contents never
    // reach the text branch at the end.
    if constexpr (std::is_same_v<T, Credential>)
        return "***";
    else if constexpr (std::is_same_v<T, Binary>)
        return "<binary>";
    else if constexpr (typeOf<T> == Type::list)
        return "<list>";
    else if constexpr (typeOf<T> == Type::map)
        return "<map>";
    else if constexpr (typeOf<T> == Type::record)
        return PrintRecord(*member);
    else if constexpr (typeOf<T> == Type::boolean)
        return member ? "True" : "False";
    else if constexpr (std::is_arithmetic_v<T>)
        return ValueText(member);
    else
        return ValueText(*member);
}

template <class T>
Json ToJson(const T& member) {
    if constexpr (std::is_same_v<T, Binary>) {
        return "<" + std::to_string(member.size()) + " bytes>";
    } else if constexpr (typeOf<T> == Type::record) {
        // RecordToJson drops unset fields beforehand, so a JSON null comes from an empty pointer
        // inside a list.
        return member ? RecordToJson(*member) : Json();
    } else if constexpr (typeOf<T> == Type::list) {
        Json list = Json::array();
        for (const auto& element : member)
            list.push_back(ToJson(element));
        return list;
    } else if constexpr (typeOf<T> == Type::map) {
        Json map = Json::object();
        // JSON object keys are texts, so the key 5 becomes "5". Values are assigned directly,
        // without ToJson, and so must be of a type the JSON library converts itself.
        for (const auto& [key, value] : member)
            map[ValueText(key)] = value;
        return map;
    } else if constexpr (requires { *member; }) {
        // Takes wrapped values such as an optional number; plain numbers and the texts of a list
        // fall to the last branch.
        return *member;
    } else {
        return member;
    }
}

} // namespace marnavo::wire
