#pragma once

#include "ui/localization/PluralRule.h"

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace marnavo {

class CatalogError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The messages of a compiled gettext (.mo) file.
class EnhancedCatalog {
public:
    // Catalogs are downloaded, so every offset and length is checked. Throws CatalogError.
    explicit EnhancedCatalog(std::string_view bytes);

    // The translation, or the id itself when there is none.
    std::string GetString(std::string_view messageId) const;
    std::string GetStringDefault(std::string_view messageId, std::string_view defaultMessage) const;
    bool HasValueForKey(std::string_view messageId) const;
    // The form of the message that the catalog's plural rule gives for `count`. A message that has no plural forms
    // gives its one translation, and one that the catalog lacks gives its id.
    std::string GetPluralString(std::string_view messageId, std::uint64_t count) const;
    // The "Language" of the catalog's header, such as "fa_IR"; empty when it names none.
    const std::string& language() const { return _language; }

private:
    std::map<std::string, std::string, std::less<>> messages;
    // Every form of the messages that have plural forms, in the order of the rule's numbers.
    std::map<std::string, std::vector<std::string>, std::less<>> plurals;
    PluralRule pluralRule;
    std::string _language;
};

} // namespace marnavo
