#pragma once

#include "base/Exposed.h"
#include "base/OrderedMap.h"
#include "rules/ScriptError.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace marnavo {

class Variant;
using VariantMap = OrderedMap<std::string, Variant>;

// The one value type of the rules script. Whatever it was made from, it answers every view.
// A default-constructed one is "no value": each of its views throws ScriptError.
class Variant final : public Exposed {
public:
    Variant() = default;
    Variant(std::int32_t value) : kind(Kind::integer), numeric(true), truth(value != 0), number(value) {}
    Variant(double value) : kind(Kind::real), numeric(true), truth(value != 0), number(value) {}
    Variant(std::int64_t value) : Variant(static_cast<double>(value)) {}
    Variant(bool value) : kind(Kind::boolean), truth(value), number(value ? 1 : 0) {}
    // A text that reads as a number is numeric; only the word "true" is true.
    Variant(std::string text);
    Variant(std::string_view text) : Variant(std::string(text)) {}
    Variant(const char* text) : Variant(std::string(text)) {}
    Variant(VariantMap map);
    // Any other pointer would silently become a flag.
    Variant(const void*) = delete;

    bool HasValue() const { return kind != Kind::none; }
    bool IsNumeric() const { return Present().numeric; }
    bool IsMap() const { return Present().kind == Kind::map; }

    std::int32_t AsInt() const { return ToInt(AsDouble()); }
    double AsDouble() const { return Present().number; }
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    bool AsBool() const { return Present().truth; }
    std::string AsString() const;
    // Throws ScriptError unless IsMap. The map lives as long as any copy of this value.
    const VariantMap& AsMap() const&;
    // A temporary hands out a copy, so that `for (... : GetVariable(...).AsMap())` is safe.
    VariantMap AsMap() const&&;

    // -1, 0 or 1 by numeric value; a NaN is level with everything. Throws ScriptError unless both are numeric.
    int CompareTo(const Variant& other) const;
    // By text, so the text "5" equals the number 5 but "2.50" does not equal 2.5.
    bool Equals(const Variant& other) const;
    std::size_t GetHashCode() const;

    // Toward zero, saturating; NaN gives 0 and either infinity the lowest integer.
    static std::int32_t ToInt(double value);

    const PropertyTable& properties() const override;

private:
    enum class Kind : std::uint8_t { none, integer, real, boolean, text, map };

    const Variant& Present() const {
        if (!HasValue())
            ThrowNoValue();
        return *this;
    }
    [[noreturn]] static void ThrowNoValue();

    Kind kind = Kind::none;
    bool numeric = false;
    bool truth = false;
    // How many maps deep this value is.
    std::uint8_t nesting = 0;
    double number = 0;
    // The std::string of a text, or the VariantMap of a map.
    std::shared_ptr<const void> contents;
};

// All in floating point. They throw ScriptError unless both operands are numeric.
Variant operator+(const Variant& left, const Variant& right);
Variant operator-(const Variant& left, const Variant& right);
Variant operator*(const Variant& left, const Variant& right);
Variant operator/(const Variant& left, const Variant& right);
Variant Power(const Variant& base, const Variant& exponent);

} // namespace marnavo
