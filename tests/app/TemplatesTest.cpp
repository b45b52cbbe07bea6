#include "base/Strings.h"
#include "engine/scene/Template.h"
#include "engine/text/Font.h"
#include "engine/widgets/Text.h"
#include "support/PlaytestFixture.h"
#include "ui/GUIUtils.h"
#include "ui/lists/ListUI.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/localization/Localization.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

// One cell for each list, so that the cells' builders fall under the test too.
void AddSampleCells(const Node& view) {
    for (const Ref<ListUI>& list : view.GetAllInChildren<ListUI>(true)) {
        list->node().AddChild("cell", [&](Node& cell) {
            RectOf(cell).Stretch();
            list->itemRenderer(cell);
        });
    }
    for (const Ref<RecyclerVerticalScroll>& list : view.GetAllInChildren<RecyclerVerticalScroll>(true))
        list->content->node().AddChild("cell", list->rendererView);
}

void CheckTexts(const Node& view) {
    for (const Ref<TextLocalization>& label : view.GetAllInChildren<TextLocalization>(true)) {
        const std::string& key = label->localizationKey();
        if (label->localize() && !key.empty())
            EXPECT_TRUE(Localization::instance()->HasValueForKey(key))
                << label->node().path() << " lacks the text " << key;
    }
    for (const Ref<Text>& text : view.GetAllInChildren<Text>()) {
        EXPECT_TRUE(text->layout().fits) << text->node().path() << " leaves its box: " << text->text();
        for (const char32_t code : ToUtf32(text->text()))
            EXPECT_TRUE(TextLocalization::GetFontForCurrentLocale().Covers(code)) << text->node().path();
    }
}

class TemplatesTest : public PlaytestFixture, public testing::WithParamInterface<const char*> {};

TEST_P(TemplatesTest, EveryTemplateOfTheInterfaceHasItsSpritesTextsAndGlyphs) {
    options().locale = GetParam();
    Start();
    ASSERT_EQ(EnumName(Localization::locale()), GetParam());

    for (const Template* each : Template::All()) {
        if (each->kind() == "buildings") // They need a place on the map, and tests/map has them.
            continue;
        SCOPED_TRACE(each->name());
        log().Clear();
        Node& view = each->Instantiate(GUIUtils::_canvas());
        view.SetActive(true);
        AddSampleCells(view);
        Layout::RebuildDirty();
        CheckTexts(view);
        Shot(each->name());
        view.DestroyImmediately();
        EXPECT_THAT(log().messages(Ulvlogger::LogLevel::Warn), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(, TemplatesTest, testing::Values("fa_IR", "en_US", "ar_SA", "tr_TR", "ru_RU"),
                         [](const auto& info) { return info.param; });

} // namespace

} // namespace marnavo
