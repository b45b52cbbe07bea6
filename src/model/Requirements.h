#pragma once

#include "base/Any.h"
#include "model/Product.h"

namespace marnavo {

// So many of one item: a cost or a gain. Sums and products wrap in 32 bits, as they do on the server.
class Requirement : public Exposed {
public:
    std::shared_ptr<Product> product;
    int count;

    Requirement(std::shared_ptr<Product> product, int count) : product(std::move(product)), count(count) {}
    Requirement(ResourceType type, int count) : Requirement(std::make_shared<Product>(type), count) {}
    Requirement(int type, int count) : Requirement(std::make_shared<Product>(type), count) {}
    Requirement(std::string_view name, int count) : Requirement(std::make_shared<Product>(name), count) {}
    // The rules script's form, with "name" and "value".
    explicit Requirement(const VariantMap& entry);

    ResourceType type() const { return product->type; }
    bool enough() const { return product->numAvailables() >= count; }
    int price() const { return WrappingMultiply(product->price(), count); }
    int ToGems() const;

    // A copy as a list's row, which `row.As<Requirement>()` reads.
    operator Any() const { return std::make_shared<Requirement>(*this); }
    const PropertyTable& properties() const override;
};

// In the order in which screens show them. ListUI::SetData takes it as it is.
class Requirements : public std::vector<Requirement> {
public:
    using vector::vector;
    Requirements() = default;
    // The rules script's form: a list of entries with "name" and "value".
    explicit Requirements(const VariantMap& entries);
    // Counts by the number of the type.
    explicit Requirements(const OrderedMap<int, int>& counts);

    template <class... Parts>
    void Add(Parts&&... parts) {
        emplace_back(std::forward<Parts>(parts)...);
    }

    int sum() const;
    int price() const;
    bool free() const { return sum() == 0 || price() == 0; }
    bool enough() const;
    int ToGems() const;
};

// What a pack or an offer gives.
class Outcome : public Requirement {
public:
    float bonus;

    explicit Outcome(Requirement gain, float bonus = 0) : Requirement(std::move(gain)), bonus(bonus) {}
    Outcome(ResourceType type, int count, float bonus = 0) : Outcome(Requirement(type, count), bonus) {}

    operator Any() const { return std::make_shared<Outcome>(*this); }
};

class Outcomes : public std::vector<Outcome> {
public:
    using vector::vector;
    Outcomes() = default;
    explicit Outcomes(const Requirements& gains, float bonus = 0);

    int sum() const;
};

} // namespace marnavo
