#pragma once

#include <utility>

namespace marnavo {

// Runs a call on every way out of a scope: `const ScopeGuard restore([&] { ++level; });`
template <class Call>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Call call) : call(std::move(call)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    ~ScopeGuard() { call(); }

private:
    Call call;
};

} // namespace marnavo
