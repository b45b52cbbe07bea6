#pragma once

#include "base/Seconds.h"
#include "jshost/JsValue.h"

#include <span>

namespace marnavo {

class JsContext;

// A JavaScript world with the language's standard objects and nothing else: no files, no network, no modules.
// It lives on for as long as one of its objects is held in a JsValue.
class Interpreter {
public:
    // What it throws becomes an exception of the script.
    using HostFunction = std::function<Any(std::span<const Any> arguments)>;

    // The script comes from outside: an evaluation that runs longer than `timeLimit` is ended with a JsError, so that
    // a loop in it cannot hang the game.
    static constexpr Seconds defaultTimeLimit = 5s;
    explicit Interpreter(Seconds timeLimit = defaultTimeLimit);

    // As a global script, so what it declares stays visible. Throws JsError.
    JsValue Evaluate(const std::string& text, const std::string& sourceName = {}) const;

    // Lists and maps are copied. A script works on an Exposed object itself, through its property table; an Object is
    // held weakly, and using it once it is gone is an error of the script.
    void SetGlobal(const std::string& name, const Any& value) const;
    void DefineFunction(const std::string& name, HostFunction function) const;

private:
    std::shared_ptr<JsContext> context;
};

// An object of a script, kept from its garbage collector. The operations throw JsError.
class JsObject {
public:
    virtual ~JsObject() = default;

    virtual bool isArray() const = 0;
    virtual JsValue Get(const std::string& name) const = 0;
    virtual std::vector<std::string> Keys() const = 0;
    virtual double ToNumber() const = 0;
    virtual std::string ToString() const = 0;
    virtual std::string ToJson() const = 0;
    virtual Any ToAny() const = 0;
};

} // namespace marnavo
