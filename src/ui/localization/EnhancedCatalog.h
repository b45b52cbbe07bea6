#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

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
    // The "Language" of the catalog's header, such as "fa_IR"; empty when it names none.
    const std::string& language() const { return _language; }

private:
    std::map<std::string, std::string, std::less<>> messages;
    std::string _language;
};

} // namespace marnavo
