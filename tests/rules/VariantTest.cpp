/*
 * Pins down how a script value turns into a number, text or truth, when it counts as numeric, and
 * which operations throw ScriptError. The tests share no state; the first walks a table whose rows
 * give one value and the four views expected of it.
 */
#include "rules/Variant.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace marnavo {
namespace {

// The int view drops the fraction, so -2.5 gives -2, and clamps what does not fit, so 1e20 gives
// INT_MAX. Text is judged true by its word and not by its number: " TRUE " is true, "1" is false.
TEST(Variant, AnswersEveryView) {
    const struct {
        Variant value;
        int asInt;
        const char* asString;
        bool asBool;
        bool numeric;
    } cases[] = {
        {-3, -3, "-3", true, true},
        {0, 0, "0", false, true},
        {true, 1, "true", true, false},
        {-2.5, -2, "-2.5", true, true},
        {0.1 + 0.2, 0, "0.3", true, true},
        {0.1f, 0, "0.100000001490116", true, true},
        {1e20, INT_MAX, "1E+20", true, true},
        {0.00001, 0, "1E-05", true, true},
        {std::int64_t{-30'000'000'000}, INT_MIN, "-30000000000", true, true},
        {INFINITY, INT_MIN, "Infinity", true, true},
        {NAN, 0, "NaN", true, true},
        {"1", 1, "1", false, true},
        {" -1,234.5e1 ", -12345, " -1,234.5e1 ", false, true},
        {"+3.", 3, "+3.", false, true},
        {" TRUE ", 0, " TRUE ", true, false},
        {VariantMap{{"a", 1}}, 0, "", false, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.asString);
        EXPECT_EQ(expected.value.AsInt(), expected.asInt);
        EXPECT_EQ(expected.value.AsString(), expected.asString);
        EXPECT_EQ(expected.value.AsBool(), expected.asBool);
        EXPECT_EQ(expected.value.IsNumeric(), expected.numeric);
    }
}

TEST(Variant, OnlyDecimalTextIsNumeric) {
    for (const char* text : {"", "-", ".", "0x10", "inf", "nan", "--1", "1e", "1.2,3", ",1", "1 2", "1e999", "۱۲"})
        EXPECT_FALSE(Variant(text).IsNumeric()) << text;
}

// Equality goes by the written form: 5.0 is written "5" and matches, while "2.50" is not "2.5".
// Ordering goes by number, so "10" comes after 9.
TEST(Variant, EqualsByTextAndOrdersByNumber) {
    EXPECT_TRUE(Variant("5").Equals(5.0));
    EXPECT_FALSE(Variant("2.50").Equals(2.5));
    EXPECT_EQ(Variant("10").CompareTo(9), 1);
    EXPECT_EQ(Variant(NAN).CompareTo(9), 0);
    EXPECT_THROW(Variant(true).CompareTo(1), ScriptError);
    EXPECT_THROW(Variant(true) + 1, ScriptError);
}

TEST(Variant, NoValueIsAnErrorWhereverOneIsNeeded) {
    EXPECT_THROW(Variant().AsInt(), ScriptError);
    EXPECT_THROW(Variant().AsString(), ScriptError);
    EXPECT_THROW(Variant(1) * Variant(), ScriptError);
    EXPECT_THROW(Variant(1).AsMap(), ScriptError);
}

} // namespace
} // namespace marnavo
