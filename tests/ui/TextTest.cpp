/*
 * Checks texts on their whole way from catalog to drawn line: lookup and fallback, numbers and
 * times by locale, shaping and wrapping of right-to-left text, and the timing of typed texts and
 * alerts. GetString yields the filled sentence as it is read, while Drawn shows what a label makes
 * of it after shaping, so the two need different expectations. A cached catalog has to be saved
 * before Start, which loads it. The locale is one shared setting, and a text that was written
 * before it changes keeps its old digits until it is set again.
 */
#include "GuiFixture.h"
#include "MoFile.h"
#include "base/Files.h"
#include "base/ScopeGuard.h"
#include "base/Strings.h"
#include "core/Toolbox.h"
#include "engine/assets/AssetStore.h"
#include "engine/widgets/GraphicGroup.h"
#include "engine/widgets/UiRect.h"
#include "ui/alerts/LogManager.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationLocalCache.h"
#include "ui/renderers/ProgressbarChestItemRenderer.h"
#include "ui/shaping/PersianFixer.h"
#include "ui/skin/Skin.h"
#include "ui/text/AnimatedText.h"
#include "ui/text/PersianText.h"
#include "ui/text/TextExtensions.h"

namespace marnavo {
namespace {

class TextTest : public GuiFixture {
protected:
    static Localization& texts() { return *Localization::instance(); }
};

TEST_F(TextTest, TheCachedCatalogComesFirstAndItsPlaceholdersMustFit) {
    // Saved before Start, so that it is found when the texts are loaded. The tips leave out number
    // 3 on purpose for the index checks below.
    LocalizationLocalCache::SaveLocalization(
        MoFile({{"of", "# from #"}, {"tip__1", "a"}, {"tip__2", "b"}, {"tip__4", "d"}}), "abc");
    Start(Locales::en_US);

    // The two marks of the catalog text become {0} and {1} and are filled in order.
    EXPECT_EQ(texts().GetString("of", 3, 7), "3 from 7");
    EXPECT_EQ(texts().GetString("of"), "{0} from {1}");
    // One value for two places does not fit. The key comes back instead of a half-filled sentence,
    // whereas no values at all give the raw pattern.
    EXPECT_EQ(texts().GetString("of", 3), "of");
    // The cached catalog replaces the built-in one as a whole: a key that it lacks is shown as
    // itself and not looked up further.
    EXPECT_EQ(texts().GetString("yes"), "yes");
    // The run that starts at 1 ends at 2, because 3 is missing; the 4 behind the gap does not
    // count. Starting at the gap itself gives no index.
    EXPECT_EQ(texts().GetIndexedKeysEndIndex("tip__", 1), 2);
    EXPECT_EQ(texts().GetIndexedKeysEndIndex("tip__", 3), std::nullopt);
    EXPECT_EQ(LocalizationLocalCache::GetLatestLocalizationHash(), "abc");
}

TEST_F(TextTest, ABrokenCacheFallsBackToTheBuiltInCatalogAndAPathIsNoHash) {
    // Chosen first: a change of language forgets the cached catalog.
    Localization::SetLocale(Locales::tr_TR);
    LocalizationLocalCache::SaveLocalization("not a catalog", "abc");
    // A hash that is a path must be refused and leave the entry above in place. Had this catalog
    // been taken, "yes" would read "aye" below.
    LocalizationLocalCache::SaveLocalization(MoFile({{"yes", "aye"}}), "../abc");
    Start(Locales::tr_TR);
    EXPECT_EQ(texts().GetString("yes"), "Evet");
    EXPECT_TRUE(Logged("Cached localization is broken"));
    // The broken entry is forgotten together with its hash and its file. If the hash stayed, the
    // client would claim to have a catalog that it can't read.
    EXPECT_EQ(LocalizationLocalCache::GetLatestLocalizationHash(), "") << "the server would not send it again";
    EXPECT_FALSE(ReadFile(platform.dataFolder() + "/abc.localization"));
}

TEST_F(TextTest, ABrokenBuiltInCatalogIsLoggedAndKeysShowAsThemselves) {
    // Lies at the path of the built-in English catalog, so that the store opened next finds this
    // one in its place.
    WriteFile(platform.dataFolder() + "/locale/en_US/LC_MESSAGES/en_US.mo", "not a catalog");
    AssetStore::instance().Open(platform.dataFolder());
    // The store is shared by all tests in the process, so the real assets have to come back even
    // when an expectation ends this test early.
    const ScopeGuard restore([] { AssetStore::instance().Open(MARNAVO_ASSETS_DIR); });

    // A component of its own, so that the load is tried afresh and the texts of the shared
    // instance stay as they are.
    auto& fresh = stage().AddChild("Localization").Add<Localization>();
    fresh.FetchData(Connection::serverLess);
    EXPECT_FALSE(fresh.loaded());
    EXPECT_EQ(fresh.GetString("yes"), "yes");
    EXPECT_TRUE(Logged("Can't read localization file from streamingassets"));
}

TEST_F(TextTest, AChestsScoreIsWrittenInTheLocalesDigits) {
    auto& chest = stage().AddChild("chest").Add<ProgressbarChestItemRenderer>();
    // The renderer gets its text from outside, and it has to be there before SetData writes the
    // score.
    chest.scoreText = skin::Number(chest.node(), "score");
    chest.SetData(1500);
    EXPECT_EQ(chest.scoreText->text(), "1,500");
    Localization::SetLocale(Locales::fa_IR);
    // Set again after the change of locale, since the digits are chosen when the score is written.
    chest.SetData(1500);
    EXPECT_EQ(chest.scoreText->text(), "\u0661,\u0665\u0660\u0660");
    // The score is kept as a number and not read back from the drawn text, so the digits do not
    // matter to it.
    EXPECT_EQ(chest.GetScore(), 1500);
}

TEST_F(TextTest, OnlyPersianHasItsOwnDigits) {
    EXPECT_EQ(Localization::GetIntegralNumber(1205), "1,205");
    Localization::SetLocale(Locales::ar_SA);
    // A string is changed digit by digit, without grouping, and the colon stays. Arabic keeps the
    // Western digits here, and Persian changes them.
    EXPECT_EQ(Localization::GetNumbers("12:05"), "12:05");
    Localization::SetLocale(Locales::fa_IR);
    EXPECT_EQ(Localization::GetNumbers("12:05"), "\u0661\u0662:\u0660\u0665");
    // A number is grouped in threes before its digits are changed; the largest 32-bit int shows
    // that nothing overflows on the way.
    EXPECT_EQ(Localization::GetNumbers(2'147'483'647),
              "\u0662,\u0661\u0664\u0667,\u0664\u0668\u0663,\u0666\u0664\u0667");
}

// Costs, counts and a text's numbers are written as the HUD writes its counters.
TEST_F(TextTest, EveryFigureIsGroupedAsTheHudGroupsIt) {
    Start(Locales::en_US);
    EXPECT_EQ(Localization::GetNumbers(20000), "20,000");
    EXPECT_EQ(Localization::GetRatio(1200, 20000), "1,200 / 20,000");
    // A number given to a sentence is grouped on its way in, so it reads the same as the ready
    // string "20,000".
    EXPECT_EQ(texts().GetString("consume_gem_button", 20000), texts().GetString("consume_gem_button", "20,000"));
    // A fraction goes in with its point and is not cut to a whole number.
    EXPECT_EQ(texts().GetString("consume_gem_button", 2.5), texts().GetString("consume_gem_button", "2.5"));
}

// Arabic gives a count one of six forms, and Russian one of three.
TEST_F(TextTest, ATimeTakesTheFormThatItsLanguageGivesItsCount) {
    constexpr int day = 86400;
    constexpr int hour = 3600;
    // One span of time with its two spellings: the countdown names up to two units, the age the
    // largest one alone.
    struct Case {
        Locales locale;
        int seconds;
        const char* countdown;
        const char* age;
    };
    // Three days and ten hours are 295,200 seconds: the countdown reads "3d 10h" and the age "3d".
    // Eleven whole days leave out the hours, and five minutes count down as a clock, "05:00". In
    // Arabic one and two are words without a figure, while 3, 11 and 100 each take another form of
    // the day.
    const Case cases[] = {
        {Locales::ar_SA, 3 * day + 10 * hour, "3 أيام و 10 ساعات", "3 أيام"},
        {Locales::ar_SA, 2 * day + 1 * hour, "يومان و ساعة واحدة", "يومان"},
        {Locales::ar_SA, 11 * day, "11 يوما", "11 يوما"},
        {Locales::ar_SA, day + 2 * hour, "يوم واحد و ساعتان", "يوم واحد"},
        {Locales::ar_SA, 100 * day, "100 يوم", "100 يوم"},
        {Locales::ar_SA, 5 * 60, "05:00", "5 دقائق"},
        {Locales::en_US, 3 * day + 10 * hour, "3d 10h", "3d"},
        {Locales::ru_RU, 21 * day, "21 д", "21 д"},
    };
    for (const Case& tried : cases) {
        Start(tried.locale);
        EXPECT_EQ(Toolbox::ConvertToTimeFormat(tried.seconds), tried.countdown) << tried.seconds;
        EXPECT_EQ(Toolbox::ConvertToChatTimeFormat(tried.seconds), tried.age) << tried.seconds;
    }
}

// A count goes to a text that is drawn as it is, never shaped, so that what there is stays on the left.
TEST_F(TextTest, ACountPutsWhatThereIsFirstInEveryLocale) {
    EXPECT_EQ(Localization::GetRatio(8, 50), "8 / 50");
    Localization::SetLocale(Locales::ar_SA);
    EXPECT_EQ(Localization::GetRatio(0, 5), "0 / 5");
    Localization::SetLocale(Locales::fa_IR);
    // The digits change with the locale, but the amount at hand still comes first in the string.
    EXPECT_EQ(Localization::GetRatio(8, 50), "\u0668 / \u0665\u0660");
}

TEST(TextExtensions, BreaksAShapedLineFromItsRightEnd) {
    const auto wrap = [](std::string_view visual, float width) {
        // Every character is one unit wide, so a width of 5 means five characters, spaces
        // included.
        return TextExtensions::WrapRightToLeft(visual, width, [](char32_t) { return 1.0f; });
    };
    // The text is in drawn order, so its reading begins at the right: "bb aa" fills the first five
    // units and becomes the first line. The space at a break is dropped.
    EXPECT_EQ(wrap("ee dd cc bb aa", 5), "bb aa\ndd cc\nee");
    // Lines that were there before are kept, the empty one too, and the first of them is broken by
    // itself.
    EXPECT_EQ(wrap("cc bb aa\n\ndd", 7), "bb aa\ncc\n\ndd");
    // A word that is too long is cut from its right end, and the last line takes what remains.
    EXPECT_EQ(wrap("gfedcba", 3), "cba\nfed\ng");
    // A width below one letter still puts one letter on each line, so the wrapping always moves on
    // and ends.
    EXPECT_EQ(wrap("ba", 0.5f), "a\nb");
    // A left-to-right name inside a right-to-left line goes down whole, and is split only where it can't fit.
    EXPECT_EQ(wrap("\u0628\u0628 Harvest Moon \u0627\u0627", 13), "\u0627\u0627\nHarvest Moon\n\u0628\u0628");
    EXPECT_EQ(wrap("\u0628\u0628 Harvest Moon", 7), "Moon\nHarvest\n\u0628\u0628");
}

TEST_F(TextTest, ASentenceKeepsTheDirectionOfItsLanguageAroundAName) {
    const std::string name = "\u0633\u0627\u0631\u0627";
    const auto label = skin::Label(stage(), "notice");
    label->SetText(true, "member_added_to_tribe_message", AnyList{name});
    Play();
    // Only the name is turned and shaped; the English words keep their place after it.
    EXPECT_EQ(Drawn("notice"), PersianFixer::Fix(name) + " joined the tribe");

    Start(Locales::fa_IR);
    const auto persian = skin::Label(stage(), "notice");
    persian->SetText(true, "member_added_to_tribe_message", AnyList{"Sara"});
    Play();
    // The name opens the sentence, and the first word of a Persian line is drawn last in the
    // string.
    EXPECT_TRUE(Drawn("notice").ends_with("Sara")) << "a right-to-left sentence begins at its right end";
}

// Digits that the game writes take the language's; those of a name are the player's own.
TEST_F(TextTest, ANameKeepsItsDigitsInASentenceWhoseNumbersTakeTheLanguagesDigits) {
    const std::string persianName = "\u0645\u06CC\u0646\u0627"
                                    "12";
    // A name with its sentence's count and time as the locale should write them.
    struct Case {
        Locales locale;
        std::string name;
        // What the drawn line keeps of the name.
        std::string kept;
        std::string count;
        std::string time;
    };
    const Case cases[] = {
        {Locales::fa_IR, "Town1001", "Town1001", "\u0664", "\u0661\u0660:\u0662\u0664"},
        {Locales::fa_IR, persianName, "12", "\u0664", "\u0661\u0660:\u0662\u0664"},
        {Locales::en_US, "Town1001", "Town1001", "4", "10:24"},
        {Locales::en_US, persianName, "12", "4", "10:24"},
    };
    for (const Case& one : cases) {
        Start(one.locale);
        const std::string where = EnumName(one.locale) + " " + one.name;
        // Filled but not yet shaped, so here the name can be compared whole. The count ends the
        // sentence.
        const std::string filled = texts().GetString("sendGift_remained_message", one.name, 4);
        EXPECT_TRUE(Contains(filled, one.name)) << where << ": " << filled;
        EXPECT_TRUE(filled.ends_with(one.count)) << where << ": " << filled;

        // Drawn, shaped: the name's digits keep their order and their form.
        const auto label = skin::Label(stage(), "notice");
        label->SetText(true, "sendGift_remained_message", AnyList{one.name, 4});
        const auto age = skin::Label(stage(), "age");
        // 624 seconds are 10 minutes and 24 seconds, hence 10:24 in the cases.
        age->SetText(true, "message_time", Toolbox::ConvertToTimeFormat(624));
        Play();
        const std::string drawn = Drawn("notice");
        EXPECT_TRUE(Contains(drawn, one.kept)) << where << ": " << drawn;
        EXPECT_TRUE(Contains(drawn, one.count)) << where << ": " << drawn;
        // Neither name contains a 4, so a Western 4 in a Persian line could come only from the
        // count.
        EXPECT_FALSE(one.locale == Locales::fa_IR && Contains(drawn, "4")) << where << ": " << drawn;
        EXPECT_TRUE(Contains(Drawn("age"), one.time)) << where << ": " << Drawn("age");
    }
}

TEST_F(TextTest, APersianParagraphIsBrokenAgainWhenItsWidthChanges) {
    Start(Locales::fa_IR);
    const auto paragraph = skin::Paragraph(stage(), "text", "loading_story_1");
    // The width changes after the text was set, so the lines have to be made anew from the
    // unshaped sentence.
    paragraph.Width(500);
    Play();
    const std::vector<std::string> lines = Split(Drawn("text"), "\n");
    // Each line is in drawn order: the opening words stand at the right end of the first line, the
    // closing word at the left start of the last.
    EXPECT_TRUE(lines.front().ends_with(PersianFixer::Fix("آنجا که رود")));
    EXPECT_TRUE(lines.back().starts_with(PersianFixer::Fix("نرفت.")));
    // The breaks are already in the text. If the renderer broke a line again, it would count more
    // lines than the text has.
    EXPECT_EQ(paragraph->text().layout().lineCount, CountOf(lines)) << "the renderer must not break any of them";
}

// Only the text that it shaped is shaped again for a new width: one that was put in its place since stays.
TEST_F(TextTest, AShapedTextThatWasReplacedIsNotBroughtBackByANewWidth) {
    Start(Locales::fa_IR);
    Node& node = stage().AddChild("text");
    auto& text = node.Add<PersianText>();
    RectOf(node).SetSize({400, 100});
    text.SetText("هدیه‌ای برای تو", false);
    ASSERT_FALSE(text.text().empty());
    for (const std::string replacement : {"", "Saffron Road"}) {
        // The cast calls the plain setter of the base class, which puts the text in without
        // shaping it.
        static_cast<Text&>(text).SetText(replacement);
        // Wider by 50 in each round, so the size really changes and the node has a reason to shape
        // again. An empty replacement has to stay empty as well.
        RectOf(node).SetSize({RectOf(node).size().x + 50, 100});
        Play();
        EXPECT_EQ(text.text(), replacement);
    }
    text.SetText("هدیه‌ای برای تو", false);
    const std::string shaped = text.text();
    RectOf(node).SetSize({60, 100});
    Play();
    // From 500 units down to 60: the same sentence now needs breaks that it did not have before.
    EXPECT_NE(text.text(), shaped) << "its own text is broken again for the narrower width";
}

TEST_F(TextTest, ANewTypedTextReplacesTheOneBeingTyped) {
    const auto paragraph = skin::TypedParagraph(stage(), "text");
    paragraph->SetText(false, "abc");
    Play(0.02s);
    // A single letter after 0.02 seconds shows that the typing has begun and is far from its end.
    EXPECT_EQ(Drawn("text"), "a");
    paragraph->SetText(false, "a longer sentence");
    Play(0.15s);
    // The second text is still being typed here. It has to start from its own beginning and not
    // end when the first one would have.
    EXPECT_TRUE(paragraph.node().Get<AnimatedText>()->GetAnimationActivity());
    Play(0.5s);
    EXPECT_EQ(Drawn("text"), "a longer sentence");
}

TEST_F(TextTest, AnAlertThatComesDuringAFadeOutGetsItsFullTime) {
    LogManager& alerts = *LogManager::instance();
    alerts.Alert("yes", LogManager::Type::info, {0, 0, 0, 0}, LogManager::AlertPosition::top);
    // Far enough to be past the alert's slide and into its fade-out, which the next alert then
    // interrupts.
    Play(2.3s);
    EXPECT_EQ(alerts.node().localPosition().y, static_cast<float>(LogManager::AlertPosition::top) + alerts.moveOffset);
    EXPECT_EQ(alerts.textLocalization->text().color(), Color());

    alerts.Alert("need_unlock_building", LogManager::Type::warning, {}, LogManager::AlertPosition::middle, {"Mill"});
    // The older fade-out would have ended long ago; had it not been stopped, it would have hidden
    // the new alert by now.
    Play(2s);
    EXPECT_EQ(Drawn("alert"), "Mill has to be built first");
    EXPECT_TRUE(alerts.textLocalization->text().enabled());
    EXPECT_EQ(alerts.logCanvasGroup->alpha(), 1);
    // Now the second alert's own time is over, counted from its own start.
    Play(0.6s);
    EXPECT_EQ(alerts.logCanvasGroup->alpha(), 0);
}

// The alert's plate hugs its lines, which are not broken again once the plate is fitted, and a tap goes through it.
TEST_F(TextTest, AnAlertStandsOnAPlateAsLargeAsItsLinesThatLetsTapsThrough) {
    // Counts over both locales, so each round compares with the number it began with.
    int taps = 0;
    for (const Locales locale : {Locales::en_US, Locales::fa_IR}) {
        Start(locale);
        // A wide button under the middle of the stage, where the alert will stand, to catch the
        // tap that goes through.
        skin::TextButton(stage(), "under", "yes").Size(1700, 400)->Clicked.Add(this, [&taps] { ++taps; });
        LogManager& alerts = *LogManager::instance();
        alerts.Alert("sendGift_remained_message", LogManager::Type::info, {}, LogManager::AlertPosition::middle,
                     {"Town1001", 4});
        Play(1s);
        const Text& line = alerts.textLocalization->text();
        EXPECT_EQ(line.layout().lineCount, 1) << EnumName(locale) << ": " << Drawn("alert");
        const Vec2 plate = RectOf(*alerts.plate).size();
        // The plate is as wide as the unbroken line plus the padding on both sides, with one unit
        // left for rounding.
        EXPECT_NEAR(plate.x, line.Measure(0).preferred + 2 * alerts.platePadding.x, 1) << EnumName(locale);
        EXPECT_LT(plate.x, 1600) << "a short line makes a narrow plate";

        const int before = taps;
        Tap(Vec2{960, 540});
        EXPECT_EQ(taps, before + 1) << "an alert blocks nothing";

        alerts.Alert("loading_story_1", LogManager::Type::info, {}, LogManager::AlertPosition::middle);
        Play(1s);
        // The same text object serves the next alert, so `line` now describes the long story,
        // which has to wrap.
        EXPECT_GT(line.layout().lineCount, 1) << EnumName(locale);
        // Along the other axis the plate follows the height of all the lines, again with the
        // padding twice.
        EXPECT_NEAR(RectOf(*alerts.plate).size().y, line.Measure(1).preferred + 2 * alerts.platePadding.y, 1);
    }
}

} // namespace

} // namespace marnavo
