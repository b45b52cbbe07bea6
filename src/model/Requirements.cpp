/*
 * Builds lists of amounts from rule maps and type counts, and adds them up. The totals share one
 * wrapping helper that reads a field or calls a method on each entry, so a list's price is the sum
 * of its entries' prices, and its gem value the sum of separate formula results.
 */
#include "model/Requirements.h"

#include "base/PropertyTable.h"
#include "rules/ScriptEngine.h"

#include <ranges>

namespace marnavo {
namespace {

int Total(const auto& entries, auto value) {
    return WrappingSum(entries | std::views::transform(value));
}

} // namespace

Requirement::Requirement(const VariantMap& entry)
    : Requirement(entry.at("name").AsString(), entry.at("value").AsInt()) {}

int Requirement::ToGems() const {
    // `p` is the price of a single piece, not of the whole count; the formula gets the count
    // apart, as `c`.
    const VariantMap arguments{{"n", product->name}, {"c", count}, {"p", product->price()}};
    return ScriptEngine::instance()->EvaluateFormula("pearl_missing_resource", arguments).AsInt();
}

const PropertyTable& Requirement::properties() const {
    static const PropertyTable table = Publish<Requirement>()
                                           .Property("product", &Requirement::product)
                                           .Field("count", &Requirement::count)
                                           .Property("enough", &Requirement::enough)
                                           .Property("price", &Requirement::price)
                                           .Method("ToGems", &Requirement::ToGems);
    return table;
}

Requirements::Requirements(const VariantMap& entries) {
    for (const auto& [position, entry] : entries)
        Add(entry.AsMap());
}

Requirements::Requirements(const OrderedMap<int, int>& counts) {
    for (const auto& [type, count] : counts)
        Add(type, count);
}

int Requirements::sum() const {
    return Total(*this, &Requirement::count);
}

int Requirements::price() const {
    return Total(*this, &Requirement::price);
}

bool Requirements::enough() const {
    // Each entry is checked by itself, and an empty list is enough.
    return std::ranges::all_of(*this, &Requirement::enough);
}

int Requirements::ToGems() const {
    // A list whose counts or prices add up to 0 costs no gems, and the script is not run for it.
    return free() ? 0 : Total(*this, &Requirement::ToGems);
}

Outcomes::Outcomes(const Requirements& gains, float bonus) {
    for (const Requirement& gain : gains)
        emplace_back(gain, bonus);
}

int Outcomes::sum() const {
    return Total(*this, &Requirement::count);
}

} // namespace marnavo
