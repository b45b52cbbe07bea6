#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

// The member types that let a record tell an absent field from a zero or empty one.
namespace marnavo::wire {

// An optional number or flag. It reads as zero until it is assigned, and is sent only once it was.
template <class T>
class Optional {
public:
    Optional& operator=(T value) {
        stored = value;
        assigned = true;
        return *this;
    }

    operator T() const { return stored; }
    // The plain value, for a template or an overload set that would not convert.
    T operator*() const { return stored; }
    bool IsSet() const { return assigned; }

private:
    T stored{};
    bool assigned = false;
};

// A text, list or map that is used like its container and is absent until it is assigned or filled.
template <class Container>
class Nullable : public Container {
public:
    Nullable() = default;
    explicit Nullable(Container value) : Container(std::move(value)), assigned(true) {}

    Nullable& operator=(Container value) {
        Container::operator=(std::move(value));
        assigned = true;
        return *this;
    }

    // Makes `member = {}` an empty value rather than an absent one.
    Nullable& operator=(std::initializer_list<typename Container::value_type> values) {
        return *this = Container(values);
    }

    // The plain container, for a template that would not convert.
    const Container& operator*() const { return *this; }
    bool IsSet() const { return assigned || !this->empty(); }

private:
    bool assigned = false;
};

// Raw bytes; the JSON protocol carries them in Base64.
struct Binary : Nullable<std::string> {
    using Nullable::operator=;
};

// A text that is masked wherever the record is printed.
struct Credential : Nullable<std::string> {
    using Nullable::operator=;
};

template <class T>
using OptionalMember = std::conditional_t<std::is_arithmetic_v<T>, Optional<T>, T>;

} // namespace marnavo::wire
