#pragma once

#include "rules/Variant.h"

#include <string_view>

namespace marnavo {

// How the rules script reads and writes the variables of a game object.
class IContext {
public:
    virtual ~IContext() = default;

    // No value for a name that the object cannot serve.
    virtual Variant getVariable(std::string_view name) = 0;
    virtual void setVariable(std::string_view name, const Variant& value) = 0;
};

} // namespace marnavo
