/*
 * Checks the Toolbox helpers for links, addresses, names, times, packing and chat, and the image
 * filters. These are mostly calls that turn one value into another, so a test lists inputs with
 * their exact results, including the broken inputs that must throw or give a fallback. Where a
 * result depends on the device or on a text asset, the test sets that first.
 */
#include "core/Toolbox.h"

#include "core/resources/CustomImageProcess.h"
#include "support/BareGameTest.h"

namespace marnavo {
namespace {

using ToolboxTest = BareGameTest;

TEST_F(ToolboxTest, BuildsAndReadsFormsAndLinks) {
    const StringMap form{{"b", "x y&z"}, {"a", "é+"}};
    // The pairs keep the order of the form, "b" before "a", and the last one also ends with "&".
    EXPECT_EQ(Toolbox::ConvertDicToKeyValueString(form), "b=x y&z&a=é+&");
    EXPECT_EQ(Toolbox::ConvertDicToKeyValueStringWithEscape(form), "b=x+y%26z&a=%C3%A9%2B&");
    // "%" is escaped too, so %41 becomes %2541 and is not read as a letter; the space stays.
    EXPECT_EQ(Toolbox::SanitizeURLString("a b&c%41"), "a b%26c%2541");
    // A plus sign is kept and broken escapes pass through unchanged.
    EXPECT_EQ(Toolbox::TryToUnescapeURL("a+b%2Bc%zz%4"), "a b+c%zz%4");

    EXPECT_EQ(Toolbox::ConvertQueryStringToDic("marnavo://go?screen=shop&modal=x%20y"),
              (StringMap{{"screen", "shop"}, {"modal", "x y"}}));
    // An escaped "&" or "=" belongs to its value.
    EXPECT_EQ(Toolbox::ConvertQueryStringToDic("marnavo://mapvisit?playerName=Sara%26Ali%3DFarm&x=%3F"),
              (StringMap{{"playerName", "Sara&Ali=Farm"}, {"x", "?"}}));
    EXPECT_TRUE(Toolbox::ConvertQueryStringToDic("marnavo://go").empty());
    EXPECT_THROW(Toolbox::ConvertQueryStringToDic("marnavo://go?screen"), std::invalid_argument);
    // A repeated name is refused, as neither value could be preferred. Empty parts, as in
    // "a=1&&b=2&", are skipped.
    EXPECT_THROW(Toolbox::ConvertQueryStringToDic("marnavo://go?a=1&a=2"), std::invalid_argument);
    EXPECT_EQ(Toolbox::ConvertParametersToDic("a=1&&b=2&"), (StringMap{{"a", "1"}, {"b", "2"}}));
    EXPECT_THROW(Toolbox::ConvertParametersToDic("a=1&b"), std::invalid_argument);
}

TEST_F(ToolboxTest, TellsGoodAddressesFromBad) {
    for (const char* good : {"a@b.co", "A.B+c@Mail.Example.COM", "\"a b\"@x.org", "x@[10.0.0.1]", "sara@مثال.com"})
        EXPECT_TRUE(Toolbox::ValidateEmailAddress(good)) << good;
    // Among these are a one-letter top domain, a line break at the end and a byte that is not
    // UTF-8.
    for (const char* bad :
         {"", "@b.co", "a..b@c.com", "a.@c.com", "a@b.c", "a@b", "a b@c.com", "a@b.co\n", "a@\xFF.com"})
        EXPECT_FALSE(Toolbox::ValidateEmailAddress(bad)) << bad;
    EXPECT_TRUE(Toolbox::IsValidPhoneNumber("09123456789"));
    // Ten digits, twelve digits, a wrong beginning and a letter: a number has eleven digits and
    // starts with 09.
    for (const char* bad : {"0912345678", "091234567890", "19123456789", "0912345678x"})
        EXPECT_FALSE(Toolbox::IsValidPhoneNumber(bad)) << bad;
}

TEST_F(ToolboxTest, FormatsTimesNamesAndVersions) {
    // Negative time shows as zero, and hours appear only when there are some: 3723 is 3600 + 2 *
    // 60 + 3.
    const std::pair<int, const char*> countdowns[] = {
        {-3600, "00:00"}, {0, "00:00"}, {3599, "59:59"}, {3723, "01:02:03"}, {86399, "23:59:59"}};
    for (const auto& [seconds, text] : countdowns)
        EXPECT_EQ(Toolbox::ConvertToTimeFormat(seconds), text);
    EXPECT_EQ(Toolbox::ConvertToGeneralName("Big Farm"), "bigFarm");
    EXPECT_EQ(Toolbox::ConvertToDisplayName("bigFarm"), "Big Farm");
    EXPECT_EQ(Toolbox::GetPasswordUsabilityFromABTest("player-17"), 1);
    EXPECT_EQ(Toolbox::GetPasswordUsabilityFromABTest("player-12"), 2);
    EXPECT_EQ(Toolbox::GetPasswordUsabilityFromABTest("player-1x"), 0);

    // 2 * 10000 + 10 * 100 + 3 gives 21003. Exactly three numbers are needed, as the cases below
    // show.
    EXPECT_EQ(Toolbox::GetVersionCode("2.10.3"), 21003);
    for (const char* bad : {"", "1.2", "1.x.3"})
        EXPECT_THROW(Toolbox::GetVersionCode(bad), std::invalid_argument) << bad;
    platform.device().operatingSystem = "Android OS 13 / API-33";
    EXPECT_EQ(Toolbox::GetDeviceOSVersion(), "android-13");
    platform.device().operatingSystem = "iPhone OS 17.2";
    EXPECT_EQ(Toolbox::GetDeviceOSVersion(), "ios-17.2");
}

TEST_F(ToolboxTest, PacksBytesAndRefusesDamagedOnes) {
    // The explicit length 3 keeps the zero byte and the "b" after it, which a plain literal would
    // lose.
    for (const std::string& bytes :
         {std::string(), std::string("a\0b", 3), std::string("ab"), std::string(20000, 'x')}) {
        EXPECT_EQ(Toolbox::Base64Decode(Toolbox::Base64Encode(bytes)), bytes);
        EXPECT_EQ(Toolbox::GZipDecompress(Toolbox::GZipCompress(bytes)), bytes);
    }
    EXPECT_EQ(Toolbox::Base64Encode("city"), "Y2l0eQ==");
    // Three characters are no whole group of four.
    EXPECT_THROW(Toolbox::Base64Decode("Y2l"), std::invalid_argument);
    const std::string packed = Toolbox::GZipCompress("city");
    EXPECT_TRUE(Toolbox::IsGZipHeader(packed));
    // A single missing byte at the end must be noticed, not yield a shortened text.
    EXPECT_THROW(Toolbox::GZipDecompress(packed.substr(0, packed.size() - 1)), std::runtime_error);
    EXPECT_THROW(Toolbox::GZipDecompress("city"), std::runtime_error);
}

TEST_F(ToolboxTest, FiltersChatRuleAfterRule) {
    ResourceManager::ReplaceTextAsset("profanities-filter-data", R"(<ProfanitiesFilterData><profanitiesFilter>
        <p profanity="ab" filtered="xx"/><p profanity="xd" filtered="y"/><p profanity="بی" filtered="*"/>
    </profanitiesFilter></ProfanitiesFilterData>)");
    // The line break goes first, so "ab" is found in "cabd" and gives "cxxd"; the next rule then
    // turns "xd" into "y". The "é" is dropped, leaving two spaces, and the Arabic yeh matches the
    // Persian one of the rule.
    EXPECT_EQ(Toolbox::ChatMessageCorrection("ca\nbd é да ب\u064A"), "cxy  да *");
}

TEST(CustomImageProcessTest, FiltersEveryPixel) {
    Bitmap picture(3, 1, {30, 60, 90, 100});
    picture.at(1, 0) = {255, 0, 0, 255};
    // The mean of 30, 60 and 90 is 60. This filter and the negative make the pixel opaque, while
    // sepia keeps the alpha of 100.
    EXPECT_EQ(CustomImageProcess::SetGrayscale(picture).at(0, 0), (Pixel{60, 60, 60, 255}));
    // The filters leave their source unchanged: 255 - 30 is 225, counted from the original pixel
    // and not from the grey one.
    EXPECT_EQ(CustomImageProcess::SetNegative(picture).at(0, 0), (Pixel{225, 195, 165, 255}));
    EXPECT_EQ(CustomImageProcess::SetSepia(picture).at(0, 0), (Pixel{54, 52, 45, 100}));
    const Bitmap blocks = CustomImageProcess::SetPixelate(picture, 2);
    // A block of 2 takes the colour at its middle, x = 1. The last block has only x = 2, so it
    // stays within the picture and keeps that pixel.
    EXPECT_EQ(blocks.at(0, 0), picture.at(1, 0));
    EXPECT_EQ(blocks.at(2, 0), picture.at(2, 0));
}

} // namespace
} // namespace marnavo
