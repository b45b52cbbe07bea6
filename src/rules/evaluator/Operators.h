#pragma once

#include "rules/Variant.h"

namespace marnavo::script {

// An operator of one operand accepts no value on its right. Only "print" gives no value.
Variant ApplyOperator(std::string_view op, const Variant& left, const Variant& right);

// The new value of a variable after "+=", "-=", "*=", "/=" or "^=".
Variant ApplyAssignment(std::string_view op, const Variant& current, const Variant& operand);

} // namespace marnavo::script
