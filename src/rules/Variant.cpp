/*
 * Builds the one value type of the rules script and does its arithmetic. The constructors work out
 * number, truth and nesting once, so most views only read stored fields behind the Present check.
 * Equality and hashing go by the text of a value, while ordering and the operators go by its
 * number and need both sides to be numeric.
 */
#include "rules/Variant.h"

#include "base/Format.h"
#include "base/PropertyTable.h"
#include "base/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace marnavo {

namespace {

// Releasing a map recurses into its elements, so a script must not be able to nest them at will.
constexpr int maxNesting = 64;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Decimal only, with "." as the point and "," between the digits of the whole part, on every device.
std::optional<double> ParseNumber(std::string_view text) {
    // The sign is taken off by hand because from_chars accepts no leading plus.
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    // Keeps out a second sign as well as "inf" and "nan", which from_chars would read.
    if (text.empty() || !(IsDigit(text[0]) || text[0] == '.'))
        return std::nullopt;

    // Commas are dropped from the whole part only: "1,234.5" reads as 1234.5, but the comma in
    // "1.2,3" stays and stops from_chars short of the end.
    const auto wholeLength = std::min(text.find_first_not_of("0123456789,"), text.size());
    std::string plain(text.substr(0, wholeLength));
    std::erase(plain, ',');
    plain += text.substr(wholeLength);

    double number = 0;
    const char* end = plain.data() + plain.size();
    // Text left over, as in "5 gold", or a number beyond the range of a double makes the whole
    // text non-numeric.
    if (const auto result = std::from_chars(plain.data(), end, number); result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return negative ? -number : number;
}

// A boolean stores 0 or 1 as its number but is not numeric, so true + 1 throws here.
void RequireNumeric(const Variant& left, const Variant& right) {
    if (!left.IsNumeric() || !right.IsNumeric())
        throw ScriptError("Only numeric variants support mathematical operations.");
}

} // namespace

Variant::Variant(std::string text) : kind(Kind::text) {
    // Number and truth are judged on the trimmed text, but the contents keep it as given: " 5 " is
    // the number 5 and still prints with its spaces.
    const std::string trimmed = Trim(text);
    const std::optional<double> parsed = ParseNumber(trimmed);
    numeric = parsed.has_value();
    number = parsed.value_or(0);
    truth = trimmed.size() == 4 && EqualsIgnoreCase(trimmed, "true");
    contents = std::make_shared<const std::string>(std::move(text));
}

Variant::Variant(VariantMap map) : kind(Kind::map) {
    for (const auto& [key, element] : map)
        nesting = std::max(nesting, element.nesting);
    // One more than the deepest element: an empty map counts 1 and a map holding it 2.
    if (++nesting > maxNesting)
        throw ScriptLimitError("Maps are nested too deeply.");
    contents = std::make_shared<const VariantMap>(std::move(map));
}

std::string Variant::AsString() const {
    // Present throws for a missing value, so the default is left with maps, whose text is empty.
    switch (Present().kind) {
    case Kind::integer: return std::to_string(AsInt());
    case Kind::real: return FormatReal(number);
    case Kind::boolean: return truth ? "true" : "false";
    case Kind::text: return *static_cast<const std::string*>(contents.get());
    default: return {};
    }
}

const VariantMap& Variant::AsMap() const& {
    if (!IsMap())
        throw ScriptError("A map is needed, but the value is '" + AsString() + "'.");
    return *static_cast<const VariantMap*>(contents.get());
}

VariantMap Variant::AsMap() const&& {
    // Inside the method *this is an lvalue, so this calls the overload above, and the return type
    // makes the copy.
    return AsMap();
}

int Variant::CompareTo(const Variant& other) const {
    // Tested first, so the result is 1 even when this value is missing too.
    if (!other.HasValue())
        return 1;
    if (!IsNumeric() || !other.IsNumeric())
        throw ScriptError("Only numeric variants can be compared.");
    // 3 against 5 gives 0 - 1 = -1. With a NaN both tests are false, which gives 0.
    return static_cast<int>(number > other.number) - static_cast<int>(number < other.number);
}

bool Variant::Equals(const Variant& other) const {
    return other.HasValue() && AsString() == other.AsString();
}

std::size_t Variant::GetHashCode() const {
    // Has to hash the same text that Equals compares, or the number 5 and the text "5" would be
    // equal with different hashes.
    return std::hash<std::string>{}(AsString());
}

std::int32_t Variant::ToInt(double value) {
    return std::isinf(value) ? std::numeric_limits<std::int32_t>::min() : Truncate(value);
}

const PropertyTable& Variant::properties() const {
    const auto elements = [](const Variant& self) {
        Any boxed;
        if (!self.IsMap())
            return boxed;
        // Set before the loop, so that an empty map still comes out as a map and not as the empty
        // Any of other kinds.
        boxed = AnyMap();
        for (const auto& [key, element] : self.AsMap())
            boxed.Set(key, Any::Box(element));
        return boxed;
    };
    static const PropertyTable table = Publish<Variant>()
                                           .Property("AsInt", &Variant::AsInt)
                                           .Property("AsDouble", &Variant::AsDouble)
                                           .Property("AsFloat", &Variant::AsFloat)
                                           .Property("AsString", &Variant::AsString)
                                           .Property("AsBool", &Variant::AsBool)
                                           .Property("IsNumeric", &Variant::IsNumeric)
                                           .Property("IsMap", &Variant::IsMap)
                                           .Property("AsMap", elements);
    return table;
}

void Variant::ThrowNoValue() {
    throw ScriptError("The rules script gave no value where one is needed.");
}

Variant operator+(const Variant& left, const Variant& right) {
    RequireNumeric(left, right);
    // Numeric texts are added, not joined: "2" + "3" is 5. The result is a real even for two
    // integers.
    return left.AsDouble() + right.AsDouble();
}

Variant operator-(const Variant& left, const Variant& right) {
    RequireNumeric(left, right);
    return left.AsDouble() - right.AsDouble();
}

Variant operator*(const Variant& left, const Variant& right) {
    RequireNumeric(left, right);
    return left.AsDouble() * right.AsDouble();
}

Variant operator/(const Variant& left, const Variant& right) {
    RequireNumeric(left, right);
    // A zero divisor does not throw; the floating-point result is infinity or NaN.
    return left.AsDouble() / right.AsDouble();
}

Variant Power(const Variant& base, const Variant& exponent) {
    RequireNumeric(base, exponent);
    return std::pow(base.AsDouble(), exponent.AsDouble());
}

} // namespace marnavo
