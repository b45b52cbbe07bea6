#pragma once

#include "rules/IContext.h"

namespace marnavo {

class Any;

// Answers the rules script from an object's property table. It costs nothing to make, so an owner need not keep one:
//
//     Variant Order::getVariable(std::string_view name) { return Context(*this).getVariable(name); }
//
// Only integers, floats and texts pass. In "a.b", a is a map with text keys or another object, which may be absent.
// It never fails: a name that it cannot serve reads as no value, and writing to it changes nothing.
class Context : public IContext {
public:
    explicit Context(Exposed& owner) : owner(owner) {}
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Variant getVariable(std::string_view name) override;
    void setVariable(std::string_view name, const Variant& value) override;

private:
    Variant ToVariant(const Any& value, std::string_view name) const;

    Exposed& owner;
};

} // namespace marnavo
