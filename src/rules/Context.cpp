/*
 * Reads and writes an object's published properties by name for the rules script, turning Any into
 * Variant on the way out and back on the way in. A name is split at its first dot: the part before
 * it picks a property from the owner's table, and the rest is a map key or a name handed on to the
 * inner object's own IContext. So "a.b.c" goes one object deeper per call, or looks up the key
 * "b.c" if a is a map.
 */
#include "rules/Context.h"

#include "base/PropertyTable.h"
#include "base/Ulvlogger.h"

namespace marnavo {

namespace {

// Null for a type that the script cannot write.
Any ToAny(const Variant& value, PropertyType type) {
    switch (type) {
    case PropertyType::int32: return value.AsInt();
    case PropertyType::float32: return value.AsFloat();
    case PropertyType::text: return value.AsString();
    default: return {};
    }
}

} // namespace

Variant Context::getVariable(std::string_view name) {
    const auto dot = name.find('.');
    const Property* property = owner.properties().FindProperty(name.substr(0, dot));
    // With no dot, substr got npos and took the whole name. An unknown name reaches ToVariant as a
    // null Any, which logs it.
    if (dot == std::string_view::npos)
        return ToVariant(property ? property->get(owner) : Any(), name);

    if (!property) {
        Ulvlogger::LogError(std::string(name.substr(0, dot)) + " property not found.");
        return {};
    }
    const std::string_view rest = name.substr(dot + 1);
    if (property->type == PropertyType::map)
        return ToVariant(property->getElement(owner, rest), rest);

    // The Any stays in a local because the inner call works on a pointer taken from it.
    const Any holder = property->get(owner);
    auto* inner = dynamic_cast<IContext*>(holder.exposed());
    return inner ? inner->getVariable(rest) : ToVariant({}, rest);
}

void Context::setVariable(std::string_view name, const Variant& value) {
    const auto dot = name.find('.');
    const Property* property = owner.properties().FindProperty(name.substr(0, dot));
    if (!property)
        return;
    if (dot == std::string_view::npos) {
        // A property without a setter, or of a type that ToAny answers with null, is left as it
        // was.
        if (const Any converted = ToAny(value, property->type); property->set && !converted.isNull())
            property->set(owner, converted);
        return;
    }

    const std::string_view rest = name.substr(dot + 1);
    if (property->type == PropertyType::map) {
        if (const Any converted = ToAny(value, property->elementType); property->setElement && !converted.isNull())
            property->setElement(owner, rest, converted);
        return;
    }
    const Any holder = property->get(owner);
    if (auto* inner = dynamic_cast<IContext*>(holder.exposed()))
        inner->setVariable(rest, value);
}

Variant Context::ToVariant(const Any& value, std::string_view name) const {
    switch (value.kind()) {
    case Any::Kind::int32: return value.As<int>();
    case Any::Kind::int64:
    case Any::Kind::float32: return value.As<double>();
    case Any::Kind::text: return value.As<std::string>();
    default: break;
    }
    // Only a null is logged; a value of any other unsupported kind is dropped silently.
    if (value.isNull())
        Ulvlogger::LogFormat("Context value: varName:{0} owner:{1}", name, TypeName(typeid(owner)));
    return {};
}

} // namespace marnavo
