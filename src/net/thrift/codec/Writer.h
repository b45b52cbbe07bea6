/*
 * Writes records and the values in them, with containers handled by templates that send a header,
 * then the entries, then the end. Entries go through the same set of Write overloads, so lists,
 * maps and records can nest in one another.
 */
#pragma once

#include "net/thrift/codec/Schema.h"

namespace apache::thrift::protocol {
class TProtocol;
}

namespace marnavo::wire {

// Writes records to a Thrift protocol.
class Writer {
public:
    explicit Writer(apache::thrift::protocol::TProtocol& protocol) : protocol(protocol) {}

    void Write(const WireRecord& record);
    void Write(bool value);
    void Write(std::int16_t value);
    void Write(std::int32_t value);
    void Write(std::int64_t value);
    void Write(double value);
    void Write(const std::string& value);
    void Write(const Binary& value);

    template <class T>
    void Write(const std::shared_ptr<T>& record) {
        // List elements and map values have no presence check of their own, so an empty pointer
        // among them is caught here.
        if (!record)
            throw WireError(WireError::Kind::invalidData, "a nested record is absent");
        Write(*record);
    }

    template <class T>
    void Write(const std::vector<T>& list) {
        BeginList(typeOf<T>, list.size());
        for (const T& element : list)
            Write(element);
        EndList();
    }

    template <class K, class V>
    void Write(const OrderedMap<K, V>& map) {
        BeginMap(typeOf<K>, typeOf<V>, map.size());
        for (const auto& [key, value] : map) {
            Write(key);
            Write(value);
        }
        EndMap();
    }

    // The member must hold a value. Write(record) passes over unset optional fields before it
    // calls their codec.
    template <class T>
    void Write(const Optional<T>& member) {
        Write(*member);
    }

private:
    void BeginList(Type element, std::size_t count);
    void EndList();
    void BeginMap(Type key, Type value, std::size_t count);
    void EndMap();

    // Not owned, so it must outlive the writer.
    apache::thrift::protocol::TProtocol& protocol;
    // NestingLevel raises and lowers this. Its limit also ends the writing of records that refer
    // to each other in a circle.
    int depth = 0;
};

} // namespace marnavo::wire
