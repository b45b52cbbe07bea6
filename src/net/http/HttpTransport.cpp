/*
 * Collects header values by name in the order they came. Repeated headers stay separate entries,
 * and no match gives an empty list.
 */
#include "net/http/HttpTransport.h"

#include "base/Strings.h"

namespace marnavo {

std::vector<std::string> HeaderValues(const std::vector<HttpHeader>& headers, std::string_view name) {
    std::vector<std::string> values;
    for (const HttpHeader& header : headers)
        if (EqualsIgnoreCase(header.name, name))
            values.push_back(header.value);
    return values;
}

} // namespace marnavo
