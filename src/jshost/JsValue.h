#pragma once

#include "base/Any.h"

namespace marnavo {

class JsObject;

// A script has thrown, or one of its values is not of the type that was asked for.
class JsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value of the bundle. It may be kept for as long as one likes, across restarts too. Main thread only.
class JsValue {
public:
    // No value at all, which is neither null nor undefined.
    JsValue() = default;
    static JsValue Undefined() { return JsValue(Kind::undefined); }
    static JsValue Null() { return JsValue(Kind::null); }
    static JsValue Boolean(bool truth);
    static JsValue Number(double number);
    static JsValue String(std::string text);
    static JsValue Of(std::shared_ptr<const JsObject> object);

    bool HasValue() const { return kind != Kind::absent; }
    bool IsUndefined() const { return kind == Kind::undefined; }
    bool IsNull() const { return kind == Kind::null; }
    bool IsBoolean() const { return kind == Kind::boolean; }
    bool IsNumber() const { return kind == Kind::number; }
    bool IsString() const { return kind == Kind::string; }
    // An array is an object too.
    bool IsObject() const { return kind == Kind::object; }
    bool IsArray() const;

    // These throw JsError for a value of another type.

    bool AsBoolean() const;
    const std::string& AsString() const;
    // Wraps around, as JavaScript's own conversion does.
    int AsInt() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    std::vector<JsValue> AsArray() const;
    // An object's member, which is undefined when it has none of that name.
    JsValue Get(const std::string& name) const;
    std::vector<std::string> Keys() const;

    // These take any value, by JavaScript's rules.

    bool ToBoolean() const;
    double ToNumber() const;
    int ToInt32() const;
    std::string ToString() const;
    // Empty for no value, and "undefined" for one that JSON can't express.
    std::string AsJsonString() const;
    // A deep copy: objects become maps, arrays lists, and numbers doubles.
    Any ToAny() const;

private:
    enum class Kind { absent, undefined, null, boolean, number, string, object };

    explicit JsValue(Kind kind) : kind(kind) {}
    const JsObject& AsObject() const;

    Kind kind = Kind::absent;
    double number = 0;
    std::string text;
    std::shared_ptr<const JsObject> object;
};

} // namespace marnavo
