/*
 * Applies a script operator, given as text, to operands that are already evaluated. ApplyOperator
 * first handles the operators that also take operands other than numbers, then insists on numbers
 * and hands over to ApplyNumeric. ApplyAssignment works out a variable's new value and leaves
 * storing it to the caller. Both switch on the number that Code makes of the text, and text that
 * matches no case ends in a ScriptError.
 */
#include "rules/evaluator/Operators.h"

#include "base/Arithmetic.h"
#include "base/Random.h"
#include "base/Ulvlogger.h"

#include <cmath>
#include <limits>

namespace marnavo::script {

namespace {

// Above this, "+=" and "-=" are done in integers.
constexpr std::int32_t largeAmount = 1'000'000;

// An operator's text as one number, so that it can be switched on. No operator is longer than 5 characters.
constexpr std::uint64_t Code(std::string_view op) {
    if (op.size() > 5)
        return 0;
    // The length goes in first and ends up above the characters, so texts of different lengths
    // never share a code: "<" becomes 1 << 8 | 60 = 316. Empty and overlong text both give 0,
    // which no operator has.
    std::uint64_t code = op.size();
    for (const char c : op)
        code = code << 8 | static_cast<unsigned char>(c);
    return code;
}

// Numbers are equal when their whole parts are.
bool AreEqual(const Variant& left, const Variant& right) {
    if (left.IsNumeric() && right.IsNumeric())
        return left.AsInt() == right.AsInt();
    return left.AsString() == right.AsString();
}

double Extreme(double left, double right, bool smallest) {
    // Tested first because a comparison with NaN is false, which would just pick one side and
    // could hide the NaN.
    if (std::isnan(left) || std::isnan(right))
        return std::numeric_limits<double>::quiet_NaN();
    return (left < right) == smallest ? left : right;
}

Variant ApplyNumeric(std::uint64_t code, const Variant& left, const Variant& right) {
    switch (code) {
    case Code("<"): return left.CompareTo(right.AsDouble()) < 0;
    case Code("<="): return left.CompareTo(right.AsDouble()) <= 0;
    case Code(">"): return left.CompareTo(right.AsDouble()) > 0;
    case Code(">="): return left.CompareTo(right.AsDouble()) >= 0;
    case Code("+"): return left + right;
    case Code("-"): return left - right;
    case Code("*"): return left * right;
    case Code("/"): return left / right;
    case Code("^"): return Power(left, right);
    // The result has the sign of the left side and may keep a fraction: -7 % 3 is -1, and 5.5 % 2
    // is 1.5.
    case Code("%"): return std::fmod(left.AsDouble(), right.AsDouble());
    case Code("abs"): return std::abs(left.AsDouble());
    // In the default rounding mode a half goes to the even neighbour: 2.5 gives 2, but 3.5 gives
    // 4.
    case Code("round"): return Variant::ToInt(std::nearbyint(left.AsDouble()));
    case Code("ceil"): return Variant::ToInt(std::ceil(left.AsDouble()));
    case Code("floor"): return Variant::ToInt(std::floor(left.AsDouble()));
    case Code("min"): return Extreme(left.AsDouble(), right.AsDouble(), true);
    case Code("max"): return Extreme(left.AsDouble(), right.AsDouble(), false);
    case Code("rand"): return Random::Range(left.AsInt(), right.AsInt());
    default: throw ScriptError("Invalid binary operator.");
    }
}

} // namespace

Variant ApplyOperator(std::string_view op, const Variant& left, const Variant& right) {
    const std::uint64_t code = Code(op);

    switch (code) {
    case Code("&&"): return left.AsBool() && right.AsBool();
    case Code("||"): return left.AsBool() || right.AsBool();
    case Code("=="): return AreEqual(left, right);
    case Code("print"): Ulvlogger::Log(left.AsString()); return {};
    default: break;
    }

    // A right side without a value passes, since operators such as "abs" read just the left one.
    if (!left.IsNumeric() || (right.HasValue() && !right.IsNumeric()))
        throw ScriptError("Binary operators expect numeric variants.");
    return ApplyNumeric(code, left, right);
}

Variant ApplyAssignment(std::string_view op, const Variant& current, const Variant& operand) {
    // Only the current value decides, not the operand: 1'000'000 still takes the Variant path,
    // 1'000'001 the integer one.
    const bool large = current.AsInt() > largeAmount;
    switch (Code(op)) {
    case Code("+="): return large ? WrappingAdd(current.AsInt(), operand.AsInt()) : current + operand;
    case Code("-="): return large ? WrappingSubtract(current.AsInt(), operand.AsInt()) : current - operand;
    case Code("*="): return current * operand;
    case Code("/="): return current / operand;
    case Code("^="): return Power(current, operand);
    default: throw ScriptError("Invalid assignment operator.");
    }
}

} // namespace marnavo::script
