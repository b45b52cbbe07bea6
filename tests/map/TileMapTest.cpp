/*
 * Puts the tile editor through loading, editing, saving and generating, and checks the result from
 * the side that reads the tiles. A test calls Load or Generate first, since both the views and the
 * tile data come from there, then edits by mode letter and saves. The saved XML then takes the
 * place of the text asset, so TileManager2 reads what the editor wrote. Views and tiles share one
 * index, which is how a tile found in the data leads to its view.
 */
#include "map/tiles/TileMap.h"
#include "base/Files.h"
#include "engine/render/Collider.h"
#include "engine/render/WorldSprite.h"
#include "map/tiles/TileManager2.h"
#include "support/BareGameTest.h"

namespace marnavo {
namespace {

using Type = TileData::Type;
using Level = TileData::Level;

class TileMapTest : public BareGameTest {
protected:
    TileMapTest() : map(Create<TileMap>()) {}

    // The first tile of the sample grid that is of that type and level, and not already chosen.
    int FindTile(Type type, Level level) {
        // The index counts the tiles that do not match as well, so it also fits map.views.
        // Remembering it in chosen keeps edits with the same starting state, such as 'B' and 'M',
        // from landing on one tile.
        for (int index = 0; const TileData& tile : map.tilesData->tiles) {
            if (tile.type == type && tile.level == level && !chosen.contains(index)) {
                chosen.insert(index);
                return index;
            }
            ++index;
        }
        throw std::runtime_error("the sample grid has no such tile");
    }

    // Busy and locked win over the level: a locked bridge is expected in lockedMaterial, not
    // bridgeMaterial. The level decides the color only for the other types.
    const Color& MaterialOf(Type type, Level level) const {
        if (type == Type::busy)
            return map.busyMaterial;
        if (type == Type::locked)
            return map.lockedMaterial;
        return level == Level::afterMountain ? map.montainMaterial
               : level == Level::bridge      ? map.bridgeMaterial
                                             : map.normalMaterial;
    }

    static std::string Asset() { return *ResourceManager::GetTextAsset("tiles-data"); }

    TileMap& map;
    std::set<int> chosen;
};

TEST_F(TileMapTest, EditedTilesAreWhatTheGameReadsBack) {
    map.Load();
    // A copy, because the state before the edits is needed again after Save, both as the expected
    // value of unedited tiles and to count the changes.
    const std::vector<TileData> before = map.tilesData->tiles;
    ASSERT_EQ(map.views.size(), before.size());

    struct Edit {
        char mode;
        Type fromType;
        Level fromLevel;
        Type type;
        Level level;
    };
    using enum Type;
    using enum Level;
    // 'L' and 'l' both lock and leave the level alone, here on a bridge and on a mountain tile.
    // 'P' changes type and level together, while 'X' and '7' change nothing.
    const Edit edits[] = {
        {'A', locked, normal, available, normal},
        {'B', available, normal, busy, normal},
        {'L', available, bridge, locked, bridge},
        {'M', available, normal, available, afterMountain},
        {'N', available, afterMountain, available, normal},
        {'P', locked, normal, available, bridge},
        {'l', available, afterMountain, locked, afterMountain},
        {'X', available, bridge, available, bridge},
        {'7', locked, normal, locked, normal},
    };
    std::map<int, const Edit*> edited;
    for (const Edit& edit : edits) {
        const int index = FindTile(edit.fromType, edit.fromLevel);
        TileView& view = *map.views[index];
        map.ChangeTileType(view, edit.mode);
        EXPECT_EQ(view.data->type, edit.type) << edit.mode;
        EXPECT_EQ(view.data->level, edit.level) << edit.mode;
        EXPECT_EQ(view.renderer().color, MaterialOf(edit.type, edit.level)) << edit.mode;
        edited[index] = &edit;
    }

    map.Save();
    // The list is empty as soon as Save returns; the view objects are looked for in the world only
    // after a frame has run.
    EXPECT_TRUE(map.views.empty());
    Play(frameLength);
    EXPECT_TRUE(engine.world().FindAll<TileView>().empty());

    const auto saved = ReadFile(platform.dataFolder() + "/Resources/Texts/tiles-data.xml");
    ASSERT_TRUE(saved);
    // The asset has to be replaced before TileManager2 is created, or the comparison would read
    // the old grid.
    ResourceManager::ReplaceTextAsset("tiles-data", *saved);
    TileManager2 game;
    ASSERT_EQ(game.tiles().size(), before.size());
    int changed = 0;
    for (std::size_t index = 0; index < before.size(); ++index) {
        const TileData& tile = game.tiles()[index];
        const auto edit = edited.find(static_cast<int>(index));
        const Type type = edit == edited.end() ? before[index].type : edit->second->type;
        const Level level = edit == edited.end() ? before[index].level : edit->second->level;
        EXPECT_EQ(tile.type, type) << "tile " << index;
        EXPECT_EQ(tile.level, level) << "tile " << index;
        changed += tile.type != before[index].type || tile.level != before[index].level;
    }
    // Nine edits less 'X' and '7', which leave their tiles as they were.
    EXPECT_EQ(changed, 7);
}

TEST_F(TileMapTest, AnUneditedSaveGivesTheAssetBack) {
    map.Load();
    map.Save();
    // ReadFile gives an optional, so a missing file fails here just as a differing byte does.
    EXPECT_EQ(ReadFile(TileMap::SavePath()), Asset());
}

TEST_F(TileMapTest, SavingWithoutAGridLogsAndWritesNothing) {
    map.Save();
    EXPECT_THAT(log.messages(Ulvlogger::LogLevel::Error), testing::ElementsAre("tilesData not found."));
    EXPECT_FALSE(std::filesystem::exists(platform.dataFolder() + "/Resources"));
}

TEST_F(TileMapTest, GeneratedGridLiesAroundTheMapAndTakesThePointer) {
    map.node().SetPosition({2, 0, -1});
    map.width = 4;
    map.height = 3;
    map.tileSize = 0.5f;
    map.Generate();
    // The second call has to replace the first grid: 12 views are expected below, not 24.
    map.Generate();
    Play(frameLength);

    ASSERT_EQ(map.views.size(), 12u);
    EXPECT_EQ(engine.world().FindAll<TileView>().size(), 12u);
    EXPECT_EQ(map.tilesData->x, 2);
    EXPECT_EQ(map.tilesData->z, -1);
    for (const Ref<TileView>& view : map.views) {
        EXPECT_EQ(view->data->GetCompactString(), "0,0");
        EXPECT_EQ(view->renderer().color, map.normalMaterial);
    }
    // The grid spans x 1 ... 3 and z -1.75 ... -0.25.
    const Node& first = map.views[0]->transform();
    // Four tiles of 0.5 around x 2 begin at 1, and three around z -1 begin at -1.75; half a tile
    // further in lies the center, at 1.25 and -1.5.
    EXPECT_NEAR(first.position().x, 1.25f, 1e-5f);
    EXPECT_NEAR(first.position().z, -1.5f, 1e-5f);
    EXPECT_NEAR(first.localScale().x, 0.5f, 1e-5f);
    EXPECT_NEAR(first.localScale().z, 1, 1e-5f);
    // Turned to lie on the ground: its own y axis runs along the world's z.
    EXPECT_NEAR(std::abs((first.localRotation() * Vec3{0, 1, 0}).z), 1, 1e-5f);
    // The point lies in the last column, x 2.5 to 3, and the last row, z -0.75 to -0.25, hence the
    // last of the 12 views. The next point is past the edge at x 3.
    EXPECT_EQ(map.ViewAt({2.9f, 0, -0.3f}), map.views[11].get());
    EXPECT_EQ(map.ViewAt({3.1f, 0, -0.3f}), nullptr);

    const Ref<Collider> box = map.node().Get<Collider>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->size, (Vec3{2, 0.01f, 1.5f}));
}

} // namespace
} // namespace marnavo
