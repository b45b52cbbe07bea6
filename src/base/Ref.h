#pragma once

#include "base/Object.h"

#include <concepts>
#include <stdexcept>

namespace marnavo {

class EmptyRefError : public std::logic_error {
public:
    EmptyRefError() : std::logic_error("The object is absent or has been destroyed") {}
};

// A weak reference to an Object that reads as empty once the object is destroyed. Dereferencing an empty one
// throws. T may be incomplete wherever the Ref is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : pointer(object), handle(object ? object->handle() : Handle{}) {}

    template <class U>
        requires(!std::same_as<U, Ref> && std::convertible_to<U*, T*>)
    Ref(U& object) : Ref(static_cast<T*>(&object)) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return handle.alive() ? pointer : nullptr; }
    operator T*() const { return get(); }

    T* operator->() const {
        if (!handle.alive())
            throw EmptyRefError();
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    // Empty unless the object is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(get());
    }

    // All empty references are equal, whatever they once named.
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(std::nullptr_t) const { return !get(); }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    template <class U>
    bool operator==(U* other) const {
        return get() == other;
    }

private:
    T* pointer = nullptr;
    Handle handle;
};

} // namespace marnavo
