#pragma once

#include "rules/IContext.h"

namespace marnavo {

// What one evaluation runs against, or several that are meant to share their arguments.
struct ExecutionContext : Exposed {
    ExecutionContext() = default;
    explicit ExecutionContext(std::string_view instance, IContext* target = nullptr, std::string_view event = {})
        : Event(event), Instance(instance), Target(target) {}

    IContext* getTarget() const { return Target; }
    const std::string& getInstance() const { return Instance; }
    const PropertyTable& properties() const override;

    // The check or event being fired.
    std::string Event;
    // The instance whose attributes the "@" names mean.
    std::string Instance;
    // The caller's arguments, and afterwards also the plain variables that the script assigned.
    VariantMap Arguments;
    // Answers the "@" names that the instance lacks and takes all "@" assignments. It must outlive the evaluation.
    IContext* Target = nullptr;
};

} // namespace marnavo
