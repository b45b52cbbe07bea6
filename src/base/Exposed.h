#pragma once

namespace marnavo {

class PropertyTable;

// The root of every class that scripts can look into. See PropertyTable.h for how to publish members.
class Exposed {
public:
    Exposed() = default;
    Exposed(const Exposed&) = default;
    Exposed& operator=(const Exposed&) = default;
    virtual ~Exposed() = default;

    // Empty unless a class publishes its own.
    virtual const PropertyTable& properties() const;
};

} // namespace marnavo
