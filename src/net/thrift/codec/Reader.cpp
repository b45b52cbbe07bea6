/*
 * Fills a record from a Thrift protocol under the guidance of its schema. Each field's id is
 * looked up in the schema, and the field's codec calls back into the Read overload for the
 * member's type, so nested records return to the same reader. Values that have no place in the
 * record are consumed by Skip, which keeps the input in step for the next field. Nested records
 * and skipped values share one depth counter.
 */
#include "net/thrift/codec/Reader.h"

#include <thrift/protocol/TProtocol.h>

#include <algorithm>
#include <bit>

namespace marnavo::wire {

using namespace apache::thrift::protocol;

namespace {

// Walks a struct up to its stop field; onField takes each field's type and id and must consume its value.
template <class OnField>
void ForEachField(TProtocol& protocol, std::string& name, OnField onField) {
    protocol.readStructBegin(name);
    for (;;) {
        TType type = T_STOP;
        std::int16_t id = 0;
        protocol.readFieldBegin(name, type, id);
        // The stop field has no value, so neither onField nor readFieldEnd is called for it.
        if (type == T_STOP)
            break;
        onField(type, id);
        protocol.readFieldEnd();
    }
    protocol.readStructEnd();
}

void RequireFields(const RecordSchema& schema, std::uint64_t seen) {
    // Required bits 1011 with seen bits 0011 leave 1000, whose three trailing zeros select
    // fields[3]. If several fields are missing, the one declared first is named.
    const std::uint64_t missing = schema.requiredMask & ~seen;
    if (missing == 0)
        return;
    if (!schema.dialect.checksPresence)
        throw WireError(WireError::Kind::invalidData, "");
    throw schema.fields[static_cast<std::size_t>(std::countr_zero(missing))].NotSetError();
}

WireError Ambiguous(const RecordSchema& schema, const Field& field, std::string_view how) {
    return {WireError::Kind::ambiguous,
            std::string(schema.name) + "." + field.property + " " + std::string(how) + " in the input"};
}

WireError Ambiguous(std::string_view what) {
    return {WireError::Kind::ambiguous, "the " + std::string(what) + " of a list or map come as another type"};
}

} // namespace

void Reader::Read(WireRecord& record) {
    const NestingLevel level(depth);
    const RecordSchema& schema = record.Schema();
    std::uint64_t seen = 0;

    ForEachField(protocol, ignored, [&](TType type, std::int16_t id) {
        const auto field = std::ranges::find(schema.fields, id, &Field::id);
        if (field == schema.fields.end())
            return Skip(type);
        // The bit is the field's place in the declaration order, the same numbering as in
        // requiredMask. The schema's limit of 64 fields keeps the shift in range.
        const std::uint64_t bit = std::uint64_t{1} << (field - schema.fields.begin());
        if (static_cast<TType>(field->codec->type) != type) {
            if (exact)
                throw Ambiguous(schema, *field, "comes as another type");
            // The field's bit stays clear, so a required field that came only as another type is
            // reported as missing at the end.
            return Skip(type);
        }
        if (exact && (seen & bit) != 0)
            throw Ambiguous(schema, *field, "comes twice");
        field->codec->read(*this, field->locate(record));
        seen |= bit;
    });
    // What counts is what the input held, not what the member holds: a value from before the read
    // does not make up for a missing required field.
    RequireFields(schema, seen);
}

void Reader::Read(bool& value) {
    protocol.readBool(value);
}

void Reader::Read(std::int16_t& value) {
    protocol.readI16(value);
}

void Reader::Read(std::int32_t& value) {
    protocol.readI32(value);
}

void Reader::Read(std::int64_t& value) {
    protocol.readI64(value);
}

void Reader::Read(double& value) {
    protocol.readDouble(value);
}

void Reader::Read(std::string& value) {
    protocol.readString(value);
}

void Reader::Read(Binary& value) {
    // readBinary fills an existing string, so the member is given an empty one first.
    value = std::string();
    protocol.readBinary(value);
}

std::uint32_t Reader::BeginList(Type expected) {
    TType element = T_STOP;
    std::uint32_t count = 0;
    protocol.readListBegin(element, count);
    // An empty list passes whatever element type it names, since there is no entry to misread.
    if (exact && count > 0 && element != static_cast<TType>(expected))
        throw Ambiguous("entries");
    return count;
}

void Reader::EndList() {
    protocol.readListEnd();
}

std::uint32_t Reader::BeginMap(Type expectedKey, Type expectedValue) {
    TType key = T_STOP;
    TType value = T_STOP;
    std::uint32_t count = 0;
    protocol.readMapBegin(key, value, count);
    // An empty map names no types in the compact protocol.
    if (exact && count > 0 && (key != static_cast<TType>(expectedKey) || value != static_cast<TType>(expectedValue)))
        throw Ambiguous("keys or values");
    return count;
}

void Reader::EndMap() {
    protocol.readMapEnd();
}

// Thrift's own skip keeps a depth count of its own, and a skipped value must count against ours.
void Reader::Skip(int type) {
    // Every skipped value takes a level, plain ones too: a skipped list of numbers in the
    // outermost record reaches level three.
    const NestingLevel level(depth);
    TType key = T_STOP;
    TType element = T_STOP;
    std::uint32_t count = 0;
    std::int8_t byte = 0;

    switch (type) {
    case T_STRUCT: ForEachField(protocol, ignored, [this](TType field, std::int16_t) { Skip(field); }); break;
    case T_LIST:
    case T_SET: // both protocols encode a set as they do a list
        for (protocol.readListBegin(element, count); count > 0; --count)
            Skip(element);
        EndList();
        break;
    case T_MAP:
        // An empty map can leave both types at T_STOP. The loop does not run then, so they never
        // reach the switch, which would refuse them.
        for (protocol.readMapBegin(key, element, count); count > 0; --count) {
            Skip(key);
            Skip(element);
        }
        EndMap();
        break;
    case T_STRING: protocol.readString(ignored); break;
    case T_BYTE: protocol.readByte(byte); break;
    case T_BOOL:
    case T_I16:
    case T_I32:
    case T_I64:
    // These hold nothing nested, so Thrift's separate depth count does not matter for them.
    case T_DOUBLE: protocol.skip(static_cast<TType>(type)); break;
    // Without a known type there is no telling where the value ends, so the rest of the input
    // cannot be read.
    default: throw WireError(WireError::Kind::invalidData, "unknown type code " + std::to_string(type));
    }
}

} // namespace marnavo::wire
