#include "core/toolbox/EmailValidator.h"

#include <idn2.h>
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace marnavo {
namespace {

constexpr char addressPattern[] = R"(
    ^ (?: "[^"]+" | [0-9a-z] (?: \.(?!\.) | [-!\#$%&'*+/=?^`{}|~\w] )*+ (?<=[0-9a-z]) )
    @ (?: \[ (?:\d{1,3}\.){3} \d{1,3} \] | (?: [0-9a-z] [-\w]*+ \. )+ [0-9a-z]{2,17} ) \z
)";

std::optional<std::string> DomainToAscii(const std::string& domain) {
    if (std::ranges::all_of(domain, [](unsigned char byte) { return byte < 0x80; }))
        return domain;
    char* ascii = nullptr;
    if (domain.find('\0') != std::string::npos ||
        idn2_to_ascii_8z(domain.c_str(), &ascii, IDN2_NFC_INPUT | IDN2_NONTRANSITIONAL) != IDN2_OK)
        return std::nullopt;
    const std::unique_ptr<char, decltype(&idn2_free)> owner(ascii, idn2_free);
    return ascii;
}

bool MatchesPattern(const std::string& address) {
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    const std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> pattern(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(addressPattern), PCRE2_ZERO_TERMINATED,
                      PCRE2_EXTENDED | PCRE2_CASELESS | PCRE2_UTF | PCRE2_UCP, &error, &errorOffset, nullptr),
        pcre2_code_free);
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(pcre2_match_data_create(1, nullptr),
                                                                                    pcre2_match_data_free);
    return pcre2_match(pattern.get(), reinterpret_cast<PCRE2_SPTR>(address.data()), address.size(), 0, 0, match.get(),
                       nullptr) >= 0;
}

} // namespace

bool EmailValidator::IsValidEmail(std::string_view address) {
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos)
        return false;
    const auto domain = DomainToAscii(std::string(address.substr(at + 1)));
    return domain && MatchesPattern(std::string(address.substr(0, at + 1)) + *domain);
}

} // namespace marnavo
