/*
 * Holds one JavaScript value as a kind plus the field that the kind uses, and converts it for C++.
 * The As methods are strict and throw JsError for a wrong kind, except AsJsonString, which writes
 * JSON. The To methods convert instead, much as JavaScript does, and leave objects to JsObject.
 */
#include "jshost/JsValue.h"

#include "base/Strings.h"
#include "jshost/JsonWriter.h"
#include "jshost/interpreter/Interpreter.h"

namespace marnavo {
namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

std::string NumberText(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    // Covers negative zero too, which would otherwise be written as "-0".
    if (number == 0)
        return "0";
    // JavaScript's own limits for plain notation: 1e20 is written out in full, 1e21 becomes
    // "1e+21".
    const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.begin(), digits.end(), number,
                                   plain ? std::chars_format::fixed : std::chars_format::scientific);
    // to_chars pads an exponent to two digits and JavaScript does not, so "1e-07" becomes "1e-7";
    // "1e-10" has no match and stays.
    return Replace({digits.begin(), end.ptr}, "e-0", "e-");
}

[[noreturn]] void ThrowWrongType(const JsValue& value, const char* expected) {
    throw JsError("JsValue '" + value.ToString() + "' is not a " + expected);
}

} // namespace

JsValue JsValue::Boolean(bool truth) {
    JsValue value(Kind::boolean);
    // Stored as 1 or 0 so that ToNumber and ToBoolean can read it like a number.
    value.number = truth ? 1 : 0;
    return value;
}

JsValue JsValue::Number(double number) {
    JsValue value(Kind::number);
    value.number = number;
    return value;
}

JsValue JsValue::String(std::string text) {
    JsValue value(Kind::string);
    value.text = std::move(text);
    return value;
}

// The pointer must not be null, since the methods follow it for this kind without a check.
JsValue JsValue::Of(std::shared_ptr<const JsObject> object) {
    JsValue value(Kind::object);
    value.object = std::move(object);
    return value;
}

bool JsValue::IsArray() const {
    return IsObject() && object->isArray();
}

bool JsValue::AsBoolean() const {
    if (!IsBoolean())
        ThrowWrongType(*this, "boolean");
    return ToBoolean();
}

const std::string& JsValue::AsString() const {
    if (!IsString())
        ThrowWrongType(*this, "string");
    return text;
}

int JsValue::AsInt() const {
    if (!IsNumber())
        ThrowWrongType(*this, "number");
    // Only the kind is checked: a fraction is dropped, and a number outside the range of int
    // wraps.
    return ToInt32();
}

double JsValue::AsDouble() const {
    if (!IsNumber())
        ThrowWrongType(*this, "number");
    return number;
}

std::vector<JsValue> JsValue::AsArray() const {
    if (!IsArray())
        throw JsError("The value is not an array");
    std::vector<JsValue> elements;
    for (const std::string& index : Keys())
        elements.push_back(Get(index));
    return elements;
}

const JsObject& JsValue::AsObject() const {
    if (!IsObject())
        throw JsError("The value is not an object");
    return *object;
}

JsValue JsValue::Get(const std::string& name) const {
    return AsObject().Get(name);
}

std::vector<std::string> JsValue::Keys() const {
    return AsObject().Keys();
}

bool JsValue::ToBoolean() const {
    // Reads the fields without asking for the kind, so a kind that uses neither must leave the
    // text empty and the number 0. The text "0" is true, and NaN is false.
    return IsObject() || !text.empty() || (number != 0 && !std::isnan(number));
}

double JsValue::ToNumber() const {
    switch (kind) {
    case Kind::absent:
    case Kind::undefined: return notANumber;
    // Blank text counts as 0, and text that is not a number as NaN.
    case Kind::string: return Trim(text).empty() ? 0 : ParseDouble(text).value_or(notANumber);
    case Kind::object: return object->ToNumber();
    default: return number;
    }
}

int JsValue::ToInt32() const {
    const double real = ToNumber();
    // The remainder fits 64 bits, and the cast keeps its low 32: 4294967301 gives 5, and -2.5
    // gives -2. NaN and the infinities give 0.
    return std::isfinite(real) ? static_cast<int>(Truncate<std::int64_t>(std::fmod(real, 0x1p32))) : 0;
}

std::string JsValue::ToString() const {
    switch (kind) {
    case Kind::absent: return {};
    case Kind::undefined: return "undefined";
    case Kind::null: return "null";
    case Kind::boolean: return ToBoolean() ? "true" : "false";
    case Kind::number: return NumberText(number);
    case Kind::string: return text;
    case Kind::object: break;
    }
    return object->ToString();
}

std::string JsValue::AsJsonString() const {
    if (IsObject())
        return object->ToJson();
    if (IsString())
        return WriteJson(text);
    // JSON has no NaN or infinity, so these become null.
    return std::isfinite(number) ? ToString() : "null";
}

Any JsValue::ToAny() const {
    switch (kind) {
    case Kind::boolean: return ToBoolean();
    case Kind::number: return number;
    case Kind::string: return text;
    case Kind::object: return object->ToAny();
    // Undefined and null both end as an empty Any and can no longer be told apart.
    default: return {};
    }
}

} // namespace marnavo
