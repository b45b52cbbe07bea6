/*
 * Feeds catalogs built in memory to EnhancedCatalog and plural expressions to PluralRule. The
 * catalog tests look texts up, then damage the bytes and expect CatalogError from the constructor.
 * The rule tests compare counts with form numbers, and the last test joins both: the rule comes
 * from the catalog's header and picks among the forms of an entry.
 */
#include "ui/localization/EnhancedCatalog.h"

#include "MoFile.h"

#include <gtest/gtest.h>

namespace marnavo {
namespace {

TEST(EnhancedCatalog, ReadsBothByteOrders) {
    for (const bool bigEndian : {false, true}) {
        // The entry with the empty key is the header and not a message, and an empty translation
        // counts as none: neither has a value. A key that is not found comes back as its own text,
        // or as the default given.
        const EnhancedCatalog catalog(MoFile({{"", "header"}, {"bread", "نان"}, {"blank", ""}}, bigEndian));
        EXPECT_EQ(catalog.GetString("bread"), "نان");
        EXPECT_EQ(catalog.GetString("cake"), "cake");
        EXPECT_EQ(catalog.GetStringDefault("cake", "?"), "?");
        EXPECT_FALSE(catalog.HasValueForKey("blank"));
        EXPECT_FALSE(catalog.HasValueForKey(""));
    }
}

TEST(EnhancedCatalog, RefusesEveryTruncationOfAFile) {
    const std::string file = MoFile({{"bread", "loaf"}});
    // The longest piece tried is two bytes short of the whole.
    for (std::size_t size = 0; size + 1 < file.size(); ++size)
        EXPECT_THROW(EnhancedCatalog(file.substr(0, size)), CatalogError) << size;
}

TEST(EnhancedCatalog, RefusesWildHeaderAndTableWords) {
    // The header takes 28 bytes: magic, revision, count and the offsets of both tables come first,
    // and the words at 20 and 24, which describe the optional hash table, are left out. With one
    // message, 28 and 32 are the length and offset of the key, 36 and 40 those of the translation.
    // Four FF bytes read the same in both byte orders.
    for (const std::size_t offset : {0, 4, 8, 12, 16, 28, 32, 36, 40}) {
        const std::string file = MoFile({{"bread", "loaf"}}).replace(offset, 4, "\xFF\xFF\xFF\xFF");
        EXPECT_THROW(EnhancedCatalog{file}, CatalogError) << offset;
    }
}

TEST(EnhancedCatalog, RefusesEntriesThatShareOneLongText) {
    std::vector<std::pair<std::string, std::string>> messages(8, {"key", "text"});
    messages[0].second = std::string(1000, 'x');
    std::string file = MoFile(messages);
    // The table of keys starts at 28 with 8 bytes an entry, so for eight messages the
    // translations' table starts at 28 + 64 = 92. Copying its first entry over the other seven
    // makes all eight point to the same 1000 characters: each lies inside the file, but together
    // they claim 8000 bytes, more than the file holds.
    const std::size_t translations = 28 + 8 * messages.size();
    for (std::size_t i = 1; i < messages.size(); ++i)
        file.replace(translations + 8 * i, 8, file.substr(translations, 8));
    EXPECT_THROW(EnhancedCatalog{file}, CatalogError);
}

constexpr std::string_view arabic =
    "nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5);";
constexpr std::string_view russian =
    "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";

TEST(PluralRule, ChoosesTheFormsThatEachLanguageGivesItsCounts) {
    struct Case {
        std::string_view rule;
        std::vector<std::pair<std::uint64_t, int>> forms;
    };
    // The counts sit where the rules turn. In Arabic 103 % 100 is 3, which gives form 3, while 100
    // and 102 fall through to 5. In Russian 21 takes form 0, but 11, 12 and 111 are kept out of
    // the first two forms and take 2. In the precedence rule, 2 gives 1 + (4 % 3) = 2, so the
    // comparison yields 1.
    const Case cases[] = {
        {arabic, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {10, 3}, {11, 4}, {99, 4}, {100, 5}, {102, 5}, {103, 3}, {111, 4}}},
        {russian, {{1, 0}, {21, 0}, {11, 2}, {2, 1}, {4, 1}, {22, 1}, {12, 2}, {5, 2}, {0, 2}, {111, 2}, {101, 0}}},
        {"nplurals=2; plural=(n > 1);", {{0, 0}, {1, 0}, {2, 1}}},
        {"nplurals=1; plural=0;", {{1, 0}, {7, 0}}},
        // Precedence, negation and a division by zero, which takes the first form.
        {"nplurals=3; plural=!(n-1) ? 2 : 1 + n*2 % 3 == 2;", {{1, 2}, {2, 1}, {3, 0}, {4, 0}}},
        {"nplurals=2; plural=n/0 + n%0;", {{5, 0}}},
        // A rule that gives more forms than it counts gets the last.
        {"nplurals=2; plural=n;", {{0, 0}, {1, 1}, {9, 1}}},
    };
    for (const Case& tried : cases) {
        const PluralRule rule = PluralRule::Parse(tried.rule);
        for (const auto& [count, form] : tried.forms)
            EXPECT_EQ(rule.FormOf(count), form) << tried.rule << " for " << count;
    }
    // Without a Plural-Forms text the rule has two forms: 0 for one, 1 for two.
    EXPECT_EQ(PluralRule().FormOf(1), 0);
    EXPECT_EQ(PluralRule().FormOf(2), 1);
}

TEST(PluralRule, RefusesWhatIsNoRule) {
    // The brackets balance, so this rule is refused for its depth alone.
    const std::string deep = "nplurals=2; plural=" + std::string(500, '(') + "n" + std::string(500, ')') + ";";
    for (const std::string& bad : {std::string(), std::string("plural=n != 1;"), std::string("nplurals=2;"),
                                   std::string("nplurals=0; plural=0;"), std::string("nplurals=9; plural=0;"),
                                   std::string("nplurals=2; plural=n +;"), std::string("nplurals=2; plural=m != 1;"),
                                   std::string("nplurals=2; plural=n ? 1;"), std::string("nplurals=2; plural=(n != 1;"),
                                   std::string("nplurals=2; plural=n != 1 n;"), deep})
        EXPECT_THROW(PluralRule::Parse(bad), std::invalid_argument) << bad;
}

TEST(EnhancedCatalog, GivesACountTheFormOfItsLanguage) {
    using namespace std::string_literals;
    // The s suffix keeps what follows a \0 in the literals below; a plain literal would end there.
    // The \0 parts singular from plural in a key, and form from form in a translation. Lookups use
    // the singular alone.
    const std::string header = "Language: ru_RU\nPlural-Forms: "s + std::string(russian) + "\n";
    const EnhancedCatalog catalog(MoFile({{"", header},
                                          {"day\0days"s, "# день\0# дня\0# дней"s},
                                          {"hour\0hours"s, "# час\0# часа"s},
                                          {"minute", "# мин"}}));
    EXPECT_EQ(catalog.GetPluralString("day", 21), "# день");
    EXPECT_EQ(catalog.GetPluralString("day", 3), "# дня");
    EXPECT_EQ(catalog.GetPluralString("day", 11), "# дней");
    EXPECT_EQ(catalog.GetString("day"), "# день");
    EXPECT_EQ(catalog.GetPluralString("hour", 5), "# часа") << "a form that is missing is the last one given";
    EXPECT_EQ(catalog.GetPluralString("minute", 5), "# мин");
    EXPECT_EQ(catalog.GetPluralString("second", 5), "second");

    // A header whose rule cannot be read fails the whole catalog, even though its messages are
    // sound.
    for (const std::string bad : {"Plural-Forms: nplurals=2; plural=n +;\n", "Plural-Forms: plural=n;\n"})
        EXPECT_THROW(EnhancedCatalog(MoFile({{"", bad}, {"bread", "loaf"}})), CatalogError) << bad;
}

} // namespace
} // namespace marnavo
