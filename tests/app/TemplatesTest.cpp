#include "base/Strings.h"
#include "engine/scene/Template.h"
#include "engine/text/Font.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiRect.h"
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

std::string Describe(const Rect& rect) {
    return Format("({0}, {1}) to ({2}, {3})", rect.x, rect.y, rect.max().x, rect.max().y);
}

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float slack = 2;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.max().x <= outer.max().x + slack &&
           inner.max().y <= outer.max().y + slack;
}

// A screen's dialog stands inside the window with its ribbon, and what its body holds stays off the tiled band of
// its frame.
void CheckDialogs(Node& view, Node& canvas) {
    constexpr float band = 44;
    const Rect window = RectOf(canvas).rect();
    const std::function<void(Node&)> visit = [&](Node& node) {
        const Ref<Node> body = node.Find("body");
        const Ref<Node> ribbon = node.Find("ribbon");
        if (body && ribbon) {
            EXPECT_TRUE(Inside(RectOf(node).RectIn(canvas), window))
                << node.path() << " leaves the window: " << Describe(RectOf(node).RectIn(canvas));
            if (ribbon->activeInTree())
                EXPECT_TRUE(Inside(RectOf(*ribbon).RectIn(canvas), window))
                    << ribbon->path() << " leaves the window: " << Describe(RectOf(*ribbon).RectIn(canvas));
            const Rect outer = RectOf(node).RectIn(canvas);
            const Rect inner{outer.x + band, outer.y + band, outer.width - 2 * band, outer.height - 2 * band};
            for (const Ref<Node>& part : body->children())
                if (part->activeInTree())
                    EXPECT_TRUE(Inside(RectOf(*part).RectIn(canvas), inner))
                        << part->path() << " leaves its dialog: " << Describe(RectOf(*part).RectIn(canvas)) << " in "
                        << Describe(inner);
        }
        for (const Ref<Node>& child : node.children())
            visit(*child);
    };
    visit(view);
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
        // A screen as it first opens, before its lists have cells; a popup shows only some of its rows at once.
        Layout::RebuildDirty();
        if (each->kind() == "screens")
            CheckDialogs(view, GUIUtils::_canvas());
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
