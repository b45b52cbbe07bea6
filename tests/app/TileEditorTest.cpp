/*
 * Drives the tile editor through posted mouse and key events and checks what it saves, then runs
 * the build's Python script on saved grids. The editor tests go through Open, which builds the
 * editor anew, and read its panel, its map's views and the file at TileMap::SavePath(). The build
 * tests open no editor: they write a grid to a folder of their own, run grid.py as a separate
 * process and check its status, output file and error text. Both groups measure against the grid
 * from GameGrid.
 */
#include "tools/tiles/TileEditor.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldSprite.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/layout/Layout.h"
#include "map/tiles/TileManager2.h"
#include "support/BareGameTest.h"
#include "tools/tiles/TileEditorPanel.h"
#include "ui/localization/Localization.h"
#include "ui/text/TextLocalization.h"

#include <unistd.h>

namespace marnavo {
namespace {

using Type = TileData::Type;

std::string GameGrid() {
    return *ResourceManager::GetTextAsset("tiles-data");
}

// The editor as a developer uses it, by mouse and keys in its window.
class TileEditorTest : public BareGameTest {
protected:
    // The tests compare the panel's wording in English, so the locale is set before a panel is
    // built.
    TileEditorTest() { Localization::SetLocale(Locales::en_US); }

    // Destroys the editor of an earlier call first, so that front() can only be the new one.
    // References taken from the earlier editor are dead after this.
    TileEditor& Open() {
        if (const Ref<Node> open = engine.world().activeScene().Find("tiles"))
            open->DestroyImmediately();
        engine.world().activeScene().AddChild("tiles", BuildTileEditor);
        Play(frameLength);
        return *engine.world().FindAll<TileEditor>().front();
    }

    // A free tile of normal ground that lies well inside the window and off the panel.
    static int FreeTileInView(TileEditor& editor) {
        // The index counts views, but callers use it for tilesData->tiles as well: both lists have
        // to be in the same order.
        for (int index = 0; const Ref<TileView>& view : editor.map->views) {
            const Vec2 seen = editor.camera->WorldToScreen(view->node().position()).xy();
            const bool inside = seen.x > 100 && seen.y > 100 && seen.x < 900 && seen.y < 900;
            if (inside && !editor.panel->Covers(seen) && view->data->GetCompactString() == "0,0")
                return index;
            ++index;
        }
        throw std::runtime_error("no free tile in view");
    }

    void Click(Vec2 point) {
        for (const bool down : {true, false}) {
            Input::instance().Post(MouseButtonChanged{point, down});
            Play(2 * frameLength);
        }
    }

    // Inside the fixture this method hides the alias Type, yet Type::locked still compiles in the
    // tests, because a lookup before :: passes over functions.
    void Type(const std::string& text) {
        Input::instance().Post(TextTyped{text});
        Play(2 * frameLength);
    }

    void Press(Key key) {
        for (const bool down : {true, false}) {
            Input::instance().Post(KeyChanged{key, down});
            Play(frameLength);
        }
    }

    // Selects the tile by a click where the camera shows it, locks it with "l" and saves with
    // enter. The tile must be in view and off the panel, as FreeTileInView picks it, or the click
    // selects something else or nothing.
    void Lock(TileEditor& editor, int index) {
        Click(editor.camera->WorldToScreen(editor.map->views.at(index)->node().position()).xy());
        Type("l");
        Press(Key::enter);
    }
};

TEST_F(TileEditorTest, ATileLockedAndSavedIsLockedWhenTheEditorOpensAgain) {
    TileEditor& editor = Open();
    const int index = FreeTileInView(editor);
    const TileData& tile = editor.map->tilesData->tiles[index];
    Lock(editor, index);

    EXPECT_EQ(editor.panel->tileText->resolvedText(), Format("Column {0}, row {1}", tile.x, tile.z));
    EXPECT_EQ(editor.panel->kindText->resolvedText(), "locked, normal ground");
    EXPECT_TRUE(editor.panel->saveText->node().activeInTree());
    EXPECT_EQ(editor.panel->saveText->resolvedText(), "The grid is saved.");
    // The edit goes on on the same view, and the next change is not saved yet.
    EXPECT_EQ(editor.map->views.at(index)->renderer().color, editor.map->lockedMaterial);
    // "a" only has to make the grid unsaved again; "l" then locks the tile once more, so the saved
    // grid still differs from the game's in this one tile.
    Type("a");
    EXPECT_FALSE(editor.panel->saveText->node().activeInTree());
    Type("l");
    Press(Key::enter);

    // Built from the game's grid and not from the editor's data, so that a stray change to any
    // other tile shows too.
    TilesData expected = TilesData::Load(GameGrid());
    expected.tiles[index].type = Type::locked;
    TileEditor& reopened = Open();
    // Has to stop the test on a difference, since the loop indexes the reopened tiles by the
    // expected count.
    ASSERT_EQ(reopened.map->tilesData->tiles.size(), expected.tiles.size());
    for (std::size_t each = 0; each < expected.tiles.size(); ++each)
        EXPECT_EQ(reopened.map->tilesData->tiles[each].GetCompactString(), expected.tiles[each].GetCompactString())
            << "tile " << each;
    EXPECT_EQ(reopened.map->views.at(index)->renderer().color, reopened.map->lockedMaterial);
}

TEST_F(TileEditorTest, AClickOnThePanelPicksNoTile) {
    TileEditor& editor = Open();
    // The panel's rectangle must be laid out before its centre is taken, or the click could miss
    // it.
    Layout::RebuildDirty();
    Click(RectOf(editor.panel->node()).worldRect().center());
    Type("l");
    EXPECT_FALSE(editor.panel->tileText->node().activeInTree());
    Press(Key::enter);
    // Enter saves even with no tile picked, and the text must equal the game's grid exactly, which
    // shows that "l" changed nothing.
    EXPECT_EQ(ReadFile(TileMap::SavePath()), GameGrid());
}

TEST_F(TileEditorTest, AGridSavedForAnotherLandIsRefused) {
    TilesData other(4, 4, 0.25f);
    other.Save(TileMap::SavePath());
    try {
        Open();
        FAIL() << "the editor opened a grid of 4 x 4 tiles";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(TileMap::SavePath() + " was saved for a land of 4 x 4 tiles"));
    }
    // A tag that breaks off, so the file fails as XML before any size can be compared.
    WriteFile(TileMap::SavePath(), "<TilesData width=\"2\"");
    EXPECT_THROW(Open(), std::runtime_error);
}

// What the content build does with a grid that the editor saved: grid.py, as the build runs it.
class SavedGridBuildTest : public testing::Test {
protected:
    // The process id keeps test processes that run at once out of each other's folder. It is
    // declared first because the two paths below are built from it.
    const std::string folder = Format("{0}marnavo-grid-{1}", testing::TempDir(), getpid());
    const std::string saved = folder + "/saved.xml";
    const std::string built = folder + "/tiles-data.xml";

    SavedGridBuildTest() { std::filesystem::create_directories(folder); }
    ~SavedGridBuildTest() override { std::filesystem::remove_all(folder); }

    // The exit status, and what it printed on its error output.
    std::pair<int, std::string> Build(const std::string& options) const {
        const std::string errors = folder + "/errors";
        // The options go in unquoted so that they can hold several arguments; a caller quotes its
        // own paths. On POSIX, std::system returns a wait status, where exit code 1 reads as 256,
        // so compare it only with 0. -B keeps Python from writing bytecode into the source tree.
        const int status = std::system(Format("'{0}' -B '{1}/content/terrain/grid.py' {2} "
                                              "'{1}/content/city/terrain.txt' '{3}' 2>'{4}'",
                                              MARNAVO_PYTHON, MARNAVO_SOURCE_DIR, options, built, errors)
                                           .c_str());
        return {status, ReadFile(errors).value_or("")};
    }
};

TEST_F(SavedGridBuildTest, TheBuildTakesTheSavedGridInPlaceOfTheLandsOwn) {
    ASSERT_EQ(Build("").first, 0);
    EXPECT_EQ(ReadFile(built), GameGrid()) << "the land's own grid is what the game ships";

    TilesData edited = TilesData::Load(GameGrid());
    const auto free = std::ranges::find(edited.tiles, "0,0", &TileData::GetCompactString);
    ASSERT_NE(free, edited.tiles.end());
    free->type = Type::locked;
    edited.Save(saved);
    ASSERT_EQ(Build("--saved '" + saved + "'").first, 0);

    EXPECT_EQ(ReadFile(built), ReadFile(saved));

    // The manager takes its grid from this asset as it is constructed. The shipped text goes back
    // straight after, ahead of the assertions, so that a failing one can't leave the edited grid
    // to later tests.
    ResourceManager::ReplaceTextAsset("tiles-data", ReadFile(built).value());
    TileManager2 game;
    ResourceManager::ReplaceTextAsset("tiles-data", ReadFile(MARNAVO_ASSETS_DIR "/texts/tiles-data.xml").value());
    const TileData* tile = game.GetTile(free->x, free->z);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->type, Type::locked);
    EXPECT_FALSE(game.IsTileAvailable(tile, false));
}

TEST_F(SavedGridBuildTest, ASavedGridThatIsNoneOfTheLandStopsTheBuild) {
    const TilesData land = TilesData::Load(GameGrid());
    // The text between the tags: 7 is the length of "<tiles>", so with the tags at 10 and 30 it
    // takes 13 characters from 17. Each ";" becomes a space, to leave one kind of separator.
    const std::string tiles = Replace(
        GameGrid().substr(GameGrid().find("<tiles>") + 7, GameGrid().find("</tiles>") - GameGrid().find("<tiles>") - 7),
        ";", " ");
    // Has the land's true size, so that the cases using it fail on their tiles and not on their
    // shape.
    const std::string shape =
        Format(R"(<TilesData width="{0}" height="{1}" tileSize="0.25" x="0" z="0">)", land.width, land.height);
    // substr(4) below drops the first tile with its separator, which holds while that tile has
    // three characters: "0,0 0,1" becomes "0,1".
    const struct {
        const char* why;
        std::string document;
        const char* said;
    } cases[] = {
        {"another land", R"(<TilesData width="4" height="4" tileSize="0.25"><tiles>0,0</tiles></TilesData>)",
         "saved for a land of 4 x 4 tiles"},
        {"a tile short", shape + "<tiles>" + tiles.substr(4) + "</tiles></TilesData>", "tiles, not"},
        {"no tile", shape + "<tiles>x,1 " + tiles.substr(4) + "</tiles></TilesData>", "\"x,1\" is no tile"},
        {"no XML", "<TilesData width=", "can't be read"},
        {"no grid", "<Scenery/>", "no saved tile grid"},
    };
    for (const auto& each : cases) {
        WriteFile(saved, each.document);
        const auto [status, errors] = Build("--saved '" + saved + "'");
        EXPECT_NE(status, 0) << each.why;
        EXPECT_THAT(errors, testing::HasSubstr(each.said)) << each.why;
        EXPECT_THAT(errors, testing::HasSubstr("Delete it")) << each.why;
    }
    // The folder is new for each test, so a file here could only come from a build that was
    // refused.
    EXPECT_FALSE(std::filesystem::exists(built));
}

} // namespace
} // namespace marnavo
