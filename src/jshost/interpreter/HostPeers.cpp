/*
 * Lets a script hold game objects and functions by giving each wrapper a Peer as its private data.
 * Reads, writes, listings and calls arrive in the callbacks here, which find the Peer and work
 * through the object's property table or the stored function. Exceptions become script errors on
 * the way back. A collected wrapper only marks its Peer, and NewPeer frees marked peers later.
 */
#include "jshost/interpreter/HostPeers.h"

#include "base/PropertyTable.h"

namespace marnavo {
namespace {

using Peer = HostPeers::Peer;

// Only for objects made by Wrap; others carry no Peer, which is why Unwrap checks the class first.
Peer& PeerOf(JSObjectRef object) {
    return *static_cast<Peer*>(JSObjectGetPrivate(object));
}

Exposed& Living(const Any& object) {
    if (Exposed* exposed = object.exposed())
        return *exposed;
    throw JsError("The game object no longer exists");
}

// No C++ exception may unwind through the interpreter.
template <class Call>
auto AsScriptError(JsContext& context, JSValueRef* exception, Call call) -> decltype(call()) {
    // Remains the message when what was thrown is no std::exception.
    std::string message = "The game has given up the call";
    try {
        return call();
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
    }
    const JSValueRef text = JSValueMakeString(context, JsText(message));
    *exception = JSObjectMakeError(context, 1, &text, nullptr);
    // The library goes by the exception set above, so the result may be empty: null for a
    // JSValueRef, false for a bool.
    return {};
}

// Null leaves the name to the object's prototype.
JSValueRef GetMember(JSContextRef, JSObjectRef object, JSStringRef memberName, JSValueRef* exception) {
    Peer& peer = PeerOf(object);
    return AsScriptError(peer.context, exception, [&]() -> JSValueRef {
        const std::string name = JsText::ToUtf8(memberName);
        Exposed& self = Living(peer.object);
        // Properties come first, so a property hides a method of the same name.
        if (const Property* property = self.properties().FindProperty(name))
            return peer.context.ToScript(property->get(self));
        const Method* method = self.properties().FindMethod(name);
        if (!method)
            return nullptr;
        // Each read of a method makes a new function object, so two reads are not === in the
        // script. It captures the Any rather than `self`, because the script may keep the function
        // and call it after the object has gone; Living then checks again.
        return peer.context.peers().Wrap(
            Interpreter::HostFunction([target = peer.object, method](std::span<const Any> arguments) {
                return method->call(Living(target), arguments);
            }));
    });
}

bool SetMember(JSContextRef, JSObjectRef object, JSStringRef memberName, JSValueRef value, JSValueRef* exception) {
    Peer& peer = PeerOf(object);
    AsScriptError(peer.context, exception, [&] {
        const std::string name = JsText::ToUtf8(memberName);
        // First, because converting the value runs script code, which may end the object.
        const Any newValue = peer.context.ToAny(value);
        Exposed& self = Living(peer.object);
        const Property* property = self.properties().FindProperty(name);
        if (!property || !property->set)
            throw JsError("The game object has no member '" + name + "' that can be set");
        property->set(self, newValue);
        return true;
    });
    // True tells the library that the write has been dealt with, so that it does not store an
    // ordinary property on the wrapper instead.
    return true;
}

// Lists properties but not methods. This callback has no way to report an exception, so an object
// that has gone simply lists nothing.
void ListMembers(JSContextRef, JSObjectRef object, JSPropertyNameAccumulatorRef names) {
    if (const Exposed* self = PeerOf(object).object.exposed())
        for (const auto& [name, property] : self->properties().properties)
            JSPropertyNameAccumulatorAddName(names, JsText(name));
}

// The script's `this` is ignored, since a method's target is already bound inside the stored
// function.
JSValueRef Call(JSContextRef, JSObjectRef function, JSObjectRef, std::size_t count, const JSValueRef values[],
                JSValueRef* exception) {
    Peer& peer = PeerOf(function);
    return AsScriptError(peer.context, exception, [&] {
        AnyList arguments;
        for (const JSValueRef value : std::span(values, count))
            arguments.push_back(peer.context.ToAny(value));
        return peer.context.ToScript(peer.function(arguments));
    });
}

// Sets only the flag: the list has no lock, so removing the Peer here could collide with NewPeer.
void NoteCollected(JSObjectRef object) {
    PeerOf(object).collected = true;
}

// Created once and shared between contexts. Unwrap recognises a wrapper by this very class.
JSClassRef ObjectClass() {
    static constexpr JSClassDefinition definition{.className = "GameObject",
                                                  .finalize = NoteCollected,
                                                  .getProperty = GetMember,
                                                  .setProperty = SetMember,
                                                  .getPropertyNames = ListMembers};
    static const JSClassRef created = JSClassCreate(&definition);
    return created;
}

JSClassRef FunctionClass() {
    static constexpr JSClassDefinition definition{
        .className = "Function", .finalize = NoteCollected, .callAsFunction = Call};
    static const JSClassRef created = JSClassCreate(&definition);
    return created;
}

} // namespace

JSObjectRef HostPeers::Wrap(const Any& exposedObject) {
    Peer& peer = NewPeer();
    peer.object = exposedObject;
    return JSObjectMake(context, ObjectClass(), &peer);
}

JSObjectRef HostPeers::Wrap(Interpreter::HostFunction function) {
    Peer& peer = NewPeer();
    peer.function = std::move(function);
    return JSObjectMake(context, FunctionClass(), &peer);
}

std::optional<Any> HostPeers::Unwrap(JSObjectRef object) const {
    // A wrapped function has the other class, so it gives nothing here either.
    if (!JSValueIsObjectOfClass(context, object, ObjectClass()))
        return std::nullopt;
    return PeerOf(object).object;
}

Peer& HostPeers::NewPeer() {
    constexpr std::size_t leastGrowthBetweenSweeps = 256;
    // Sweeping at doubled sizes keeps its cost small per new peer. The first call sweeps an empty
    // list and sets the mark to 256; if 100 peers survive the next sweep, the mark moves to 456.
    if (peers.size() >= nextSweepAt) {
        peers.remove_if([](const Peer& peer) { return peer.collected.load(); });
        nextSweepAt = 2 * peers.size() + leastGrowthBetweenSweeps;
    }
    // Wrappers hold the Peer's address, so the container must never move its elements, as a vector
    // would when it grows.
    return peers.emplace_back(context);
}

} // namespace marnavo
