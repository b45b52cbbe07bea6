// Reads arbitrary bytes as what a request to the sandbox names: "target\nbody". Whatever is read must hold together.

#include "sandbox/Http.h"

#include <cstdlib>

namespace {

using namespace marnavo;
using namespace marnavo::sandbox;

// The patterns overlap on purpose, and "*" takes whatever the others leave, so each path has a
// handler and 0 can mean that none was found.
const OrderedMap<std::string, int> routes{
    {"graphics/*", 1}, {"graphics/big/*", 2}, {"graphics/logo", 3}, {"api/v1/history/", 4}, {"*", 5},
};

void Check(bool condition) {
    if (!condition)
        std::abort();
}

// A query may be refused, but only with code 400; another code aborts.
void ReadQuery(std::string_view query) {
    try {
        const Parameters parameters = Parameters::FromQuery(query);
        (void)parameters.TextOr("topic");
    } catch (const Refusal& refusal) {
        Check(refusal.code == 400);
    }
}

void FindHandler(std::string_view path) {
    const auto [key, handler] = FindRoute(routes, path);
    Check(handler != 0);
    Check(key == path || (key.ends_with('*') && path.starts_with(key.substr(0, key.size() - 1))));
    for (const auto& [other, ignored] : routes)
        Check(key == path || !other.ends_with('*') || other.size() <= key.size() ||
              !path.starts_with(std::string_view(other).substr(0, other.size() - 1)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Without a newline the whole input is the target. The body's start is capped as well, since
    // substr throws when it begins past the end.
    const std::size_t newline = std::min(input.find('\n'), input.size());
    Request request;
    request.SetTarget(input.substr(0, newline));
    ReadQuery(request.query);
    FindHandler(request.path);
    (void)Parameters::FromForm(input.substr(std::min(newline + 1, input.size())));
    return 0;
}
