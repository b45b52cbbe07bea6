/*
 * Exercises the tile grid and what is built on it: loading, index arithmetic, the choice of a spot
 * for a new building, the list of roads and route finding. Tests draw a small map as text with
 * Lay, which fills the tiles with elements and then hands them to the grid. Build and Move change
 * that grid afterwards, and SpotFor and Route turn answers into short strings that an expectation
 * can spell out. Tests that call Build install the footprints first.
 */
#include "base/Random.h"
#include "engine/scene/World.h"
#include "map/SceneManager.h"
#include "map/tiles/ProperPositionFactory.h"
#include "map/walkers/PathFinder.h"
#include "net/thrift/CityRecords.h"
#include "rules/ScriptCompiler.h"
#include "rules/ScriptEngine.h"

namespace marnavo {
namespace {

using enum MapElementType;

class GridTest : public testing::Test {
protected:
    // The first line is z = 0. '=' is a road, '*' a flower bed, 'H' a house and '#' a locked tile.
    void Lay(const std::vector<std::string>& rows) {
        // The length of the first row sets the width for the whole grid, so the other rows must be
        // as long.
        TilesData data(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), 0.25f);
        for (TileData& tile : data.tiles) {
            const char mark = rows[tile.z][tile.x];
            if (mark == '#') {
                // A locked tile carries no element; it is the tile's own type that bars it.
                tile.type = TileData::Type::locked;
            } else if (mark != '.') {
                tile.mapElement = world.root().AddChild("element").Add<MapElement>();
                // A mark that is neither a road nor a flower bed falls through to a house, so a
                // mistyped letter becomes a house without complaint.
                tile.mapElement->type = mark == '=' ? dirtBlock : mark == '*' ? cubeFlower : house;
            }
        }
        // The elements are in the tiles before the grid takes them over, so the roads of the
        // drawing have to be found at construction and not through Place.
        grid = world.root().AddChild("grid").Add<TileManager2>(std::move(data));
    }

    std::string SpotFor(MapElementType type, IntVector2 size, IntVector2 camera) {
        // Aims at the middle of the camera's tile and shifts from grid to world coordinates. With
        // tiles of 0.25, the camera tile (4, 3) gives (1.125, 0, 0.875) before the offset is taken
        // away.
        const Vec3 point = Vec3{camera.x + 0.5f, 0, camera.z + 0.5f} * 0.25f - grid->mapOffset();
        const auto corner = ProperPositionFactory(*grid).GetProperPosition(size, type, point);
        return corner ? corner->ToString() : "none";
    }

    // The footprints that placing an element reads from the rules.
    void InstallSizes() {
        world.root().AddChild("rules").Add<ScriptEngine>().SetScript(
            ScriptCompiler::Compile("instance dirtBlock { set tileX = 1; set tileY = 1; }"
                                    "instance house { set tileX = 2; set tileY = 2; }"
                                    "instance townHall { set tileX = 2; set tileY = 2; }"));
    }

    MapElement& Build(MapElementType type, int x, int z) {
        auto& element = world.root().AddChild("built").Add<MapElement>();
        // The type and the corner tile travel in the record, as they would for a building from the
        // server; Place then derives the world position from them.
        element.Init(std::make_shared<BuildingData>(0, static_cast<int>(type), 0, x, z));
        element.node().SetPosition(grid->Place(element));
        return element;
    }

    // As the player moves one: picked up, carried until that is its centre tile, and put down.
    void Move(MapElement& element, int x, int z) {
        // The old tiles are released while the element still stands on them; after that its
        // position alone decides which tiles it takes.
        grid->ClearTiles(element);
        element.node().SetPosition(grid->GetCenterPosition(grid->GetTile(x, z)->globalPosition, element.size()));
        grid->PlaceByTransformPosition(element);
    }

    // One letter for each step: E and W along x, N and S along z.
    std::string Route(IntVector2 from, IntVector2 to) {
        std::string steps;
        for (const TileData* tile :
             PathFinder(*grid).FindPath(*grid->GetTile(from.x, from.z), *grid->GetTile(to.x, to.z))) {
            // Each letter compares a tile with the one before it, beginning with the start, which
            // the path itself leaves out. S is what remains when no other direction fits, so a
            // path that repeated a tile would show a stray S.
            steps += tile->x > from.x ? 'E' : tile->x < from.x ? 'W' : tile->z > from.z ? 'N' : 'S';
            from = tile->coordinates();
        }
        return steps;
    }

    World world;
    Ref<TileManager2> grid;
};

TEST(TilesDataTest, ReadsEitherSeparatorAndRefusesABrokenGrid) {
    const auto document = [](const std::string& tiles) {
        return R"(<TilesData width="2" height="2" tileSize="0.5" x="0" z="0"><tiles>)" + tiles + "</tiles></TilesData>";
    };
    // Mixes a semicolon, a line break and a leading space between tiles. The third entry, 0,2,
    // gives the level its second number. The fourth is tile (1, 1), which a tile size of 0.5 puts
    // at (0.5, 0, 0.5).
    const TilesData grid = TilesData::Load(document("0,0;1,0\n 0,2;2,12"));
    EXPECT_EQ(grid.tiles[2].level, TileData::Level::afterMountain);
    EXPECT_EQ(grid.tiles[3].GetCompactString(), "2,12");
    EXPECT_EQ(grid.tiles[3].globalPosition, (Vec3{0.5f, 0, 0.5f}));
    // In turn: no tiles, three tiles where four are due, a fourth tile without its second number,
    // and one whose first is not a number.
    for (const char* tiles : {"", "0,0;0,0;0,0", "0,0;0,0;0,0;0", "0,0;0,0;0,0;a,0"})
        EXPECT_THROW(TilesData::Load(document(tiles)), std::runtime_error) << tiles;
}

TEST_F(GridTest, NothingWrapsRoundAnEdge) {
    Lay({"....", "....", "....", "...."});
    // The index is z * 4 + x, so unchecked arithmetic would turn (4, 0) into 4, the start of the
    // next row, and (-1, 1) into 3, the end of the row before.
    EXPECT_EQ(grid->GetTileIndex(4, 0), -1);
    EXPECT_EQ(grid->GetTileIndex(-1, 1), -1);
    // The grid is centred on the origin and one unit wide, so x = -0.5 is column 0 and z = 0 is
    // row 2, giving 8. At x = 0.5 the column would be 4, just past the edge.
    EXPECT_EQ(grid->GetTileIndex(Vec3{-0.5f, 0, 0}), 8);
    EXPECT_EQ(grid->GetTileIndex(Vec3{0.5f, 0, 0}), -1);
    // Only the column x = 3 of this footprint lies on the grid: 1 * 4 + 3 and 2 * 4 + 3. The
    // column beyond the edge is dropped, not wrapped.
    EXPECT_EQ(grid->GetTilesIndexes(3, 1, {2, 2}), (std::vector{7, 11}));
    EXPECT_FALSE(grid->AreTilesAvailable(grid->GetTiles(*grid->GetTile(0, 2), {2, 2}), false));
}

TEST_F(GridTest, ANewBuildingAppearsNearTheCameraAndBesideItsOwnKind) {
    Lay({"#.......", //
         "#.===...", //
         "#.......", //
         "#.....*.", //
         "#......."});
    // A tree takes the free tile under the camera, while a flower goes to the near side of the bed
    // at (6, 3).
    EXPECT_EQ(SpotFor(pineTree, {1, 1}, {4, 3}), "( 4 , 3 )");
    EXPECT_EQ(SpotFor(cubeFlower, {1, 1}, {2, 3}), "( 5 , 3 )");
    // The tile (4, 2) also touches the road and is closer to the camera, but would not continue
    // the line.
    EXPECT_EQ(SpotFor(dirtBlock, {1, 1}, {4, 3}), "( 5 , 1 )") << "a road grows into a line";
    // The corner moves back from the camera so that three columns fit: 5, 6 and 7 of eight.
    EXPECT_EQ(SpotFor(mill, {3, 3}, {7, 0}), "( 5 , 0 )");
    EXPECT_EQ(SpotFor(pineTree, {1, 1}, {-30, 2}), "( 1 , 2 )") << "the camera is off the grid";
    // A 4 by 4 footprint on five rows always covers row 1, and clear of the locked column it
    // always covers column 4, so the road at (4, 1) blocks them all.
    EXPECT_EQ(SpotFor(mill, {4, 4}, {4, 3}), "none");
}

TEST_F(GridTest, CustomersKeepTheirDistanceAndTheLastRoadIsNeverDrawn) {
    Lay({"H=", "H=", "H=", ".="});
    grid->GetTile(1, 0)->mapElement->placedOnElement = grid->GetTile(0, 0)->mapElement;
    EXPECT_EQ(grid->GetNearRoadTileOf(house, {3, 3}), grid->GetTile(1, 2));
    EXPECT_EQ(grid->GetNearRoadTileOf(house, {5, 5}), nullptr);
    EXPECT_EQ(grid->GetNearRoadTileOf(none, {5, 5}), grid->GetTile(1, 3));

    // The seed makes the draws repeatable. Each road lies in a row of its own, so z tells them
    // apart, and 50 draws are ample to meet all three that may come up.
    Random::Seed(1);
    std::set<int> drawn;
    for (int draw = 0; draw < 50; ++draw)
        drawn.insert(grid->GetRandomRoadTile()->z);
    EXPECT_EQ(drawn, (std::set{0, 1, 2}));
}

TEST_F(GridTest, TheListOfRoadsAgreesWithTheGridAsRoadsChange) {
    InstallSizes();
    Lay({"===...", //
         "=.....", //
         "......", //
         "..==..", //
         "......"});
    // Each road, and whether the town hall stands behind it, where walkers never go.
    using Roads = std::vector<std::pair<IntVector2, bool>>;
    // Works out the expected list from the tiles alone. Behind means one tile back on both axes,
    // so roads in the first row or column ask for a coordinate of -1, which must find nothing.
    const auto scanned = [&] {
        Roads roads;
        for (const TileData& tile : grid->tiles())
            if (MapElement::IsRoadBlock(&tile)) {
                const auto behind = grid->GetMapElementByPosition({tile.x - 1, tile.z - 1});
                roads.emplace_back(tile.coordinates(), behind && behind->type == townHall);
            }
        return roads;
    };
    const auto listed = [&] {
        Roads roads;
        for (const TileManager2::Road& road : grid->roads())
            roads.emplace_back(road.tile->coordinates(), road.behindType == townHall && road.behind);
        return roads;
    };

    MapElement& built = Build(dirtBlock, 3, 1);
    MapElement& second = Build(dirtBlock, 1, 2);
    Ref<MapElement> hall;
    // And how many roads the town hall then stands behind.
    const std::tuple<const char*, std::function<void()>, int> changes[] = {
        {"laid and built", [] {}, 0},
        {"moved", [&] { Move(built, 5, 4); }, 0},
        {"moved back", [&] { Move(built, 3, 1); }, 0},
        {"removed", [&] { grid->ClearTiles(second); }, 0},
        {"destroyed", [&] { grid->GetTile(1, 0)->mapElement->node().DestroyImmediately(); }, 0},
        {"built where one was destroyed", [&] { Build(dirtBlock, 1, 0); }, 0},
        {"a town hall built behind a road", [&] { hall = Build(townHall, 0, 2); }, 1},
        {"the town hall moved away", [&] { Move(*hall, 5, 1); }, 0},
        {"a road built ahead of the town hall", [&] { Build(dirtBlock, 5, 2); }, 1},
        {"the town hall destroyed", [&] { hall->node().DestroyImmediately(); }, 0},
        {"built over by a house", [&] { Build(house, 2, 3); }, 0},
    };
    for (const auto& [change, make, behindHall] : changes) {
        make();
        EXPECT_EQ(listed(), scanned()) << change;
        EXPECT_EQ(std::ranges::count(listed(), true, &Roads::value_type::second), behindHall) << change;
    }
    // Row by row, as the tiles lie. The house at (2, 3) is two tiles wide and has taken both roads
    // of that row.
    EXPECT_EQ(
        listed(),
        (Roads{{{0, 0}, false}, {{1, 0}, false}, {{2, 0}, false}, {{0, 1}, false}, {{3, 1}, false}, {{5, 2}, false}}));
}

TEST_F(GridTest, RoutesFollowTheRoadsTowardTheGoal) {
    Lay({"=======", //
         "=.....=", //
         "=.===.=", //
         "=.=.=.=", //
         "===.===", //
         ".......", //
         "=......"});
    EXPECT_EQ(Route({0, 0}, {1, 0}), "E");
    EXPECT_EQ(Route({1, 1}, {3, 0}), "SEE") << "the start need not be a road";
    EXPECT_EQ(Route({0, 0}, {3, 1}), "") << "the goal must be";
    EXPECT_EQ(Route({0, 0}, {0, 6}), "");
    EXPECT_EQ(Route({0, 3}, {6, 0}), "SSSEEEEEE");
    // South to (2, 3) is 4 tiles from the goal and west to (1, 4) is 6, so the search goes south
    // and needs 15 steps where the way round by the west takes 9.
    EXPECT_EQ(Route({2, 4}, {3, 0}), "SSEENNEESSSSWWW") << "the nearer first step wins over the shorter way";
}

TEST_F(GridTest, ARouteOpensAndClosesAsARoadJoinsAndLeavesTwoNetworks) {
    InstallSizes();
    Lay({"==.==", //
         "....."});
    EXPECT_EQ(Route({0, 0}, {4, 0}), "");
    MapElement& link = Build(dirtBlock, 2, 0);
    EXPECT_EQ(Route({0, 0}, {4, 0}), "EEEE");
    EXPECT_EQ(Route({2, 1}, {4, 0}), "SEE") << "from beside a road";
    // At (2, 1) the link touches the two roads only at their corners, which does not join them.
    Move(link, 2, 1);
    EXPECT_EQ(Route({0, 0}, {4, 0}), "");
    Move(link, 2, 0);
    EXPECT_EQ(Route({4, 0}, {0, 0}), "WWWW");
    link.node().DestroyImmediately();
    EXPECT_EQ(Route({0, 0}, {4, 0}), "");
    Build(dirtBlock, 2, 0);
    EXPECT_EQ(Route({0, 0}, {4, 0}), "EEEE");
}

TEST_F(GridTest, ARouteMayBeThousandsOfTilesLong) {
    Lay({std::string(20000, '=')});
    // One step fewer than there are tiles, as the start is not part of the path.
    EXPECT_EQ(Route({0, 0}, {19999, 0}).size(), 19999u);
}

TEST(MapElementKindsTest, FamiliesAndRoads) {
    const std::pair<MapElementType, BuildingFamily> cases[] = {{wizard, BuildingFamily::supports},
                                                               {carpetWorks, BuildingFamily::factories},
                                                               {harbor, BuildingFamily::other},
                                                               {bush, BuildingFamily::obstacles},
                                                               {shirdal, BuildingFamily::other},
                                                               {cubeFlower, BuildingFamily::decoratives},
                                                               {pigStatue, BuildingFamily::decoratives},
                                                               {stonyBlock, BuildingFamily::blocks},
                                                               {smallPalace, BuildingFamily::residencies},
                                                               {MapElementType{450}, BuildingFamily::other}};
    for (const auto& [type, family] : cases)
        EXPECT_EQ(SceneManager::GetBuildingFamily(type), family) << EnumName(type);
    // Both ends of the range are left out, as is 502, which leaves eight codes that count as
    // roads.
    for (int code = 500; code <= 510; ++code)
        EXPECT_EQ(MapElement::IsRoadBlock(MapElementType{code}), code != 500 && code != 502 && code != 510) << code;
}

} // namespace
} // namespace marnavo
