/*
 * Reads the text of an enum declaration once into a list of entries, then answers look-ups by
 * value or by name with binary searches. Both indexes point into that list, which no method
 * changes after construction. A pointer that Find returns is therefore good for as long as the
 * object lives.
 */
#include "base/EnumNames.h"

#include "base/Strings.h"

#include <algorithm>

namespace marnavo {

EnumNames::EnumNames(std::string_view declaration) {
    int next = 0;
    for (const std::string& enumerator : Split(declaration, ",")) {
        const auto sides = Split(enumerator, "=");
        std::string name = Trim(sides.front());
        if (name.empty())
            continue;
        if (name.ends_with('_'))
            name.pop_back();
        // An explicit value restarts the count: "none = -1, normal" gives -1 and then 0.
        if (sides.size() > 1)
            next = ParseInt(sides.back()).value();
        inOrder.push_back({std::move(name), next++});
    }
    // Pointers are taken only now, since a growing vector would move its entries away from them.
    for (const Entry& entry : inOrder)
        byValue.push_back(&entry);
    byName = byValue;
    // Stable, so that among names sharing a value the one declared first is found.
    std::ranges::stable_sort(byValue, {}, &Entry::value);
    std::ranges::sort(byName, {}, &Entry::name);
}

const EnumNames::Entry* EnumNames::Find(int value) const {
    const auto found = std::ranges::lower_bound(byValue, value, {}, &Entry::value);
    return found != byValue.end() && (*found)->value == value ? *found : nullptr;
}

const EnumNames::Entry* EnumNames::Find(std::string_view name, bool ignoreCase) const {
    const auto found = std::ranges::lower_bound(byName, name, std::less<>(), &Entry::name);
    if (found != byName.end() && (*found)->name == name)
        return *found;
    if (ignoreCase)
        for (const Entry& entry : inOrder)
            if (EqualsIgnoreCase(entry.name, name))
                return &entry;
    return nullptr;
}

} // namespace marnavo
