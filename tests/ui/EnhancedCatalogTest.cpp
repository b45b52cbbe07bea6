#include "ui/localization/EnhancedCatalog.h"

#include "MoFile.h"

#include <gtest/gtest.h>

namespace marnavo {
namespace {

TEST(EnhancedCatalog, ReadsBothByteOrders) {
    for (const bool bigEndian : {false, true}) {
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
    for (std::size_t size = 0; size + 1 < file.size(); ++size)
        EXPECT_THROW(EnhancedCatalog(file.substr(0, size)), CatalogError) << size;
}

TEST(EnhancedCatalog, RefusesWildHeaderAndTableWords) {
    for (const std::size_t offset : {0, 4, 8, 12, 16, 28, 32, 36, 40}) {
        const std::string file = MoFile({{"bread", "loaf"}}).replace(offset, 4, "\xFF\xFF\xFF\xFF");
        EXPECT_THROW(EnhancedCatalog{file}, CatalogError) << offset;
    }
}

TEST(EnhancedCatalog, RefusesEntriesThatShareOneLongText) {
    std::vector<std::pair<std::string, std::string>> messages(8, {"key", "text"});
    messages[0].second = std::string(1000, 'x');
    std::string file = MoFile(messages);
    const std::size_t translations = 28 + 8 * messages.size();
    for (std::size_t i = 1; i < messages.size(); ++i)
        file.replace(translations + 8 * i, 8, file.substr(translations, 8));
    EXPECT_THROW(EnhancedCatalog{file}, CatalogError);
}

} // namespace
} // namespace marnavo
