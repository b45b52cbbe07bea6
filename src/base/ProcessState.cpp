/*
 * Keeps a stack of callbacks and runs them last in, first out. Each is removed before it runs, so
 * one may register another, which then runs too.
 */
#include "base/ProcessState.h"

#include <vector>

namespace marnavo {
namespace {

std::vector<std::function<void()>>& endings() {
    [[clang::no_destroy]] static std::vector<std::function<void()>> all;
    return all;
}

} // namespace

void detail::AtEndOfProcessState(std::function<void()> end) {
    endings().push_back(std::move(end));
}

void EndProcessState() {
    while (!endings().empty()) {
        const auto end = std::move(endings().back());
        endings().pop_back();
        end();
    }
}

} // namespace marnavo
