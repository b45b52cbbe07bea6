/*
 * Builds a RecordSchema from a record type. BuildSchema has the record's rows call
 * FieldTable::Add, which pairs the codec for the member's type with a function that finds the
 * member in a record.
 */
#pragma once

#include "net/thrift/codec/Printer.h"
#include "net/thrift/codec/Reader.h"
#include "net/thrift/codec/Writer.h"

namespace marnavo::wire {

// A plain number or bool has no absent state, so the writer never finds one missing.
template <class T>
bool IsSet(const T& member) {
    if constexpr (std::is_arithmetic_v<T>)
        return true;
    else if constexpr (typeOf<T> == Type::record)
        return member != nullptr;
    else
        return member.IsSet();
}

template <class T>
inline constexpr bool shownInJson =
    !std::is_same_v<T, Credential> && !std::is_same_v<T, std::shared_ptr<script::Script>>;

// Each function casts the address back to T, so it must come from a member of exactly that type.
// The plus sign turns the lambda into a function pointer, which the conditional needs to combine
// it with nullptr.
template <class T>
inline constexpr Codec codecOf{
    .type = typeOf<T>,
    .isSet = [](const void* member) { return IsSet(*static_cast<const T*>(member)); },
    .read = [](Reader& reader, void* member) { reader.Read(*static_cast<T*>(member)); },
    .write = [](Writer& writer, const void* member) { writer.Write(*static_cast<const T*>(member)); },
    .print = [](const void* member) { return Print(*static_cast<const T*>(member)); },
    .toJson = shownInJson<T> ? +[](const void* member) { return ToJson(*static_cast<const T*>(member)); } : nullptr,
};

// Collects the rows of a record's table.
template <class Record>
struct FieldTable {
    template <auto Member>
    void Add(std::int16_t id, const char* name, bool required) {
        using T = std::remove_reference_t<decltype(std::declval<Record&>().*Member)>;
        // The cast holds only for a real Record, which is why a schema must be used with records
        // of its own type.
        const auto locate = [](WireRecord& record) -> void* { return &(static_cast<Record&>(record).*Member); };
        // The property name stays empty until the RecordSchema constructor derives it.
        fields.push_back({id, name, {}, required, &codecOf<T>, locate});
    }

    std::vector<Field> fields;
};

template <class Record>
RecordSchema BuildSchema(const char* name, Dialect dialect = {}) {
    FieldTable<Record> table;
    Record::ListFields(table, Line<lastLine>{});
    return {name, std::move(table.fields), dialect};
}

} // namespace marnavo::wire
