/*
 * Loads the catalog of the current locale and turns keys into finished texts. FetchData asks the
 * server, or without one uses the catalog in memory, the cached copy or the game's own file, in
 * that order. Successful loads meet in Install, which swaps the catalog and raises LoadComplete.
 * Lookups run through Filled, which numbers the placeholders, localizes digits and inserts the
 * arguments.
 */
#include "ui/localization/Localization.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/resources/StreamingAssetLoader.h"
#include "engine/scene/World.h"
#include "net/NetworkManager.h"
#include "net/thrift/ServiceRecords.h"
#include "ui/localization/EnhancedCatalog.h"
#include "ui/localization/LocalizationLocalCache.h"

#include <cmath>

namespace marnavo {
namespace {

void LogUnreadableCatalog(std::string_view error) {
    Ulvlogger::LogFormat("Can't read localization file from streamingassets, error : {0}", error);
}

// The digits of the catalog's own text, and not those of its placeholders.
std::string LocalizeOwnDigits(std::string_view text) {
    std::string result;
    std::size_t start = 0;
    while (start < text.size()) {
        // For "3 of {0}" the brace opens at 5 and closes at 7: "3 of " gets the locale's digits,
        // "{0}" is copied unchanged, and the search resumes at 8. The index inside the braces must
        // stay in plain digits for FormatList to read it. An opening brace that is never closed
        // makes the rest ordinary text.
        const std::size_t open = text.find('{', start);
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        const std::size_t end = close == std::string_view::npos ? text.size() : open;
        result += Localization::GetNumbers(text.substr(start, end - start));
        if (end == text.size())
            break;
        result += text.substr(open, close + 1 - open);
        start = close + 1;
    }
    return result;
}

// A whole number as the HUD writes it, grouped; any other as it stands.
std::string Figure(const Any& number) {
    const double value = number.As<double>();
    // Below 1e15 a double still holds every whole number exactly, and the cast to 64 bits stays in
    // range. So 12.0 is written as a grouped 12, while 2.5 keeps its decimals.
    const bool whole = std::isfinite(value) && value == std::trunc(value) && std::abs(value) < 1e15;
    return whole ? Localization::GetIntegralNumber(static_cast<std::int64_t>(value))
                 : Localization::GetNumbers(number.ToString());
}

} // namespace

void Localization::OnCreated() {
    // Keeps the installed catalog in use when a scene such as the loading page is unloaded.
    World::current().KeepAcrossScenes(node());
}

void Localization::FetchData(Connection connection) {
    if (connection != Connection::serverLess)
        GetLocalizationIfNotCache();
    else if (loaded() && catalogLocale == locale())
        LoadComplete.Raise();
    else
        LoadLocalCatalog();
}

void Localization::LoadLocalCatalog() {
    Ulvlogger::Log("Try loading localization data from local...");
    // After a change of language the cached catalog may be in the one that was left.
    const auto cached = LocalizationLocalCache::GetLatestLocalizationHashIfExists();
    const std::string language = cached.catalog ? cached.catalog->language() : "";
    // A catalog that names no language is accepted, since nothing shows that it is the wrong one.
    if (cached.catalog && (language.empty() || language == EnumName(locale()))) {
        Install(cached.catalog);
        return;
    }

    // The log's texts are the game's own, misspellings included.
    Ulvlogger::Log("Couldn't Load localization data from cache. Will load fFrom StreamingAssets instead.");
    StreamingAssetLoader loader;
    // The handlers are attached before LoadFile, so that even a result delivered during that call
    // reaches them.
    loader.Complete.Add(this, &Localization::StreamingAssetLoader_CompleteHandler);
    loader.Error.Add(this, &Localization::StreamingAssetLoader_ErrorHandler);
    loader.LoadFile(Format("locale/{0}/LC_MESSAGES/{0}.mo", locale()));
}

void Localization::StreamingAssetLoader_CompleteHandler(const StreamingAssetLoadEventArgs& args) {
    try {
        // The constructor throws before Install is entered, so an unreadable file leaves the
        // present catalog in place and LoadComplete is not raised.
        Install(std::make_shared<EnhancedCatalog>(args.result));
    } catch (const CatalogError& error) {
        LogUnreadableCatalog(error.what());
    }
}

void Localization::StreamingAssetLoader_ErrorHandler(const StreamingAssetLoadEventArgs& args) {
    LogUnreadableCatalog(args.error);
}

Task<> Localization::GetLocalizationIfNotCache() {
    try {
        co_await FetchFromServer();
    } catch (const std::exception& error) {
        Ulvlogger::LogErrorFormat("Failed to load localization: {0}", error.what());
    }
}

Task<> Localization::FetchFromServer() {
    // The hash tells the server which copy is already stored; InstallServerReply handles a reply
    // that carries no data by turning to that copy.
    const StringMap parameters{{"type", "gettextThrift"},
                               {"lang", EnumName(locale())},
                               {"hash", LocalizationLocalCache::GetLatestLocalizationHash()}};
    const NetworkResult result = co_await NetworkManager::SendAPIRequestAsync(
        {.url = AppController::baseURL() + AppConfig::DEF_LOCALIZATION_URL,
         .content = Toolbox::ConvertDicToKeyValueStringWithEscape(parameters)});

    if (result.stale()) // It may be in the language that the player has just left.
        co_return;
    if (result.response == HttpStatus::OK)
        InstallServerReply(*Decode<LocalizationData>(result.data));
    else
        Ulvlogger::LogErrorFormat("Failed to load localization. ({0}, {1})", HttpStatus::Name(result.response),
                                  result.status);
}

void Localization::InstallServerReply(const LocalizationData& localizationData) {
    const std::string& hash = localizationData.hash;
    // The hash names the cached file and is offered in the next request, so a reply without one is
    // not used at all.
    if (Trim(hash).empty()) {
        Ulvlogger::LogError("Hash localization is empty!!");
        return;
    }

    if (localizationData.data.IsSet()) {
        Ulvlogger::Log("Load data localization from server...");
        // Read first, so that a damaged download does not replace a sound cached copy.
        const auto downloaded = std::make_shared<EnhancedCatalog>(localizationData.data);
        LocalizationLocalCache::SaveLocalization(localizationData.data, hash);
        Install(downloaded);
        return;
    }

    // A copy that cannot be read throws CatalogError here, which GetLocalizationIfNotCache logs.
    // An empty entry means that no hash is stored, and then the catalog in memory is installed
    // again.
    const auto cached = LocalizationLocalCache::GetLatestLocalization();
    if (!cached.catalog)
        Ulvlogger::LogError("localizaion dosn't load from local too!!! ");
    Install(cached.catalog ? cached.catalog : catalog);
}

void Localization::Install(std::shared_ptr<const EnhancedCatalog> newCatalog) {
    // Both fields are set before the event, so that listeners already read the new texts.
    // FetchData compares the recorded locale later to see whether this catalog still serves.
    catalog = std::move(newCatalog);
    catalogLocale = locale();
    LoadComplete.Raise();
}

std::string Localization::GetString(std::string_view key, const AnyList& args) const {
    return Filled(key, catalog ? catalog->GetString(key) : std::string(key), args);
}

std::string Localization::GetPluralString(std::string_view key, std::int64_t count) const {
    // Plural rules take an unsigned count. Negating after the cast is well defined even for the
    // smallest 64-bit value. A count of -3 picks the form for 3, while the text still shows -3.
    const std::uint64_t magnitude = count < 0 ? 0 - static_cast<std::uint64_t>(count) : count;
    return Filled(key, catalog ? catalog->GetPluralString(key, magnitude) : std::string(key), {count});
}

std::string Localization::Filled(std::string_view key, const std::string& found, const AnyList& args) const {
    std::string problem = "No catalog is installed.";
    try {
        if (catalog) {
            // The digits are localized before the arguments go in, so a text argument, such as a
            // name with digits, is inserted unchanged. A key that the catalog lacks arrives here
            // as its own text and takes the same steps.
            const std::string text = LocalizeOwnDigits(NormalizeString(found));
            // Without arguments the text skips FormatList, so braces in it are returned as they
            // stand.
            if (args.empty())
                return text;
            AnyList filled;
            filled.reserve(args.size());
            for (const Any& argument : args)
                filled.emplace_back(argument.isNumber() ? Any(Figure(argument)) : argument);
            return FormatList(text, filled);
        }
    } catch (const FormatError& error) {
        // A text that does not fit its arguments yields the bare key instead of an exception, so
        // callers need no handling of their own.
        problem = error.what();
    }
    if (AppController::developmentMode())
        Ulvlogger::LogWarningFormat("Localization key {0} not found in {1}\n{2}", key, locale(), problem);
    return std::string(key);
}

bool Localization::HasValueForKey(std::string_view key) const {
    return catalog && catalog->HasValueForKey(key);
}

std::optional<int> Localization::GetIndexedKeysEndIndex(const std::string& keyPrefix, int startIndex) const {
    int next = startIndex;
    // Stops at the first gap: with 1, 2, 3 and 5 present and a start of 1, `next` ends at 4 and
    // the result is 3. Without a catalog no key is found and the result is empty.
    while (HasValueForKey(keyPrefix + std::to_string(next)))
        ++next;
    return next > startIndex ? std::optional(next - 1) : std::nullopt;
}

std::string Localization::NormalizeString(std::string_view input) {
    std::string text;
    int placeholders = 0;
    for (const char ch : input) {
        // Each '#' takes the next number from 0, whatever numbered placeholders the text already
        // has: "{0} #" becomes "{0} {0}". Going byte by byte does not harm UTF-8, where '#' never
        // occurs inside a longer character.
        if (ch == '#')
            text += '{' + std::to_string(placeholders++) + '}';
        else
            text += ch;
    }
    return text;
}

} // namespace marnavo
