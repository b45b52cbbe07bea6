#pragma once

#include "base/OrderedMap.h"
#include "net/thrift/RecordsFwd.h"
#include "net/thrift/WireError.h"
#include "net/thrift/WireMembers.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace marnavo {

namespace wire {
struct RecordSchema;
}

// Thrift's two encodings: compact for everything exchanged, JSON for copies kept in the preferences.
enum class Protocol { compact, json };

// How closely a record is read. Leniently, as any peer's record: a field that comes twice keeps its second value, and
// one of another type than its own is skipped like an unknown one. Exactly, either of them, or entries of a list or a
// map of another type, is an ambiguous WireError: for a record that one program judges and others then show, which
// must read the same to all of them.
enum class Reading { lenient, exact };

// Base of every structured payload. Nested records are shared, so a copy of a record is shallow.
class WireRecord {
public:
    using Text = wire::Nullable<std::string>;
    using Binary = wire::Binary;
    using Credential = wire::Credential;
    using TextList = wire::Nullable<std::vector<std::string>>;
    template <class T>
    using List = wire::Nullable<std::vector<std::shared_ptr<T>>>;
    template <class K, class V>
    using Map = wire::Nullable<OrderedMap<K, V>>;
    // Product type to count.
    using Counts = Map<std::int32_t, std::int32_t>;
    using TextMap = Map<std::string, std::string>;

    virtual ~WireRecord() = default;

    // Fields that the input lacks keep their values, and so do those read before a WireError.
    void Read(std::string_view bytes, Protocol protocol = Protocol::compact, Reading reading = Reading::lenient);
    // Throws WireError when a required text, list, map or record is absent.
    [[nodiscard]] std::string Write(Protocol protocol = Protocol::compact) const;
    // One line for the log. Credentials are masked, and containers are named but not listed.
    [[nodiscard]] std::string ToString() const;
    // Indented JSON by property name for the development log, without credentials and syntax trees.
    [[nodiscard]] std::string ToJson() const;

    virtual const wire::RecordSchema& Schema() const = 0;

protected:
    WireRecord() = default;
    WireRecord(const WireRecord&) = default;
    WireRecord& operator=(const WireRecord&) = default;
};

template <class T>
[[nodiscard]] std::shared_ptr<T> Decode(std::string_view bytes, Protocol protocol = Protocol::compact,
                                        Reading reading = Reading::lenient) {
    auto record = std::make_shared<T>();
    record->Read(bytes, protocol, reading);
    return record;
}

namespace wire {

// Each row of a record's table overloads ListFields on its line within the record. A Line converts to every earlier
// one, so a call finds the nearest row at or above it, and each row starts by calling the row above.
template <int Number>
struct Line : Line<Number - 1> {};
template <>
struct Line<0> {};

inline constexpr int lastLine = 100;

} // namespace wire

} // namespace marnavo

// Opens a record's table. The record also needs its line in Schemas.cpp.
#define WIRE_RECORD(Name)                                                                                              \
    using Self = Name;                                                                                                 \
    static constexpr int firstLine = __LINE__;                                                                         \
    static void ListFields(auto&, ::marnavo::wire::Line<0>) {}                                                         \
    const ::marnavo::wire::RecordSchema& Schema() const override

// A row of the table, one to a line: declares the member and enters it in the record's schema.
#define WIRE_REQUIRED(fieldId, name, ...) WIRE_ROW(fieldId, name, true, __VA_ARGS__)
#define WIRE_OPTIONAL(fieldId, name, ...) WIRE_ROW(fieldId, name, false, ::marnavo::wire::OptionalMember<__VA_ARGS__>)

#define WIRE_ROW(fieldId, name, required, ...)                                                                         \
    static_assert(__LINE__ - firstLine <= ::marnavo::wire::lastLine);                                                  \
    static void ListFields(auto& table, ::marnavo::wire::Line<__LINE__ - firstLine>) {                                 \
        ListFields(table, ::marnavo::wire::Line<__LINE__ - firstLine - 1>{});                                          \
        table.template Add<&Self::name>(fieldId, #name, required);                                                     \
    }                                                                                                                  \
    __VA_ARGS__ name {}
