#pragma once

#include "net/thrift/codec/Schema.h"

namespace apache::thrift::protocol {
class TProtocol;
}

namespace marnavo::wire {

// Fills records from a Thrift protocol. Counts come from outside, so no memory is ever reserved by one.
class Reader {
public:
    explicit Reader(apache::thrift::protocol::TProtocol& protocol, Reading reading = Reading::lenient)
        : protocol(protocol), exact(reading == Reading::exact) {}

    void Read(WireRecord& record);
    void Read(bool& value);
    void Read(std::int16_t& value);
    void Read(std::int32_t& value);
    void Read(std::int64_t& value);
    void Read(double& value);
    void Read(std::string& value);
    void Read(Binary& value);

    template <class T>
    void Read(std::shared_ptr<T>& record) {
        record = std::make_shared<T>();
        Read(*record);
    }

    template <class T>
    void Read(std::vector<T>& list) {
        for (auto count = BeginList(typeOf<T>); count > 0; --count)
            list.push_back(Next<T>());
        EndList();
    }

    template <class K, class V>
    void Read(OrderedMap<K, V>& map) {
        for (auto count = BeginMap(typeOf<K>, typeOf<V>); count > 0; --count) {
            const K key = Next<K>();
            map[key] = Next<V>();
        }
        EndMap();
    }

    template <class T>
    void Read(Optional<T>& member) {
        member = Next<T>();
    }

    template <class Container>
    void Read(Nullable<Container>& member) {
        member = Container{};
        Read(static_cast<Container&>(member));
    }

private:
    template <class T>
    T Next() {
        T value{};
        Read(value);
        return value;
    }

    // The count of entries; read exactly, entries of another type than the expected ones are refused.
    std::uint32_t BeginList(Type element);
    void EndList();
    std::uint32_t BeginMap(Type key, Type value);
    void EndMap();
    void Skip(int type);

    apache::thrift::protocol::TProtocol& protocol;
    const bool exact;
    // Takes names and skipped texts, which nobody wants.
    std::string ignored;
    int depth = 0;
};

} // namespace marnavo::wire
