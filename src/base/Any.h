#pragma once

#include "base/Arithmetic.h"
#include "base/EnumNames.h"
#include "base/OrderedMap.h"
#include "base/Ref.h"

#include <typeinfo>
#include <variant>

namespace marnavo {

class Any;
using AnyList = std::vector<Any>;
using AnyMap = OrderedMap<std::string, Any>;

namespace detail {

template <class T, template <class...> class Template>
constexpr bool isA = false;
template <class... Ts, template <class...> class Template>
constexpr bool isA<Template<Ts...>, Template> = true;

} // namespace detail

class BadAnyCast : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An untyped value with checked casts: a popup's bundle, a list's row, a payload, a script's argument.
//
//     popups.Add(PopupType::confirmList, AnyMap{{"title", "retry"}, {"buttons", AnyList{"yes", "no"}}});
//     const std::string title = bundle["title"].GetOr<std::string>();
//
// Numbers and texts are copied. Lists, maps and records are shared between copies, and compare by identity.
// An Object given by pointer or Ref is held weakly, and reads as null once it is gone.
class Any {
public:
    enum class Kind { null, boolean, int32, int64, float32, float64, text, enumeration, span, list, map, record, ref };

    Any() = default;
    Any(std::nullptr_t) {}
    Any(std::string text) : value(std::move(text)) {}
    Any(std::string_view text) : value(std::string(text)) {}
    Any(const char* text) : value(std::string(text)) {}
    Any(float number) : value(number) {}
    Any(double number) : value(number) {}
    Any(AnyList list);
    Any(AnyMap map);
    Any(std::shared_ptr<AnyList> list);
    Any(std::shared_ptr<AnyMap> map);

    template <std::integral T>
    Any(T number) {
        if constexpr (std::same_as<T, bool>)
            value = number;
        else if constexpr (sizeof(T) < sizeof(int) || std::same_as<T, int>)
            value = static_cast<int>(number);
        else
            value = static_cast<std::int64_t>(number);
    }

    template <class E>
        requires std::is_enum_v<E>
    Any(E enumerator) {
        const EnumNames* names = nullptr;
        if constexpr (NamedEnum<E>)
            names = &NamesOf(enumerator);
        value = Enumerator{static_cast<int>(enumerator), &typeid(E), names};
    }

    template <class Rep, class Period>
    Any(std::chrono::duration<Rep, Period> span) : value(Seconds(span)) {}

    template <class T>
    Any(std::shared_ptr<T> record) {
        if (!record)
            return;
        auto* pointer = const_cast<std::remove_const_t<T>*>(record.get());
        Exposed* exposed = nullptr;
        if constexpr (std::derived_from<T, Exposed>)
            exposed = pointer;
        value = Record{std::shared_ptr<void>(std::move(record), pointer), &typeid(T), exposed};
    }

    template <std::derived_from<Object> T>
    Any(T* object) {
        if (object)
            value = Ref<Object>(const_cast<std::remove_const_t<T>*>(object));
    }

    template <class T>
    Any(const Ref<T>& object) : Any(object.get()) {}

    template <class T>
    Any(const std::optional<T>& maybe) : Any(maybe ? Any(*maybe) : Any()) {}

    template <class T>
    Any(const std::vector<T>& items) : Any(AnyList(items.begin(), items.end())) {}

    template <class Key, class T>
    Any(const OrderedMap<Key, T>& entries) : Any(AnyMap()) {
        for (const auto& [key, entry] : entries)
            Set(Any(key).ToString(), entry);
    }

    // Holds a copy of any other value, which Get<T> gives back.
    template <class T>
    static Any Box(T boxed) {
        return std::make_shared<T>(std::move(boxed));
    }

    Kind kind() const { return static_cast<Kind>(value.index()); }
    bool isNull() const;
    bool isNumber() const { return kind() >= Kind::int32 && kind() <= Kind::float64; }

    // Empty when the value is of another type. An int and an enumeration value match each other, and every number
    // reads as a float or double; a text never reads as a number. T may also be a shared_ptr, a Ref or a vector.
    template <class T>
    std::optional<T> Get() const;

    template <class T>
    T GetOr(T fallback = {}) const {
        return Get<T>().value_or(std::move(fallback));
    }

    template <class T>
    bool Is() const {
        return Get<T>().has_value();
    }

    // Throws BadAnyCast when the value is of another type.
    template <class T>
    T As() const {
        if (auto result = Get<T>())
            return *std::move(result);
        ThrowBadCast(typeid(T));
    }

    // The record or Object, or null. Base and derived classes match where the class derives from Exposed.
    template <class T>
    T* Pointer() const {
        if (const auto* record = std::get_if<Record>(&value); record && *record->type == typeid(T))
            return static_cast<T*>(record->pointer.get());
        if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<T*>(exposed());
        return nullptr;
    }

    // The shared record, or null.
    template <class T>
    std::shared_ptr<T> Shared() const {
        const auto* record = std::get_if<Record>(&value);
        T* pointer = record ? Pointer<T>() : nullptr;
        return pointer ? std::shared_ptr<T>(record->pointer, pointer) : nullptr;
    }

    // Null when the value is of another kind.
    Exposed* exposed() const;
    std::shared_ptr<AnyList> list() const;
    std::shared_ptr<AnyMap> map() const;

    // A map's entry; null when the key is missing or this is no map.
    Any operator[](std::string_view key) const;
    bool Has(std::string_view key) const;
    // Changes the map for everyone who shares it. A null value becomes a map first.
    void Set(std::string_view key, Any entry);

    // "True", "12", "1.5", an enumerator's name, "00:01:30"; null is the empty text.
    std::string ToString() const;

    bool operator==(const Any& other) const;

private:
    struct Enumerator {
        int number;
        const std::type_info* type;
        const EnumNames* names;

        bool operator==(const Enumerator& other) const { return number == other.number && *type == *other.type; }
    };

    struct Record {
        std::shared_ptr<void> pointer;
        const std::type_info* type;
        Exposed* exposed;

        bool operator==(const Record& other) const { return pointer == other.pointer; }
    };

    std::optional<std::int64_t> Integer() const;
    std::optional<double> Real() const;
    [[noreturn]] void ThrowBadCast(const std::type_info& wanted) const;

    template <class Item>
    std::optional<std::vector<Item>> Items() const;

    // In the order of Kind.
    std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, Enumerator, Seconds,
                 std::shared_ptr<AnyList>, std::shared_ptr<AnyMap>, Record, Ref<Object>>
        value;
};

template <class T>
std::optional<T> Any::Get() const {
    const auto unlessNull = [](auto pointer) { return pointer ? std::optional<T>(pointer) : std::nullopt; };
    if constexpr (std::same_as<T, Any>) {
        return std::optional<Any>(std::in_place, *this);
    } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::string> || std::same_as<T, Seconds> ||
                         std::same_as<T, std::shared_ptr<AnyList>> || std::same_as<T, std::shared_ptr<AnyMap>>) {
        const T* exact = std::get_if<T>(&value);
        return exact ? std::optional<T>(*exact) : std::nullopt;
    } else if constexpr (std::integral<T>) {
        const auto number = Integer();
        return number && std::in_range<T>(*number) ? std::optional(static_cast<T>(*number)) : std::nullopt;
    } else if constexpr (std::floating_point<T>) {
        const auto number = Real();
        return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
    } else if constexpr (std::is_enum_v<T>) {
        const auto* enumerator = std::get_if<Enumerator>(&value);
        const auto number = !enumerator || *enumerator->type == typeid(T) ? Get<int>() : std::nullopt;
        return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
    } else if constexpr (detail::isA<T, std::shared_ptr>) {
        return unlessNull(Shared<typename T::element_type>());
    } else if constexpr (detail::isA<T, Ref>) {
        return unlessNull(Pointer<std::remove_pointer_t<decltype(T().get())>>());
    } else if constexpr (detail::isA<T, std::vector>) {
        return Items<typename T::value_type>();
    } else {
        const T* boxed = Pointer<T>();
        return boxed ? std::optional<T>(*boxed) : std::nullopt;
    }
}

template <class Item>
std::optional<std::vector<Item>> Any::Items() const {
    const auto source = list();
    if (!source)
        return std::nullopt;
    std::vector<Item> items;
    for (const Any& entry : *source) {
        auto item = entry.Get<Item>();
        if (!item)
            return std::nullopt;
        items.push_back(*std::move(item));
    }
    return items;
}

// The readable name of a class, without its namespace.
std::string TypeName(const std::type_info& type);

} // namespace marnavo
