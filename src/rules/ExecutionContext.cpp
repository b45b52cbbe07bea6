/*
 * Publishes the parts of an evaluation's context by name, so that code working from property
 * tables can read them. Arguments and Target pass through functions that convert them at each
 * read.
 */
#include "rules/ExecutionContext.h"

#include "base/PropertyTable.h"

namespace marnavo {

namespace {

// The context does not own its target: a model is lent for the call, a scene object held weakly.
Any TargetOf(ExecutionContext& context) {
    if (auto* object = dynamic_cast<Object*>(context.Target))
        return object;
    // The aliasing constructor with an empty owner gives a shared_ptr that points at the target
    // but counts and frees nothing. It is null if the target is absent or not Exposed.
    return std::shared_ptr<Exposed>(std::shared_ptr<void>(), dynamic_cast<Exposed*>(context.Target));
}

// Builds a new map at each read, so adding to the result does not reach the context.
Any ArgumentsOf(const ExecutionContext& context) {
    AnyMap arguments;
    for (const auto& [name, value] : context.Arguments)
        arguments.Set(name, Any::Box(value));
    return arguments;
}

} // namespace

const PropertyTable& ExecutionContext::properties() const {
    static const PropertyTable table = Publish<ExecutionContext>()
                                           .Field("Event", &ExecutionContext::Event)
                                           .Field("Instance", &ExecutionContext::Instance)
                                           .Property("Arguments", &ArgumentsOf)
                                           .Property("Target", &TargetOf)
                                           .Method("getTarget", &TargetOf)
                                           .Method("getInstance", &ExecutionContext::getInstance);
    return table;
}

} // namespace marnavo
