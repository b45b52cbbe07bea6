#include "base/Strings.h"
#include "engine/render/Display.h"
#include "engine/scene/Template.h"
#include "engine/text/Font.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiRect.h"
#include "support/PlaytestFixture.h"
#include "ui/GUIUtils.h"
#include "ui/lists/ItemPlaceHolder.h"
#include "ui/lists/ListUI.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/localization/Localization.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

// One cell for each list, so that the cells' builders fall under the test too. A list whose rows its view has already
// made, such as a strip of tabs, gets it in its first row: one row more would be one that it never has.
void AddSampleCells(const Node& view) {
    for (const Ref<ListUI>& list : view.GetAllInChildren<ListUI>(true)) {
        Node& holder = list->count() > 0 ? list->placeHolders().front()->node() : list->node();
        holder.AddChild("cell", [&](Node& cell) {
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

// The dialogs of a view, known by their body and ribbon.
std::vector<Node*> DialogsOf(Node& view) {
    std::vector<Node*> dialogs;
    const std::function<void(Node&)> visit = [&](Node& node) {
        if (node.Find("body") && node.Find("ribbon"))
            dialogs.push_back(&node);
        for (const Ref<Node>& child : node.children())
            visit(*child);
    };
    visit(view);
    return dialogs;
}

// A screen's dialog stands inside the window with its ribbon, and what its body holds stays off the tiled band of
// its frame.
void CheckDialogs(Node& view, Node& canvas) {
    constexpr float band = 44;
    const Rect window = RectOf(canvas).rect();
    for (Node* dialog : DialogsOf(view)) {
        Node& node = *dialog;
        const Ref<Node> body = node.Find("body");
        const Ref<Node> ribbon = node.Find("ribbon");
        {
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
    }
}

// Whether a dialog holds a list that scrolls up and down, which shows more rows where it has more room.
bool ScrollsRows(const Node& dialog) {
    return std::ranges::any_of(dialog.GetAllInChildren<ScrollView>(true),
                               [](const Ref<ScrollView>& scroll) { return scroll->vertical && !scroll->horizontal; });
}

struct Window {
    const char* locale;
    int width = 1280;
    int height = 720;
};

class TemplatesTest : public PlaytestFixture, public testing::WithParamInterface<Window> {};

TEST_P(TemplatesTest, EveryTemplateOfTheInterfaceHasItsSpritesTextsAndGlyphs) {
    options().locale = GetParam().locale;
    options().width = GetParam().width;
    options().height = GetParam().height;
    Start();
    ASSERT_EQ(EnumName(Localization::locale()), GetParam().locale);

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
        if (each->kind() == "screens")
            CheckDialogs(view, GUIUtils::_canvas());
        CheckTexts(view);
        Shot(GetParam().width == 1280 ? each->name()
                                      : Format("{0}-{1}x{2}", each->name(), GetParam().width, GetParam().height));
        view.DestroyImmediately();
        EXPECT_THAT(log().messages(Ulvlogger::LogLevel::Warn), testing::IsEmpty());
    }
}

// 4:3 gives the canvas a third more height than 16:9, and 1920 x 1080 draws the same canvas as 1280 x 720.
INSTANTIATE_TEST_SUITE_P(, TemplatesTest,
                         testing::Values(Window{"fa_IR"}, Window{"en_US"}, Window{"ar_SA"}, Window{"tr_TR"},
                                         Window{"ru_RU"}, Window{"fa_IR", 1024, 768}, Window{"en_US", 1024, 768}),
                         [](const auto& info) {
                             const Window& window = info.param;
                             return window.width == 1280
                                        ? std::string(window.locale)
                                        : Format("{0}_{1}x{2}", window.locale, window.width, window.height);
                         });

// A screen of lists that fills most of a 16:9 window fills as much of a taller one, also when the window is resized
// under it, and gets its height back when the window is resized back.
class WindowShapesTest : public PlaytestFixture {};

TEST_F(WindowShapesTest, ScreensTakeTheHeightOfATallerWindow) {
    Start();
    const Vec2 started = Display::size();
    Node& canvas = GUIUtils::_canvas();
    const auto resize = [&canvas](Vec2 pixels) {
        Display::SetSize(pixels);
        Canvas::LayOutAll();
        return RectOf(canvas).size().y;
    };
    for (const Template* each : Template::All()) {
        if (each->kind() != "screens")
            continue;
        SCOPED_TRACE(each->name());
        Node& view = each->Instantiate(canvas);
        view.SetActive(true);
        const float wideHeight = resize({1280, 720});
        std::vector<std::pair<Node*, float>> tall;
        for (Node* dialog : DialogsOf(view)) {
            if (const float height = RectOf(*dialog).size().y; ScrollsRows(*dialog) && height >= 0.75f * wideHeight)
                tall.emplace_back(dialog, height);
        }

        const float squareHeight = resize({1024, 768});
        ASSERT_GT(squareHeight, wideHeight * 1.3f);
        CheckDialogs(view, canvas);
        for (const auto& [dialog, height] : tall)
            EXPECT_GE(RectOf(*dialog).size().y / squareHeight, height / wideHeight - 0.01f)
                << dialog->path() << " stays " << RectOf(*dialog).size().y << " high in a window " << squareHeight
                << " high";

        resize({1280, 720});
        for (const auto& [dialog, height] : tall)
            EXPECT_FLOAT_EQ(RectOf(*dialog).size().y, height) << dialog->path();
        view.DestroyImmediately();
    }
    resize(started);
}

} // namespace

} // namespace marnavo
