/*
 * Covers the basic value types and helpers: enum names, ordered maps, Any, property tables,
 * formatting, text conversion, file removal and arithmetic. Fruit and Crate are small samples that
 * several tests share, so their numbers and defaults enter into the expected results. Much of the
 * attention goes to input at the edge, such as values that do not fit, broken text and missing
 * arguments.
 */
#include "base/Files.h"
#include "base/Format.h"
#include "base/PropertyTable.h"
#include "base/Strings.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace marnavo {
namespace {

// Numbers run on as in a plain enum: apple is 0, pear 1 and fig 41. The underscore of default_
// keeps it apart from the keyword and is absent from its name.
MARNAVO_ENUM(Fruit, none = -1, apple, pear, default_ = 40, fig);

struct Crate : Object {
    MARNAVO_NESTED_ENUM(Size, small, large);

    float weight() const { return 1.5f * count; }
    int Take(int wanted, Fruit kind, std::string_view note) { return wanted + static_cast<int>(kind) + CountOf(note); }

    // The table is static, built on the first call and shared by all crates; the object is passed
    // in at each access instead.
    const PropertyTable& properties() const override {
        static const PropertyTable table = Publish<Crate>()
                                               .Field("count", &Crate::count)
                                               .Field("stock", &Crate::stock)
                                               .Property("weight", &Crate::weight)
                                               .Method("Take", &Crate::Take);
        return table;
    }

    int count = 2;
    OrderedMap<std::string, int> stock;
};

TEST(EnumNames, GoBothWays) {
    EXPECT_EQ(EnumName(Fruit::pear), "pear");
    EXPECT_EQ(EnumName(Fruit::default_), "default");
    // A value without a name is written as its number.
    EXPECT_EQ(EnumName(static_cast<Fruit>(7)), "7");
    EXPECT_EQ(EnumName(Crate::Size::large), "large");
    EXPECT_EQ(ParseEnum<Fruit>("fig"), static_cast<Fruit>(41));
    EXPECT_EQ(ParseEnum<Fruit>("FIG"), std::nullopt);
    EXPECT_EQ(ParseEnum<Fruit>("NONE", true), Fruit::none);
    EXPECT_EQ(EnumNamed<Fruit>("pear", "fruit"), Fruit::pear);
    EXPECT_THAT([] { EnumNamed<Fruit>("Pear", "fruit"); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("'Pear' is no fruit")));
}

TEST(OrderedMap, KeepsInsertionOrderThroughGrowthAndErasure) {
    OrderedMap<std::string, int> map;
    for (int number = 100; number > 0; --number)
        map[std::to_string(number)] = number;
    for (int number = 2; number <= 100; number += 2)
        EXPECT_TRUE(map.erase(std::to_string(number)));
    // Setting a key that exists must not move it to the end; 99 is still expected first.
    map.Set("99", 99);

    // Inserted from 100 down to 1 with the even numbers erased, the map has to run 99, 97 and so
    // on down to 1.
    int expected = 99;
    for (const auto& [key, value] : map) {
        EXPECT_EQ(value, expected);
        EXPECT_EQ(map.at(key), expected);
        expected -= 2;
    }
    EXPECT_FALSE(map.contains("50"));
    EXPECT_THROW(map.Add("1", 0), std::invalid_argument);
}

TEST(Any, CastsAreChecked) {
    // Numbers and enums convert into each other, but not one enum into another, text into a number
    // or a number into a bool. 2 to the power of 40 is refused because it does not fit an int.
    EXPECT_EQ(Any(1).Get<Fruit>(), Fruit::pear);
    EXPECT_EQ(Any(Fruit::pear).Get<int>(), 1);
    EXPECT_FALSE(Any(Fruit::pear).Is<Crate::Size>());
    EXPECT_FALSE(Any("1").Is<int>());
    EXPECT_FALSE(Any(1).Is<bool>());
    EXPECT_FALSE(Any(std::int64_t{1} << 40).Is<int>());
    EXPECT_FALSE(Any(AnyList{"a", 2}).Is<std::vector<std::string>>());
    EXPECT_THROW(Any("text").As<int>(), BadAnyCast);
    EXPECT_TRUE(Any("no map")["key"].isNull());
}

TEST(Any, SharesMapsAndRecordsAndHoldsObjectsWeakly) {
    const Any payload = AnyMap{{"gems", 3}};
    // The change is made through a copy held in another map, and the original sees it because both
    // share one map.
    Any(AnyMap{{"payload", payload}})["payload"].Set("gems", 4);
    EXPECT_EQ(payload["gems"].As<int>(), 4);

    auto crate = std::make_shared<Crate>();
    const Any weak = crate.get();
    // This Any owns the crate only until the end of the statement, so the reset below really
    // destroys it.
    EXPECT_EQ(Any(std::shared_ptr<Object>(crate)).Shared<Crate>(), crate);
    EXPECT_TRUE(weak.Is<Ref<Crate>>());
    crate.reset();
    EXPECT_TRUE(weak.isNull());
}

TEST(PropertyTable, ReadsWritesAndCallsByName) {
    Crate crate;
    const PropertyTable& table = crate.properties();
    // The fraction is cut off when stored in an int: 4.7 becomes 4, and the weight is 1.5 * 4 = 6.
    table.FindProperty("count")->set(crate, 4.7);
    EXPECT_EQ(table.FindProperty("weight")->get(crate), Any(6.0f));
    EXPECT_FALSE(table.FindProperty("weight")->set);

    table.FindProperty("stock")->setElement(crate, "figs", 9);
    EXPECT_EQ(crate.stock.at("figs"), 9);
    EXPECT_TRUE(table.FindProperty("stock")->getElement(crate, "pears").isNull());

    const auto& take = table.FindMethod("Take")->call;
    // 100 plus fig, which is 41, plus the 3 of "abc" make 144. Left-out arguments count as zero or
    // empty, so a lone 5 stays 5.
    EXPECT_EQ(take(crate, AnyList{100.0, "fig", "abc"}), Any(144));
    EXPECT_EQ(take(crate, AnyList{5}), Any(5));
    EXPECT_THROW(take(crate, AnyList{"five"}), BadAnyCast);
}

TEST(Format, FillsPlaceholders) {
    // Among the cases, a negative number that rounds to zero loses its sign, 2.675 rounds up as
    // its decimal digits suggest, doubled braces stand for single ones, and a negative width pads
    // on the right.
    const struct {
        const char* pattern;
        Any value;
        const char* expected;
    } cases[] = {
        {"{0}", true, "True"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 1e15, "1E+15"},
        {"{0}", Fruit::fig, "fig"},
        {"{0}", 1.25s, "00:00:01.2500000"},
        {"{0}", -26h, "-1.02:00:00"},
        {"{0:#,0}", -1234567, "-1,234,567"},
        {"{0:#,0}", 0, "0"},
        {"{0:n0}", 999.5, "1,000"},
        {"{0:n0}", -0.2, "0"},
        {"{0:0.#}K", 1.96f, "2K"},
        {"{0:0.#}", 0.04, "0"},
        {"{0:0.##}", 2.675, "2.68"},
        {"{0:F2}", 3, "3.00"},
        {"{0:00}", 7, "07"},
        {"{0:X2}", 10, "0A"},
        {"{{{0,3}|{0,-3}}}", "آ", "{  آ|آ  }"},
    };
    for (const auto& [pattern, value, expected] : cases)
        EXPECT_EQ(Format(pattern, value), expected) << pattern;
    for (const char* bad : {"{1}", "{0", "}", "{x}", "{0,99999999}"})
        EXPECT_THROW(Format(bad, 1), FormatError) << bad;
}

TEST(Strings, HandleUnicodeAndBadInput) {
    // The letter takes one UTF-16 unit and the emoji a surrogate pair, which makes 3.
    EXPECT_EQ(Utf16Length("س😀"), 3);
    EXPECT_EQ(ToUtf8(ToUtf16("س😀")), "س😀");
    // A byte that is not valid UTF-8 becomes the replacement character, as does a lone surrogate
    // below.
    EXPECT_EQ(ToUtf32("a\xFF"), U"a\uFFFD");
    EXPECT_EQ(ToUtf8(std::u16string{0xD83D}), "\uFFFD");
    EXPECT_EQ(Trim("\u00A0 a b\n"), "a b");
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // 2147483648 is one more than the largest int, so it is refused rather than wrapped.
    for (const char* bad : {"", "1.5", "+-1", "2147483648", "0x10"})
        EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
    EXPECT_EQ(ParseDouble("inf"), std::nullopt);
    EXPECT_EQ(FromHex(ToHex("\x01\xFE")), "\x01\xFE");
    for (const char* bad : {"", ".", "..", "a/b", "a\\b"})
        EXPECT_FALSE(IsPlainFileName(bad)) << bad;
}

TEST(Files, RemoveOnlyTheKindsNamedAndMakeAMissingFolder) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "removeFilesOfKind";
    std::filesystem::remove_all(folder);
    RemoveFilesOfKind(folder.string(), {".script"});
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    // Only the last extension counts, and it has to match whole: ".scripts", a bare "script" and a
    // name ending in ".writing" all stay.
    for (const char* name : {"a.script", "b.iv", "c.scripts", "script", "d.script.writing"})
        WriteFile((folder / name).string(), "x");
    RemoveFilesOfKind(folder.string(), {".script", ".iv"});
    std::vector<std::string> left;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        left.push_back(file.path().filename().string());
    EXPECT_THAT(left, testing::UnorderedElementsAre("c.scripts", "script", "d.script.writing"));
}

TEST(Arithmetic, IsDefinedForEveryInput) {
    constexpr int most = std::numeric_limits<int>::max();
    // 2147483647 * 2 is 4294967294, which wraps to -2 in 32 bits. Truncate instead stops at the
    // largest int and turns NaN into 0.
    EXPECT_EQ(WrappingMultiply(most, 2), -2);
    EXPECT_EQ(Truncate(1e30), most);
    EXPECT_EQ(Truncate(std::nan("")), 0);
    // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

} // namespace
} // namespace marnavo
