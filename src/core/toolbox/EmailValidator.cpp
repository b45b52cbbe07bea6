/*
 * Validates an address in two steps: the domain is converted to ASCII, then the rejoined address
 * is matched against one pattern.
 */
#include "core/toolbox/EmailValidator.h"

#include "core/toolbox/Pattern.h"

#include <idn2.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace marnavo {
namespace {

constexpr char addressPattern[] = R"((?ix)
    ^ (?: "[^"]+" | [0-9a-z] (?: \.(?!\.) | [-!\#$%&'*+/=?^`{}|~\w] )*+ (?<=[0-9a-z]) )
    @ (?: \[ (?:\d{1,3}\.){3} \d{1,3} \] | (?: [0-9a-z] [-\w]*+ \. )+ [0-9a-z]{2,17} ) \z
)";

std::optional<std::string> DomainToAscii(const std::string& domain) {
    if (std::ranges::all_of(domain, [](unsigned char byte) { return byte < 0x80; }))
        return domain;
    char* ascii = nullptr;
    // The library reads a C string, so a zero byte would cut the domain short; such a domain is
    // refused.
    if (domain.find('\0') != std::string::npos ||
        idn2_to_ascii_8z(domain.c_str(), &ascii, IDN2_NFC_INPUT | IDN2_NONTRANSITIONAL) != IDN2_OK)
        return std::nullopt;
    // The library allocates the result, which is freed after the return value has copied it.
    const std::unique_ptr<char, decltype(&idn2_free)> owner(ascii, idn2_free);
    return ascii;
}

} // namespace

bool EmailValidator::IsValidEmail(std::string_view address) {
    static const Pattern pattern(addressPattern);
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos)
        return false;
    const auto domain = DomainToAscii(std::string(address.substr(at + 1)));
    return domain && pattern.IsMatch(std::string(address.substr(0, at + 1)) + *domain);
}

} // namespace marnavo
