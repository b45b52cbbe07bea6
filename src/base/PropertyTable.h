#pragma once

#include "base/Any.h"

#include <span>

namespace marnavo {

// What the rules script may convert a property to and from. JavaScript sees `other` properties too.
enum class PropertyType { int32, int64, float32, text, map, other };

struct Property {
    PropertyType type = PropertyType::other;
    std::function<Any(Exposed&)> get;
    std::function<void(Exposed&, const Any&)> set; // empty when read-only

    // For an OrderedMap with text keys: one element, in place. `getElement` gives null for a missing key.
    PropertyType elementType = PropertyType::other;
    std::function<Any(Exposed&, std::string_view key)> getElement;
    std::function<void(Exposed&, std::string_view key, const Any&)> setElement; // empty when the map is a copy
};

struct Method {
    // Missing arguments count as null. One that does not fit its parameter throws BadAnyCast.
    std::function<Any(Exposed&, std::span<const Any> arguments)> call;
};

// The members that a class publishes by name, to the rules script and to JavaScript alike:
//
//     const PropertyTable& Building::properties() const {
//         static const PropertyTable table = Publish<Building>(MapElement::properties())
//                                                .Field("lastSeen", &Building::lastSeen)
//                                                .Property("level", &Building::level, &Building::setLevel)
//                                                .Property("status", &Building::status)
//                                                .Method("Upgrade", &Building::Upgrade);
//         return table;
//     }
//
// A getter or setter may also be a lambda that takes the object first. Values travel as Any.
class PropertyTable {
public:
    OrderedMap<std::string, Property> properties;
    OrderedMap<std::string, Method> methods;

    const Property* FindProperty(std::string_view name) const { return properties.Find(name); }
    const Method* FindMethod(std::string_view name) const { return methods.Find(name); }
};

// A script's value as a parameter of type T. Looser than Any::As: numbers convert to each other and to text, a name
// converts to its enumerator, and null gives T's default.
template <class T>
T Coerce(const Any& value) {
    if constexpr (std::same_as<T, Any>) {
        return value;
    } else if constexpr (std::is_pointer_v<T>) {
        return Coerce<Ref<std::remove_cv_t<std::remove_pointer_t<T>>>>(value).get();
    } else {
        if constexpr (std::default_initializable<T>)
            if (value.isNull())
                return T();
        if constexpr (detail::isA<T, std::optional>) {
            return Coerce<typename T::value_type>(value);
        } else if constexpr (std::same_as<T, std::string>) {
            return value.ToString();
        } else if constexpr (std::is_enum_v<T>) {
            if constexpr (NamedEnum<T>)
                if (const auto named = ParseEnum<T>(value.GetOr<std::string>()))
                    return *named;
            return static_cast<T>(Coerce<int>(value));
        } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
            return value.Is<T>() ? value.As<T>() : Truncate<T>(value.As<double>());
        } else if constexpr (detail::isA<T, std::vector>) {
            T items;
            for (const Any& item : value.As<AnyList>())
                items.push_back(Coerce<typename T::value_type>(item));
            return items;
        } else if constexpr (detail::isA<T, OrderedMap>) {
            T entries;
            const auto source = value.As<std::shared_ptr<AnyMap>>();
            for (const auto& [key, entry] : *source)
                entries.Set(key, Coerce<typename T::mapped_type>(entry));
            return entries;
        } else {
            return value.As<T>();
        }
    }
}

// Builds the PropertyTable of class C.
template <class C>
class Publish {
public:
    Publish() = default;
    explicit Publish(const PropertyTable& inherited) : table(inherited) {}

    operator PropertyTable() { return std::move(table); }

    // A data member that scripts may read and write.
    template <class T, class Owner>
    Publish& Field(std::string_view name, T Owner::* field) {
        return Property(name, field, [field](C& self, T value) { self.*field = std::move(value); });
    }

    template <class Getter>
    Publish& Property(std::string_view name, Getter getter) {
        using Result = std::invoke_result_t<Getter, C&>;
        marnavo::Property property{TypeOf<std::remove_cvref_t<Result>>()};
        property.get = [getter](Exposed& self) { return ToAny(std::invoke(getter, static_cast<C&>(self))); };
        if constexpr (TypeOf<std::remove_cvref_t<Result>>() == PropertyType::map)
            AddElementAccess<Result>(property, getter);
        table.properties.Set(name, std::move(property));
        return *this;
    }

    template <class Getter, class Setter>
    Publish& Property(std::string_view name, Getter getter, Setter setter) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter, C&>>;
        Property(name, getter);
        table.properties[name].set = [setter](Exposed& self, const Any& value) {
            std::invoke(setter, static_cast<C&>(self), Coerce<Value>(value));
        };
        return *this;
    }

    template <class Result, class Owner, class... Parameters>
    Publish& Method(std::string_view name, Result (Owner::*method)(Parameters...)) {
        return AddMethod<Parameters...>(name, method);
    }

    template <class Result, class Owner, class... Parameters>
    Publish& Method(std::string_view name, Result (Owner::*method)(Parameters...) const) {
        return AddMethod<Parameters...>(name, method);
    }

    // For an overload or a default argument: `.Method("Add", +[](Bank& bank, int count) { bank.Add(count); })`.
    template <class Result, class Self, class... Parameters>
    Publish& Method(std::string_view name, Result (*function)(Self&, Parameters...)) {
        return AddMethod<Parameters...>(name, function);
    }

private:
    template <class T>
    static constexpr PropertyType TypeOf() {
        if constexpr (std::same_as<T, int>)
            return PropertyType::int32;
        else if constexpr (std::same_as<T, std::int64_t>)
            return PropertyType::int64;
        else if constexpr (std::same_as<T, float>)
            return PropertyType::float32;
        else if constexpr (std::same_as<T, std::string> || std::same_as<T, std::optional<std::string>>)
            return PropertyType::text;
        else if constexpr (detail::isA<T, OrderedMap>)
            return std::same_as<typename T::key_type, std::string> ? PropertyType::map : PropertyType::other;
        else
            return PropertyType::other;
    }

    // An Object is handed over weakly; a value that Any has no kind for, as a copy.
    template <class T>
    static Any ToAny(T&& value) {
        using Value = std::remove_cvref_t<T>;
        if constexpr (std::derived_from<Value, Object>)
            return &value;
        else if constexpr (std::convertible_to<T, Any>)
            return std::forward<T>(value);
        else
            return Any::Box(std::forward<T>(value));
    }

    template <class Result, class Getter>
    static void AddElementAccess(marnavo::Property& property, Getter getter) {
        using Element = typename std::remove_cvref_t<Result>::mapped_type;
        property.elementType = TypeOf<Element>();
        property.getElement = [getter](Exposed& self, std::string_view key) {
            auto&& map = std::invoke(getter, static_cast<C&>(self));
            return map.contains(key) ? ToAny(map.at(key)) : Any();
        };
        if constexpr (std::same_as<Result, std::remove_cvref_t<Result>&>)
            property.setElement = [getter](Exposed& self, std::string_view key, const Any& value) {
                std::invoke(getter, static_cast<C&>(self)).Set(key, Coerce<Element>(value));
            };
    }

    // A string_view parameter needs a string to look at.
    template <class Parameter>
    using Stored = std::conditional_t<std::same_as<std::remove_cvref_t<Parameter>, std::string_view>, std::string,
                                      std::remove_cvref_t<Parameter>>;

    template <class... Parameters, class Callable, std::size_t... indices>
    static Any Call(Callable callable, C& self, [[maybe_unused]] std::span<const Any> arguments,
                    std::index_sequence<indices...>) {
        const auto invoke = [&]() -> decltype(auto) {
            return std::invoke(callable, self,
                               Coerce<Stored<Parameters>>(indices < arguments.size() ? arguments[indices] : Any())...);
        };
        if constexpr (std::is_void_v<decltype(invoke())>) {
            invoke();
            return {};
        } else {
            return ToAny(invoke());
        }
    }

    template <class... Parameters, class Callable>
    Publish& AddMethod(std::string_view name, Callable callable) {
        const auto call = [callable](Exposed& self, std::span<const Any> arguments) {
            return Call<Parameters...>(callable, static_cast<C&>(self), arguments,
                                       std::index_sequence_for<Parameters...>());
        };
        table.methods.Set(name, {call});
        return *this;
    }

    PropertyTable table;
};

} // namespace marnavo
