#pragma once

#include "jshost/interpreter/Interpreter.h"

#include <JavaScriptCore/JavaScript.h>

namespace marnavo {

class HostPeers;

// A text as JavaScriptCore holds it.
class JsText {
public:
    explicit JsText(std::string_view text);
    // Takes over a text that the library has created.
    explicit JsText(JSStringRef created) : text(created, JSStringRelease) {}

    static std::string ToUtf8(JSStringRef text);
    operator JSStringRef() const { return text.get(); }

private:
    std::unique_ptr<OpaqueJSString, decltype(&JSStringRelease)> text;
};

// One context of JavaScriptCore, and the conversions between its values and ours. The collector sees the stack but
// not the heap, so a JSValueRef is only ever a local variable.
class JsContext : public std::enable_shared_from_this<JsContext> {
public:
    // An evaluation that runs longer is ended with an exception.
    explicit JsContext(Seconds timeLimit);
    JsContext(const JsContext&) = delete;
    JsContext& operator=(const JsContext&) = delete;
    ~JsContext();

    operator JSContextRef() const { return context; }
    HostPeers& peers() { return *hostPeers; }

    // Calls a function of the library whose last parameter takes an exception, and throws that as a JsError.
    template <class Function, class... Arguments>
    auto Checked(Function function, Arguments&&... arguments) const {
        JSValueRef exception = nullptr;
        const auto result = function(context, arguments..., &exception);
        ThrowIf(exception);
        return result;
    }

    JSValueRef ToScript(const Any& value, int depth = 0);
    Any ToAny(JSValueRef value, int depth = 0);
    JsValue Keep(JSValueRef value);

    std::string TextOf(JSValueRef value) const;
    std::vector<std::string> KeysOf(JSObjectRef object) const;
    JSValueRef Member(JSObjectRef object, std::string_view name) const;
    void SetMember(JSObjectRef object, std::string_view name, JSValueRef value) const;

private:
    void ThrowIf(JSValueRef exception) const;
    Any ObjectToAny(JSObjectRef object, int depth);

    std::unique_ptr<HostPeers> hostPeers;
    JSGlobalContextRef context;
};

} // namespace marnavo
