/*
 * Sends a record to a Thrift protocol through its schema. Each field's codec calls back into the
 * Write overload for the member's type, and nested records return to the same writer and its depth
 * counter.
 */
#include "net/thrift/codec/Writer.h"

#include <thrift/protocol/TProtocol.h>

namespace marnavo::wire {

using apache::thrift::protocol::TType;

void Writer::Write(const WireRecord& record) {
    const NestingLevel level(depth);
    const RecordSchema& schema = record.Schema();

    protocol.writeStructBegin(schema.name);
    // The compact protocol stores a field's id as the step from the one before, so rising ids keep
    // headers short: 1, 3, 4 go out as steps of 1, 2 and 1.
    for (const std::size_t index : schema.wireOrder) {
        const Field& field = schema.fields[index];
        if (!field.IsSetIn(record)) {
            if (!field.required)
                continue;
            // Fields before this one have already gone to the protocol, so the output is
            // incomplete after a throw. With the check off, the codec is called even for an absent
            // member, and an absent record still throws in the shared_ptr overload.
            if (schema.dialect.checksPresence)
                throw field.NotSetError();
        }
        protocol.writeFieldBegin(field.name, static_cast<TType>(field.codec->type), field.id);
        field.codec->write(*this, field.In(record));
        protocol.writeFieldEnd();
    }
    // The reader's field loop ends at this mark.
    protocol.writeFieldStop();
    protocol.writeStructEnd();
}

void Writer::Write(bool value) {
    protocol.writeBool(value);
}

void Writer::Write(std::int16_t value) {
    protocol.writeI16(value);
}

void Writer::Write(std::int32_t value) {
    protocol.writeI32(value);
}

void Writer::Write(std::int64_t value) {
    protocol.writeI64(value);
}

void Writer::Write(double value) {
    protocol.writeDouble(value);
}

void Writer::Write(const std::string& value) {
    protocol.writeString(value);
}

void Writer::Write(const Binary& value) {
    protocol.writeBinary(value);
}

void Writer::BeginList(Type element, std::size_t count) {
    protocol.writeListBegin(static_cast<TType>(element), static_cast<std::uint32_t>(count));
}

void Writer::EndList() {
    protocol.writeListEnd();
}

void Writer::BeginMap(Type key, Type value, std::size_t count) {
    protocol.writeMapBegin(static_cast<TType>(key), static_cast<TType>(value), static_cast<std::uint32_t>(count));
}

void Writer::EndMap() {
    protocol.writeMapEnd();
}

} // namespace marnavo::wire
