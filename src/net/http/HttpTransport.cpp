#include "net/http/HttpTransport.h"

#include "base/Strings.h"

namespace marnavo {
namespace {

HttpTransport* newest = nullptr;

} // namespace

std::vector<std::string> HeaderValues(const std::vector<HttpHeader>& headers, std::string_view name) {
    std::vector<std::string> values;
    for (const HttpHeader& header : headers)
        if (EqualsIgnoreCase(header.name, name))
            values.push_back(header.value);
    return values;
}

HttpTransport& HttpTransport::instance() {
    if (!newest)
        throw std::logic_error("No HTTP transport has been created");
    return *newest;
}

HttpTransport::HttpTransport() : previous(std::exchange(newest, this)) {}

HttpTransport::~HttpTransport() {
    HttpTransport** link = &newest;
    while (*link != this)
        link = &(*link)->previous;
    *link = previous;
}

} // namespace marnavo
