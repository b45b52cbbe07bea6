/*
 * Completes a record's schema from its declared fields: property names, the mask of required
 * fields and the wire order.
 */
#include "net/thrift/codec/Schema.h"

#include <algorithm>

namespace marnavo::wire {

namespace {

// The name must start with a lowercase ASCII letter. Field message becomes Message, or Message_ in
// a record called Message.
std::string PropertyName(std::string fieldName, std::string_view recordName) {
    fieldName[0] = static_cast<char>(fieldName[0] - 'a' + 'A');
    return fieldName == recordName ? fieldName + "_" : fieldName;
}

} // namespace

RecordSchema::RecordSchema(const char* name, std::vector<Field> declared, Dialect dialect)
    : name(name), dialect(dialect), fields(std::move(declared)) {
    if (fields.size() > 64)
        throw std::logic_error(std::string(name) + " has more fields than the reader's mask has bits");

    for (std::size_t index = 0; index < fields.size(); ++index) {
        fields[index].property = PropertyName(fields[index].name, name);
        if (fields[index].required)
            requiredMask |= std::uint64_t{1} << index;
        wireOrder.push_back(index);
    }
    // Only the indexes are sorted, because mask bits refer to positions in fields: ids 3, 1, 2
    // give 1, 2, 0.
    std::ranges::sort(wireOrder, {}, [this](std::size_t index) { return fields[index].id; });
}

} // namespace marnavo::wire
