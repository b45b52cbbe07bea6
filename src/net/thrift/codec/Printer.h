#pragma once

#include "net/thrift/codec/Writer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

// The two printed forms of a record: its line in the log, and JSON for the development log.
namespace marnavo::wire {

using Json = nlohmann::ordered_json;

std::string PrintRecord(const WireRecord& record);
Json RecordToJson(const WireRecord& record);

template <class T>
std::string Print(const T& member) {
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
        return fmt::to_string(member);
    else
        return fmt::to_string(*member);
}

template <class T>
Json ToJson(const T& member) {
    if constexpr (std::is_same_v<T, Binary>) {
        return fmt::format("<{} bytes>", member.size());
    } else if constexpr (typeOf<T> == Type::record) {
        return member ? RecordToJson(*member) : Json();
    } else if constexpr (typeOf<T> == Type::list) {
        Json list = Json::array();
        for (const auto& element : member)
            list.push_back(ToJson(element));
        return list;
    } else if constexpr (typeOf<T> == Type::map) {
        Json map = Json::object();
        for (const auto& [key, value] : member)
            map[fmt::to_string(key)] = value;
        return map;
    } else if constexpr (requires { *member; }) {
        return *member;
    } else {
        return member;
    }
}

} // namespace marnavo::wire
