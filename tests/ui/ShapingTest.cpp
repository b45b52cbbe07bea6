/*
 * Checks the pure functions that turn text from the order in which it is typed into the order in
 * which it is drawn, with the letters in their joined forms. PersianFixer handles whole texts,
 * TableShaper is a second shaper with other results, and TextExtensions treats right-to-left
 * stretches inside a left-to-right sentence. The expected strings are glyphs from left to right,
 * so a Persian word stands in them with its last letter first.
 */
#include "ui/shaping/PersianFixer.h"
#include "ui/shaping/TableShaper.h"
#include "ui/text/TextExtensions.h"

#include <gtest/gtest.h>

namespace marnavo {
namespace {

// A text as typed, the glyphs expected from left to right, and what the pair shows, for the
// failure message.
struct Case {
    const char* what;
    std::string logical;
    std::string visual;
};

TEST(PersianFixer, JoinsLettersAndOrdersThemForDrawing) {
    // In the first row seen, lam, alef and meem give three glyphs: meem, which joins nothing after
    // alef, then lam and alef as one ligature, then seen in its initial form.
    const Case cases[] = {
        {"final lam-alef", "\u0633\u0644\u0627\u0645", "\u0645\uFEFC\uFEB3"},
        {"lam-alef at a word's start", "\u0644\u0627\u0644\u0647", "\uFEEA\uFEDF\uFEFB"},
        {"lam with alef madda", "\u0644\u0622", "\uFEF5"},
        {"Persian letters in the middle", "\u0628\u067E\u0686\u06AF\u06CC", "\uFBFD\uFB95\uFB7D\uFB59\uFE91"},
        {"alef maksura takes the Farsi yeh", "\u0628\u0649", "\uFBFD\uFE91"},
        {"a non-joiner parts letters and is dropped", "\u0645\u06CC\u200C\u0628\u0631", "\uFEAE\uFE91\uFBFD\uFEE3"},
        {"marks are dropped", "\u0628\u0651\u064E\u0628", "\uFE90\uFE91"},
        {"digits keep their order", "\u0628 120 \u0631", "\u0631 \u0661\u0662\u0660 \u0628"},
        {"a time stays whole", "12:05", "\u0661\u0662:\u0660\u0665"},
        {"brackets still enclose their word", "(\u0628\u0631)", "(\uFEAE\uFE91)"},
        {"square brackets too", "\u0631 [\u0628]", "[\u0628] \u0631"},
        {"Latin words stay", "one two three", "one two three"},
        {"Latin runs swap around punctuation", "Hello, world!", "world! Hello,"},
        {"a surrogate pair survives", "\u0628 \U0001F600", "\U0001F600 \u0628"},
        {"lines keep their order", "\u0628\u0631\n\n\u0631\u0628", "\uFEAE\uFE91\n\n\u0628\u0631"},
        {"nothing", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PersianFixer::Fix(c.logical), c.visual) << c.what;
}

TEST(PersianFixer, TheJoiningTestsDifferBesideLatinLettersAndSymbols) {
    // Beh is followed by reh here and takes U+FE92, its medial form, as if the Latin letter before
    // it were joined. At the start of a text it would be the initial U+FE91.
    EXPECT_EQ(PersianFixer::Fix("b\u0628\u0631"), "\uFEAE\uFE92b") << "a Latin letter joins";
    EXPECT_EQ(PersianFixer::Fix("+\u0628"), "\u0628+") << "a symbol gives no final form";
    EXPECT_EQ(PersianFixer::Fix("+\u0628\u0631"), "\uFEAE\uFE92+") << "but a medial one";
    EXPECT_EQ(PersianFixer::Fix("\u0628b"), "b\u0628") << "no initial form before a Latin letter";
}

TEST(PersianFixer, KeepsMarksAndDigitsOnRequest) {
    // The first flag keeps the marks, and shadda and fatha come out as the one sign U+FC60. A
    // false as the last argument, as in the next call, leaves them two.
    EXPECT_EQ(PersianFixer::Fix("\u0628\u0651\u064E", true, false), "\uFC60\u0628");
    EXPECT_EQ(PersianFixer::Fix("\u0628\u0651\u064E", true, false, false), "\u064E\u0651\u0628");
    // The second flag decides over the digits: the 1 stays with false and becomes U+0661 with
    // true.
    EXPECT_EQ(PersianFixer::Fix("a1", false, false), "a1");
    EXPECT_EQ(PersianFixer::Fix("a1", false, true), "a\u0661");
}

TEST(PersianFixer, ShapesOnlyThePersianStretchesOfALeftToRightText) {
    // The space that followed the Persian word is drawn before it, so two spaces meet there.
    EXPECT_EQ(PersianFixer::Fix("say \u0628\u0631 now", false), "say  \uFEAE\uFE91now ");
}

TEST(TextExtensions, EmbedsRightToLeftStretchesInALeftToRightSentence) {
    const struct {
        const char* logical;
        const char* visual;
    } cases[] = {
        {"plain words", "plain words"},
        {"\u0628\u0631 joined the tribe", "\uFEAE\uFE91 joined the tribe"},
        {"Gift from \u0628\u0631 \u0628: thanks", "Gift from \u0628 \uFEAE\uFE91: thanks"},
        {"\u0628 12 \u0631 won", "\u0631 12 \u0628 won"},
        {"a \u0628\u0631\nb \u0631", "a \uFEAE\uFE91\nb \u0631"},
    };
    // Neighbouring Persian words turn round together as one stretch, and digits between two of
    // them go along in their own order, while a colon after the stretch stays where it is.
    for (const auto& c : cases)
        EXPECT_EQ(TextExtensions::EmbedRightToLeft(c.logical), c.visual) << c.logical;
}

TEST(TableShaper, ShapesFromNeighboursAndKeepsLatinRuns) {
    // Unlike PersianFixer, this shaper keeps lam and alef as two glyphs and leaves the 1 of the
    // Latin run unchanged.
    EXPECT_EQ(TableShaper::PersianFixer("\u0633\u0644\u0627\u0645 ab1"), "ab1 \uFEE1\uFE8E\uFEE0\uFEB3");
    EXPECT_EQ(TableShaper::PersianFixer("\u06A9\u06CC"), "\uFEF0\uFEDB");
}

TEST(IsTextPersian, CountsOnlyUnshapedLetters) {
    // Shaped letters have code points of their own, so a text that has been through a shaper no
    // longer counts.
    EXPECT_TRUE(IsTextPersian("a \u0628"));
    EXPECT_FALSE(IsTextPersian("a: \uFE91"));
}

} // namespace
} // namespace marnavo
