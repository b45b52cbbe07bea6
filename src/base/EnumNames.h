#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Declares `enum class Name : int` together with the names of its values:
//
//     MARNAVO_ENUM(BuildingState, none = -1, normal, underConstruction, opening, preview = 4);
//
// Values are plain decimal numbers. A name that is a C++ keyword gets a trailing underscore, which its text lacks.
#define MARNAVO_ENUM(Name, ...) MARNAVO_ENUM_WITH([[maybe_unused]] inline, Name, __VA_ARGS__)

// The same inside a class.
#define MARNAVO_NESTED_ENUM(Name, ...) MARNAVO_ENUM_WITH([[maybe_unused]] friend, Name, __VA_ARGS__)

#define MARNAVO_ENUM_WITH(specifier, Name, ...)                                                                        \
    enum class Name : int;                                                                                             \
    specifier const ::marnavo::EnumNames& NamesOf(Name) {                                                              \
        [[clang::no_destroy]] static const ::marnavo::EnumNames names(#__VA_ARGS__);                                   \
        return names;                                                                                                  \
    }                                                                                                                  \
    enum class Name : int { __VA_ARGS__ }

namespace marnavo {

class EnumNames {
public:
    struct Entry {
        std::string name;
        int value;
    };

    explicit EnumNames(std::string_view declaration);

    const std::vector<Entry>& entries() const { return inOrder; }
    const Entry* Find(int value) const;
    const Entry* Find(std::string_view name, bool ignoreCase) const;

private:
    std::vector<Entry> inOrder;
    std::vector<const Entry*> byValue;
    std::vector<const Entry*> byName;
};

template <class E>
concept NamedEnum = requires(E value) { NamesOf(value); };

// A value without a name gives its number.
template <NamedEnum E>
std::string EnumName(E value) {
    const auto* entry = NamesOf(value).Find(static_cast<int>(value));
    return entry ? entry->name : std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const auto* entry = NamesOf(E{}).Find(name, ignoreCase);
    return entry ? std::optional(static_cast<E>(entry->value)) : std::nullopt;
}

// The value of that name. Throws std::invalid_argument, which says that the name is no `what`, when none has it.
template <NamedEnum E>
E EnumNamed(std::string_view name, std::string_view what) {
    if (const auto value = ParseEnum<E>(name))
        return *value;
    throw std::invalid_argument("'" + std::string(name) + "' is no " + std::string(what));
}

template <NamedEnum E>
bool IsDefined(E value) {
    return NamesOf(value).Find(static_cast<int>(value)) != nullptr;
}

// In the order of declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : NamesOf(E{}).entries())
        values.push_back(static_cast<E>(entry.value));
    return values;
}

} // namespace marnavo
