#pragma once

#include "net/thrift/WireRecord.h"

#include <nlohmann/json_fwd.hpp>

namespace marnavo::wire {

class Reader;
class Writer;

// Thrift's type codes.
enum class Type : std::int8_t {
    boolean = 2,
    real = 4,
    i16 = 6,
    i32 = 8,
    i64 = 10,
    text = 11,
    record = 12,
    map = 13,
    list = 15
};

// The type code of a member, element, key or value. The argument only selects the overload.
constexpr Type TypeOf(const bool*) {
    return Type::boolean;
}
constexpr Type TypeOf(const std::int16_t*) {
    return Type::i16;
}
constexpr Type TypeOf(const std::int32_t*) {
    return Type::i32;
}
constexpr Type TypeOf(const std::int64_t*) {
    return Type::i64;
}
constexpr Type TypeOf(const double*) {
    return Type::real;
}
constexpr Type TypeOf(const std::string*) {
    return Type::text;
}
template <class T>
constexpr Type TypeOf(const std::shared_ptr<T>*) {
    return Type::record;
}
template <class T>
constexpr Type TypeOf(const std::vector<T>*) {
    return Type::list;
}
template <class K, class V>
constexpr Type TypeOf(const OrderedMap<K, V>*) {
    return Type::map;
}
template <class T>
constexpr Type TypeOf(const Optional<T>*) {
    return TypeOf(static_cast<const T*>(nullptr));
}

template <class T>
inline constexpr Type typeOf = TypeOf(static_cast<const T*>(nullptr));

// Records may nest this deep, counting the outermost and whatever is skipped.
inline constexpr int maxDepth = 64;

// What can be done with a member of one type, given its address.
struct Codec {
    Type type;
    bool (*isSet)(const void* member);
    void (*read)(Reader& reader, void* member);
    void (*write)(Writer& writer, const void* member);
    std::string (*print)(const void* member);
    // Null for a type that the JSON form leaves out.
    nlohmann::ordered_json (*toJson)(const void* member);
};

struct Field {
    std::int16_t id;
    const char* name;
    // The name in messages and in the printed forms.
    std::string property;
    bool required;
    const Codec* codec;
    void* (*locate)(WireRecord& record);

    const void* In(const WireRecord& record) const { return locate(const_cast<WireRecord&>(record)); }
    bool IsSetIn(const WireRecord& record) const { return codec->isSet(In(record)); }
    WireError NotSetError() const { return {WireError::Kind::invalidData, "required field " + property + " not set"}; }
};

// The points in which the syntax tree and a few other records depart from the rest.
struct Dialect {
    // Off: reading fails on a missing field without a message, and writing sends an absent text or list as empty.
    bool checksPresence = true;
    std::string_view absentRecordText = "<null>";
};

struct RecordSchema {
    RecordSchema(const char* name, std::vector<Field> declared, Dialect dialect);

    const char* name;
    Dialect dialect;
    // In declaration order: the order of the printed forms and of the test for missing fields.
    std::vector<Field> fields;
    // Indexes into `fields` by rising id: the order on the wire.
    std::vector<std::size_t> wireOrder;
    // Bit n stands for fields[n].
    std::uint64_t requiredMask = 0;
};

// Counts one level of nesting while it lives.
class NestingLevel {
public:
    explicit NestingLevel(int& counter) : depth(counter) {
        if (depth == maxDepth)
            throw WireError(WireError::Kind::depthLimit, "Depth limit exceeded");
        ++depth;
    }
    ~NestingLevel() { --depth; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

private:
    int& depth;
};

} // namespace marnavo::wire
