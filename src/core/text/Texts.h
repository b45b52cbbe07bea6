#pragma once

#include "base/Any.h"
#include "core/QovrelObject.h"
#include "core/config/Connection.h"

namespace marnavo {

// The game's texts as every folder sees them: the catalog's keys turned into the player's language. The
// localisation implements it.
class Texts : public QovrelObject, public Singleton<Texts> {
public:
    // `serverLess` installs a local catalog unless there is one; any other connection asks the server.
    virtual void FetchData(Connection connection) = 0;

    // Each '#' of the text takes the next argument. The key itself comes back when it has no text, or when the text
    // asks for more arguments than there are. A number argument is written as the HUD writes the player's figures,
    // whole numbers grouped ("60,000") in the language's digits, as are the text's own; a text argument stands as it
    // is, so that a player's name keeps its digits. A number written out by its caller goes through InLocaleDigits
    // first.
    virtual std::string GetString(std::string_view key, const AnyList& args = {}) const = 0;
    template <class... Args>
    std::string GetString(std::string_view key, const Args&... args) const {
        return GetString(key, AnyList{Any(args)...});
    }

    // The form of the key's text that the language gives a count, such as "3 أيام" beside "11 يومًا", with the count
    // for its '#'. A text that has only one form serves every count.
    virtual std::string GetPluralString(std::string_view key, std::int64_t count) const = 0;

    // A number, time or ratio that the game has written out, in the language's digits.
    virtual std::string InLocaleDigits(std::string_view number) const = 0;
};

} // namespace marnavo
