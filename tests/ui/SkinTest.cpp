/*
 * Builds the skin's widgets on the test stage and checks their geometry in several languages:
 * mirroring, fading list edges, dialogs that grow and tab titles that share one size. The builders
 * nest rows and columns and fill them with data, and Play then lets the layout settle before
 * rectangles or drawn texts are read. Start is called anew for each locale, so the widgets are
 * built again under that language's direction. Shot keeps a picture, while the expectations
 * compare positions and sizes in the stage's units, whose horizontal middle is 960.
 */
#include "ui/skin/Skin.h"
#include "GuiFixture.h"
#include "core/resources/ResourceManager.h"
#include "engine/widgets/InputField.h"
#include "ui/buttons/ToggleButton.h"
#include "ui/localization/Localization.h"
#include "ui/panels/CustomSlider.h"
#include "ui/popups/PopupManager.h"
#include "ui/renderers/BaseTabButtonItemRenderer.h"

namespace marnavo {
namespace {

using namespace skin;

// A list cell that shows one good. Its two references are set by BuildGood and have to be there
// before SetData, which uses them unchecked.
class GoodRenderer : public BaseItemRenderer {
public:
    Ref<Image> icon;
    Ref<TextLocalization> name;

    void SetData(const Any& data) override {
        // One string serves as both the sprite's name and the key of the translated text.
        icon->SetSprite(ResourceManager::GetSprite(data.ToString()));
        name->SetText(true, data.ToString());
    }
};

void BuildGood(Node& cell) {
    auto& renderer = cell.Add<GoodRenderer>();
    MakeColumn(cell, {.gap = 4, .padding = {16, 16}, .surface = Surface::card});
    renderer.icon = Icon(cell, "icon", {}, 130);
    renderer.name = Label(cell, "name");
    // A fixed price, the same in all the cells. It has four digits so that the grouping shows.
    IconAmount(cell, "price", "money").count->SetText(Localization::GetIntegralNumber(1250));
}

// One of every widget.
void BuildSampler(Node& root) {
    const Dialog dialog = Frame(root, "sampler", {.title = "storage", .width = 1700});
    Node& tabbed = Column(dialog.body, "tabbed", {.gap = 0});
    // The strip makes a cell for each entry of its data with this builder, so the builder has to
    // add the renderer that takes the entry.
    const auto tabs = Tabs(tabbed, "tabs", [](Node& cell) { TabFace(cell.Add<BaseTabButtonItemRenderer>()); });
    tabs->SetData(AnyList{"farm", "bakery", "tradeCenter"});
    tabs->SetSelectedIndex(0);
    // Eight cells of 240 need 1920 units even without gaps, more than the dialog's 1700, so the
    // list has something to scroll.
    HorizontalList(tabbed, "goods", {.cellSize = {240, 290}, .cell = BuildGood})
        ->SetData(AnyList{"wheat", "flour", "bread", "milk", "pomegranatePickle", "egg", "cake", "wool"});

    Node& fields = Row(dialog.body, "fields");
    const Slot slot = ItemSlot(fields, "slot");
    slot.icon->SetSprite(ResourceManager::GetSprite("carpet"));
    slot.count->SetText(Localization::GetNumbers("3/10"));
    Node& form = Column(fields, "form").Grow();
    const auto bar = LabelledBar(form, "bar");
    bar->format = CustomSlider::labelFormat::Ratio;
    bar->SetMaxValue(150);
    // The fraction is dropped and not rounded: the label reads 70 although 70.6 is nearer to 71.
    bar->SetValue(70.6f);
    InputBox(form, "input", "tip__2");
    Switch(fields, "switch")->SetIsOn(true);

    Node& buttons = Row(dialog.body, "buttons");
    TextButton(buttons, "first", "retry_button", Tone::turquoise);
    // Switched off, so that the sampler shows this state beside the live buttons.
    TextButton(buttons, "second", "cancel", Tone::lapis)->SetInteractable(false);
    LabelOf(&*PriceButton(buttons, "price", "gem"))->SetText(false, "25");
    Badge(TextButton(buttons, "third", "ok", Tone::gold), "badge").At(Anchor::topEnd, {14, 14})->SetText("3");
    RoundButton(buttons, "info", "skin-glyph-info");
}

using SkinTest = GuiFixture;

TEST_F(SkinTest, RowsAndCornersMirrorInRightToLeftLocales) {
    for (const Locales locale : {Locales::en_US, Locales::fa_IR}) {
        Start(locale);
        stage().AddChild("root", BuildSampler);
        Play(0.2s);
        Shot("sampler");

        // The centre of a widget across the stage, which does not depend on its width or on the
        // parent it sits in.
        const auto x = [this](const std::string& path) { return RectOf(Find(path)).worldRect().center().x; };
        const bool leftToRight = locale == Locales::en_US;
        // Each comparison holds in English and has to fail in Persian, so its result is compared
        // with the direction instead of being written out twice.
        EXPECT_EQ(x("first") < x("second"), leftToRight);
        EXPECT_EQ(x("tabs/item_0") < x("tabs/item_1"), leftToRight);
        // The first good starts at the reading edge: left of the middle in English, right of it in
        // Persian. The close button lies on the opposite side.
        EXPECT_EQ(x("goods/item_0") < 960, leftToRight);
        EXPECT_EQ(x("close") > 960, leftToRight);
        EXPECT_EQ(Drawn("bar/label"), leftToRight ? "70 / 150" : "٧٠ / ١٥٠");
        // A warning logged while the sampler is built or drawn fails the test too, even where the
        // geometry is right.
        EXPECT_THAT(log.messages(Ulvlogger::LogLevel::Warn), testing::IsEmpty());
    }
}

// A fade that lay beyond its well would stand out of the panel as a pale strip, on one side only.
TEST_F(SkinTest, AListsEdgesFadeInsideItsWell) {
    for (const Locales locale : {Locales::en_US, Locales::fa_IR}) {
        Start(locale);
        Node& column = Column(stage(), "lists", {.gap = 40});
        // Both lists get more goods than they can show at once, one for each direction of
        // scrolling.
        const AnyList goods{"wheat", "flour", "bread", "milk", "pomegranatePickle", "egg", "cake", "wool"};
        HorizontalList(column, "sideways", {.cellSize = {240, 290}, .cell = BuildGood})->SetData(goods);
        VerticalList(column, "downward", {.cellSize = {240, 290}, .cell = BuildGood, .lines = 4})
            .Height(500)
            ->SetData(goods);
        Play(0.2s);
        Shot("lists");
        for (const std::string list : {"sideways", "downward"}) {
            const Rect well = RectOf(Find(list)).worldRect();
            for (const std::string fade : {"fadeLow", "fadeHigh"}) {
                const Rect drawn = RectOf(Find(list + "/" + fade)).worldRect();
                // A fade without any area would pass the four bounds below while drawing nothing.
                EXPECT_GT(drawn.width * drawn.height, 0) << list << "/" << fade;
                // All four sides are compared in world units, since the well and its fades have
                // different parents.
                EXPECT_GE(drawn.min().x, well.min().x) << list << "/" << fade << " in " << EnumName(locale);
                EXPECT_GE(drawn.min().y, well.min().y) << list << "/" << fade << " in " << EnumName(locale);
                EXPECT_LE(drawn.max().x, well.max().x) << list << "/" << fade << " in " << EnumName(locale);
                EXPECT_LE(drawn.max().y, well.max().y) << list << "/" << fade << " in " << EnumName(locale);
            }
        }
    }
}

TEST_F(SkinTest, ADialogGrowsWithItsMessageInEveryLanguage) {
    for (const Locales locale : {Locales::en_US, Locales::fa_IR, Locales::ar_SA, Locales::tr_TR, Locales::ru_RU}) {
        Start(locale);
        // Shows the message in the same kind of popup and returns the height of its content once
        // the opening is over. The second call reuses the open popup, so it also shows that a
        // dialog is measured again for a new text.
        const auto heightWith = [this](const char* message) {
            PopupManager::instance()->Add(PopupType::simpleConfirm,
                                          AnyMap{{"title", "popup_update_title"}, {"message", message}});
            Play(0.3s);
            // Growing is not enough: the text must also fit the room that it got.
            EXPECT_TRUE(Find("message").Get<Text>()->layout().fits);
            return RectOf(Find("content")).size().y;
        };
        const float oneLine = heightWith("ok");
        // The margin of 50 units asks for real growth by further lines, not for a rounding
        // difference.
        EXPECT_GT(heightWith("loading_story_1"), oneLine + 50);
        Shot("confirm");
    }
}

// The Russian titles of the rankings' tabs: most of them shrink, one of them far more than the others.
TEST_F(SkinTest, TheTitlesOfATabStripShareTheSizeAtWhichAllOfThemFit) {
    Start(Locales::ru_RU);
    const auto tabs = Tabs(stage(), "tabs", [](Node& cell) { TabFace(cell.Add<BaseTabButtonItemRenderer>()); }, 200);
    const AnyList titles{"rankings_weeklyLikes", "rankings_xp", "rankings_tribe", "rankings_fendaroFree",
                         "rankings_fendaroPaid"};
    tabs->SetData(titles);
    Play(0.2s);
    Shot("tabs");
    std::vector<float> sizes;
    for (std::size_t tab = 0; tab < titles.size(); ++tab) {
        // The title is found by the index of its cell, which follows the order of the data.
        const Text& title = *Find(Format("tabs/item_{0}/title", tab)).Get<Text>();
        EXPECT_TRUE(title.layout().fits) << title.text();
        sizes.push_back(title.layout().size);
    }
    // Guards the check below: if no title had to shrink, they would all have the style's size and
    // agree without any sharing.
    EXPECT_LT(sizes.front(), Find("tabs/item_0/title").Get<Text>()->style().size) << "a title that must shrink";
    EXPECT_THAT(sizes, testing::Each(sizes.front()));
}

} // namespace

} // namespace marnavo
