#pragma once

#include "core/text/Texts.h"
#include "ui/localization/Locales.h"

namespace marnavo {

class EnhancedCatalog;
struct LocalizationData;
struct StreamingAssetLoadEventArgs;

// Turns keys into texts. It survives restarts with its catalog, which comes from the server, else from the copy of
// the last one that the server sent, else from the game's own files.
class Localization : public Texts, public Singleton<Localization> {
public:
    using Locales = marnavo::Locales;
    using Singleton<Localization>::instance;
    using Texts::GetString;

    Event<> LoadComplete;

    void FetchData(Connection connection) override;
    Task<> GetLocalizationIfNotCache();
    bool loaded() const { return catalog != nullptr; }

    std::string GetString(std::string_view key, const AnyList& args = {}) const override;
    std::string GetPluralString(std::string_view key, std::int64_t count) const override;
    bool HasValueForKey(std::string_view key) const;
    // The last number of the unbroken run of keys that begins with `startIndex`; empty when that one is missing.
    std::optional<int> GetIndexedKeysEndIndex(const std::string& keyPrefix, int startIndex) const;
    // "# of #" gives "{0} of {1}".
    static std::string NormalizeString(std::string_view input);

    // The player's choice, or else the device's language.
    static Locales locale();
    // Fonts and direction follow at once, the texts with the next catalog from the server.
    static void SetLocale(Locales value);
    static Locales GetDeviceLanguage();

    static bool isRTL();
    static bool isLTR() { return !isRTL(); }
    static bool shouldReshape() { return isRTL(); }
    static std::string direction() { return isRTL() ? "rtl" : "ltr"; }
    static bool useHinduDigits() { return locale() == Locales::fa_IR; }

    std::string InLocaleDigits(std::string_view number) const override { return GetNumbers(number); }
    // In the locale's digits; a whole number also grouped, as GetIntegralNumber writes it.
    static std::string GetNumbers(std::string_view number, bool extended = false);
    static std::string GetNumbers(int number, bool extended = false);
    static std::string GetNumbers(float number, bool extended = false);
    // The same with group separators: how the game writes the player's figures, its costs, counts and prices.
    static std::string GetIntegralNumber(std::int64_t number, bool extended = false);
    // "8 / 50": what there is or is used, then what is needed or fits. The digits keep it in that order from left to
    // right in every locale, as the pieces of a ratio row are laid out.
    static std::string GetRatio(int part, int whole);

protected:
    void OnCreated() override;

private:
    void LoadLocalCatalog();
    void StreamingAssetLoader_CompleteHandler(const StreamingAssetLoadEventArgs& args);
    void StreamingAssetLoader_ErrorHandler(const StreamingAssetLoadEventArgs& args);
    Task<> FetchFromServer();
    void InstallServerReply(const LocalizationData& localizationData);
    void Install(std::shared_ptr<const EnhancedCatalog> newCatalog);
    std::string Filled(std::string_view key, const std::string& text, const AnyList& args) const;

    std::shared_ptr<const EnhancedCatalog> catalog;
    // The language that the catalog is in: after a change of language the one in memory no longer serves.
    Locales catalogLocale{};
};

} // namespace marnavo
