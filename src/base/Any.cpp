/*
 * Holds the parts of Any that need no template: null checks, map access, text, equality and the
 * two numeric readers. Integer and Real decide which kinds count as numbers, and the header's Get
 * builds its integer, enumeration and floating-point casts on them. Failed casts end in
 * ThrowBadCast, which uses ToString and TypeName for its message.
 */
#include "base/Any.h"

#include "base/Format.h"
#include "base/Strings.h"

#include <cstdlib>
#include <cxxabi.h>

namespace marnavo {

Any::Any(AnyList list) : value(std::make_shared<AnyList>(std::move(list))) {}

Any::Any(AnyMap map) : value(std::make_shared<AnyMap>(std::move(map))) {}

// A null pointer leaves the value null, so that it doesn't pass for a list with nothing behind it.
Any::Any(std::shared_ptr<AnyList> list) {
    if (list)
        value = std::move(list);
}

Any::Any(std::shared_ptr<AnyMap> map) {
    if (map)
        value = std::move(map);
}

// A reference keeps its kind after its object is gone, so kind() alone can't tell that the value
// reads as null.
bool Any::isNull() const {
    return kind() == Kind::null || (kind() == Kind::ref && !exposed());
}

Exposed* Any::exposed() const {
    if (const auto* record = std::get_if<Record>(&value))
        return record->exposed;
    const auto* object = std::get_if<Ref<Object>>(&value);
    return object ? object->get() : nullptr;
}

std::shared_ptr<AnyList> Any::list() const {
    return GetOr<std::shared_ptr<AnyList>>();
}

std::shared_ptr<AnyMap> Any::map() const {
    return GetOr<std::shared_ptr<AnyMap>>();
}

Any Any::operator[](std::string_view key) const {
    const auto entries = map();
    return entries ? entries->GetOr(key) : Any();
}

bool Any::Has(std::string_view key) const {
    const auto entries = map();
    return entries && entries->contains(key);
}

// A reference to a vanished object counts as null here and is replaced by a new map. Any other
// kind that isn't a map makes As throw BadAnyCast. As returns another pointer to the same map,
// which is how the change reaches those who share it.
void Any::Set(std::string_view key, Any entry) {
    if (isNull())
        *this = AnyMap();
    As<std::shared_ptr<AnyMap>>()->Set(key, std::move(entry));
}

std::string Any::ToString() const {
    switch (kind()) {
    case Kind::null: return {};
    case Kind::boolean: return std::get<bool>(value) ? "True" : "False";
    case Kind::int32:
    case Kind::int64: return std::to_string(*Integer());
    case Kind::float32: return FormatReal(std::get<float>(value));
    case Kind::float64: return FormatReal(std::get<double>(value));
    case Kind::text: return std::get<std::string>(value);
    case Kind::span: return FormatSpan(std::get<Seconds>(value));
    case Kind::list: return "List";
    case Kind::map: return "Map";
    case Kind::record: return TypeName(*std::get<Record>(value).type);
    case Kind::ref: {
        const Exposed* object = exposed();
        return object ? TypeName(typeid(*object)) : "";
    }
    // Falls back to the digits when the enumeration has no names or the number isn't among them.
    case Kind::enumeration: {
        const auto& [number, type, names] = std::get<Enumerator>(value);
        const auto* entry = names ? names->Find(number) : nullptr;
        return entry ? entry->name : std::to_string(number);
    }
    }
    return {};
}

// Across kinds, only nulls and whole numbers can match: int 5 equals a 64-bit 5 and an enumerator
// numbered 5, but not the float 5.0. Enumerators of two different types share a kind, so they
// compare by type too and differ even when their numbers agree.
bool Any::operator==(const Any& other) const {
    if (kind() == other.kind())
        return value == other.value;
    if (isNull() || other.isNull())
        return isNull() == other.isNull();
    // Without the first test, a text and a list would be equal, as both give an empty Integer.
    return Integer() && Integer() == other.Integer();
}

std::optional<std::int64_t> Any::Integer() const {
    switch (kind()) {
    case Kind::int32: return std::get<int>(value);
    case Kind::int64: return std::get<std::int64_t>(value);
    case Kind::enumeration: return std::get<Enumerator>(value).number;
    default: return std::nullopt;
    }
}

// Enumerators are left out: they read as an int but not as a double.
std::optional<double> Any::Real() const {
    switch (kind()) {
    case Kind::int32:
    case Kind::int64: return static_cast<double>(*Integer());
    case Kind::float32: return std::get<float>(value);
    case Kind::float64: return std::get<double>(value);
    default: return std::nullopt;
    }
}

void Any::ThrowBadCast(const std::type_info& wanted) const {
    throw BadAnyCast(Format("Cannot read '{0}' as {1}", isNull() ? "null" : ToString(), TypeName(wanted)));
}

// The demangler's buffer comes from malloc, hence std::free; when it returns null, the raw name is
// used. Scene nodes take their names from here, so "marnavo::Player" becomes "Player".
std::string TypeName(const std::type_info& type) {
    if (type == typeid(std::string))
        return "text";
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return Replace(name ? name.get() : type.name(), "marnavo::", "");
}

} // namespace marnavo
