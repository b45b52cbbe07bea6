/*
 * Owns one JavaScriptCore context and converts values between it and the game. ToScript and ToAny
 * copy recursively, except that Exposed objects cross as wrappers which HostPeers makes and
 * recognises. Keep copies only simple values and holds on to script objects through
 * ProtectedObject, which also keeps the context alive. Checked and ThrowIf turn a script's
 * exception into a JsError, so callers deal with C++ exceptions alone.
 */
#include "jshost/interpreter/JsContext.h"

#include "base/Strings.h"
#include "jshost/interpreter/HostPeers.h"

#include <jsc/jsc.h>
#include <mutex>

// The library exports its watchdog without declaring it in the headers of its C interface. Without a callback it
// ends the running script once the limit, in seconds, is reached.
extern "C" void JSContextGroupSetExecutionTimeLimit(JSContextGroupRef group, double limit,
                                                    bool (*shouldTerminate)(JSContextRef, void*), void* context);

namespace marnavo {
namespace {

// Ends the copying of a value that contains itself.
constexpr int deepestNesting = 64;

// The outermost value has depth 0, so depth 64 passes and 65 throws. Without this, an object that
// is its own member would recurse until the stack is used up.
void CheckNesting(int depth) {
    if (depth > deepestNesting)
        throw JsError("The value is nested too deeply, or contains itself");
}

// The library copies the characters, so `units` may go. The length is passed along, so a zero
// character inside the text doesn't end it. The caller must release the result.
JSStringRef CreateText(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    return JSStringCreateWithCharacters(reinterpret_cast<const JSChar*>(units.data()), units.size());
}

// Holds a script object from the heap, where the collector doesn't look, by protecting it for its
// own lifetime. Sharing the context ensures that there is still one to unprotect it in.
class ProtectedObject final : public JsObject {
public:
    ProtectedObject(std::shared_ptr<JsContext> owner, JSObjectRef object) : context(std::move(owner)), object(object) {
        JSValueProtect(*context, object);
    }
    // A copy would unprotect the object a second time for a single protect.
    ProtectedObject(const ProtectedObject&) = delete;
    ProtectedObject& operator=(const ProtectedObject&) = delete;
    ~ProtectedObject() override { JSValueUnprotect(*context, object); }

    bool isArray() const override { return JSValueIsArray(*context, object); }
    JsValue Get(const std::string& name) const override { return context->Keep(context->Member(object, name)); }
    std::vector<std::string> Keys() const override { return context->KeysOf(object); }
    double ToNumber() const override { return context->Checked(JSValueToNumber, object); }
    std::string ToString() const override { return context->TextOf(object); }
    Any ToAny() const override { return context->ToAny(object); }

    std::string ToJson() const override {
        // The 0 asks for no indentation. Null without an exception means that the object has no
        // JSON form, as with a function. Otherwise JsText takes over the created text and releases
        // it.
        const JSStringRef json = context->Checked(JSValueCreateJSONString, object, 0u);
        return json ? JsText::ToUtf8(JsText(json)) : "undefined";
    }

private:
    std::shared_ptr<JsContext> context;
    JSObjectRef object;
};

// The bundle's calls are short, and its interpreter runs them in microseconds. The compilers that would speed up a
// long-running loop cost three megabytes of memory, two threads and writable machine code, so they stay off. The
// library reads its options once, before the first context.
JSGlobalContextRef CreateContext() {
    static std::once_flag configured;
    std::call_once(configured, [] { jsc_options_set_boolean(JSC_OPTIONS_USE_JIT, FALSE); });
    return JSGlobalContextCreate(nullptr);
}

} // namespace

JsText::JsText(std::string_view text) : JsText(CreateText(text)) {}

std::string JsText::ToUtf8(JSStringRef text) {
    const auto* units = reinterpret_cast<const char16_t*>(JSStringGetCharactersPtr(text));
    return marnavo::ToUtf8(std::u16string_view(units, JSStringGetLength(text)));
}

JsContext::JsContext(Seconds timeLimit) : hostPeers(std::make_unique<HostPeers>(*this)), context(CreateContext()) {
    // The limit belongs to the context group. CreateContext names no group, so each context gets
    // its own and the limits of two interpreters don't mix.
    JSContextGroupSetExecutionTimeLimit(JSContextGetGroup(context), timeLimit.count(), nullptr, nullptr);
}

JsContext::~JsContext() {
    // Releasing the context finalizes its remaining objects, and NoteCollected then writes into
    // their peers. The peers are a member and so outlive this body; they must not be destroyed
    // before this call.
    JSGlobalContextRelease(context);
}

JSValueRef JsContext::ToScript(const Any& value, int depth) {
    CheckNesting(depth);
    if (value.isNull())
        return JSValueMakeNull(context);
    // Each conversion makes a new wrapper, so one game object passed twice gives two script
    // objects that are not ===.
    if (value.exposed())
        return hostPeers->Wrap(value);
    if (const auto list = value.list()) {
        // Starts empty and is filled by index, because entries gathered in a vector first would
        // lie on the heap, out of the collector's sight.
        const JSObjectRef array = Checked(JSObjectMakeArray, 0u, nullptr);
        for (unsigned index = 0; index < list->size(); ++index)
            JSObjectSetPropertyAtIndex(context, array, index, ToScript((*list)[index], depth + 1), nullptr);
        return array;
    }
    if (const auto map = value.map()) {
        const JSObjectRef object = JSObjectMake(context, nullptr, nullptr);
        for (const auto& [key, entry] : *map)
            SetMember(object, key, ToScript(entry, depth + 1));
        return object;
    }
    switch (value.kind()) {
    case Any::Kind::boolean: return JSValueMakeBoolean(context, value.As<bool>());
    case Any::Kind::text: return JSValueMakeString(context, JsText(value.As<std::string>()));
    case Any::Kind::enumeration: return JSValueMakeNumber(context, value.As<int>());
    // A span of time becomes its count of seconds, whereas WriteJson writes it as text.
    case Any::Kind::span: return JSValueMakeNumber(context, value.As<Seconds>().count());
    default: return value.isNumber() ? JSValueMakeNumber(context, value.As<double>()) : JSValueMakeUndefined(context);
    }
}

Any JsContext::ToAny(JSValueRef value, int depth) {
    switch (JSValueGetType(context, value)) {
    case kJSTypeBoolean: return JSValueToBoolean(context, value);
    case kJSTypeNumber: return Checked(JSValueToNumber, value);
    case kJSTypeString: return TextOf(value);
    case kJSTypeObject: return ObjectToAny(Checked(JSValueToObject, value), depth);
    // Null and undefined both end up as an empty Any; Keep is the conversion that tells them
    // apart.
    default: return {};
    }
}

Any JsContext::ObjectToAny(JSObjectRef object, int depth) {
    CheckNesting(depth);
    // Must come before the copying, so that a wrapper gives back the game object itself and not a
    // map of its properties.
    if (const auto wrapped = hostPeers->Unwrap(object))
        return *wrapped;
    // A function of the script has no counterpart in an Any and becomes an empty one.
    if (JSObjectIsFunction(context, object))
        return {};
    AnyMap members;
    // Reading a member may run a getter of the script; if that throws, the whole conversion ends
    // with a JsError.
    for (const std::string& key : KeysOf(object))
        members.Set(key, ToAny(Member(object, key), depth + 1));
    if (!JSValueIsArray(context, object))
        return members;
    // An array's keys are its indices in rising order, so dropping them leaves the elements: [5,
    // 7] is first the map "0": 5, "1": 7 and then the list 5, 7.
    const auto elements = std::views::values(members);
    return AnyList(elements.begin(), elements.end());
}

JsValue JsContext::Keep(JSValueRef value) {
    switch (JSValueGetType(context, value)) {
    case kJSTypeNull: return JsValue::Null();
    case kJSTypeBoolean: return JsValue::Boolean(JSValueToBoolean(context, value));
    case kJSTypeNumber: return JsValue::Number(Checked(JSValueToNumber, value));
    case kJSTypeString: return JsValue::String(TextOf(value));
    case kJSTypeObject:
        // Requires the context to be owned by a shared_ptr, as Interpreter creates it;
        // shared_from_this throws otherwise.
        return JsValue::Of(std::make_shared<ProtectedObject>(shared_from_this(), Checked(JSValueToObject, value)));
    default: return JsValue::Undefined();
    }
}

std::string JsContext::TextOf(JSValueRef value) const {
    return JsText::ToUtf8(JsText(Checked(JSValueToStringCopy, value)));
}

std::vector<std::string> JsContext::KeysOf(JSObjectRef object) const {
    const std::unique_ptr<OpaqueJSPropertyNameArray, decltype(&JSPropertyNameArrayRelease)> names(
        JSObjectCopyPropertyNames(context, object), JSPropertyNameArrayRelease);
    std::vector<std::string> keys;
    // The array owns its names, so they are read through the static ToUtf8; a JsText would release
    // them.
    for (std::size_t index = 0; index < JSPropertyNameArrayGetCount(names.get()); ++index)
        keys.push_back(JsText::ToUtf8(JSPropertyNameArrayGetNameAtIndex(names.get(), index)));
    return keys;
}

JSValueRef JsContext::Member(JSObjectRef object, std::string_view name) const {
    return Checked(JSObjectGetProperty, object, JsText(name));
}

// Can't go through Checked, which stores a result, while JSObjectSetProperty returns none.
void JsContext::SetMember(JSObjectRef object, std::string_view name, JSValueRef value) const {
    JSValueRef exception = nullptr;
    JSObjectSetProperty(context, object, JsText(name), value, kJSPropertyAttributeNone, &exception);
    ThrowIf(exception);
}

void JsContext::ThrowIf(JSValueRef exception) const {
    if (!exception)
        return;
    // Turning it into a text runs script code, which may throw in its turn.
    const JSStringRef text = JSValueToStringCopy(context, exception, nullptr);
    // The text is null when the conversion itself has thrown, and the fixed message takes its
    // place.
    std::string message = text ? JsText::ToUtf8(JsText(text)) : "The script has thrown";
    // A script may throw any value, and only an object can carry a stack. Requiring the stack to
    // be a string keeps TextOf from running script code, and so from throwing and coming back
    // here.
    if (JSValueIsObject(context, exception)) {
        const JSObjectRef error = JSValueToObject(context, exception, nullptr);
        const JSValueRef stack = JSObjectGetProperty(context, error, JsText("stack"), nullptr);
        if (stack && JSValueIsString(context, stack))
            message += "\n" + TextOf(stack);
    }
    throw JsError(message);
}

} // namespace marnavo
