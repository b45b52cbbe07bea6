/*
 * Checks that the sample game can be played through and that the packer carries its content
 * faithfully into rules, cities and bundles. The fixture packs the real content for each test and
 * evaluates a new city against those rules, so balance mistakes in the tables show up as failures.
 * Tests that need bad or additional content change a temporary copy and leave the source folder
 * alone.
 */
#include "base/Files.h"
#include "base/Format.h"
#include "base/ScopeGuard.h"
#include "base/Strings.h"
#include "net/thrift/LoadRecords.h"
#include "tools/packer/CityPlan.h"
#include "tools/packer/Packer.h"
#include "tools/packer/RulesPacker.h"
#include "tools/packer/Source.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <tuple>

namespace marnavo::packer {
namespace {

namespace fs = std::filesystem;

class SampleGameTest : public testing::Test {
protected:
    // The value is worked out for the city as it stands, so it can change with the level that a
    // test has written to city.data().
    int Number(const std::string& instance, const char* attribute) {
        return city.Attribute(instance, attribute).AsInt();
    }

    // The most people that the houses allowed at the city's level hold before any upgrade.
    int PossiblePopulation() {
        // Each kind of house adds its limit times the people one house holds: a limit of 3 and a
        // ratio of 4 would add 12.
        int people = 0;
        for (const std::string& house : rules.GetAllInstancesOfModel("home"))
            people += Number(house, "constructionLimit") * Number(house, "populationRatio");
        return people;
    }

    // Must be declared before the city, which is constructed from it.
    ScriptEvaluator rules{PackRules(MARNAVO_SOURCE_DIR "/content")};
    sandbox::City city{NewCityRecord(), rules};
};

TEST_F(SampleGameTest, EveryGoodCanBeMadeAtItsLevelAndIsWorthMaking) {
    const auto goods = rules.GetAllInstancesOfModel("product");
    EXPECT_EQ(goods.size(), 112u);
    // A good joins this set only after its own checks, so its inputs must come earlier in the
    // list. This also rules out goods that need themselves or each other in a circle.
    std::set<std::string> makeable;
    for (const std::string& good : goods) {
        SCOPED_TRACE(good);
        // Set before the attributes below are read, since the limits and the possible population
        // depend on it.
        city.data().level = Number(good, "unlockLevel");
        const std::string factory = city.Attribute(good, "factory").AsString();
        EXPECT_GT(Number(factory, "constructionLimit"), 0);
        EXPECT_LE(Number(factory, "firstRequiredPopulation"), PossiblePopulation());

        // What making the good uses up, with inputs counted at their selling price. A cost of 10
        // and two inputs priced at 3 make 16, so the good must sell for at least 17.
        int outlay = Number(good, "cost");
        for (const auto& [item, count] : sandbox::ToGoods(city.Attribute(good, "requirements"))) {
            const std::string input = EnumName(item);
            EXPECT_TRUE(makeable.contains(input) && Number(input, "unlockLevel") <= city.data().level) << input;
            outlay += count * Number(input, "price");
        }
        EXPECT_GT(Number(good, "price"), outlay);
        makeable.insert(good);
    }
}

TEST_F(SampleGameTest, EveryLevelBringsANewGood) {
    std::set<int> levels;
    for (const std::string& good : rules.GetAllInstancesOfModel("product"))
        levels.insert(Number(good, "unlockLevel"));
    // Forty different levels of which the highest is 40 leave no gap, as long as none lies below
    // 1.
    EXPECT_EQ(levels.size(), 40u);
    EXPECT_EQ(*levels.rbegin(), 40);
}

TEST(Packer, RefusesBadContentWithItsFileAndLine) {
    const struct {
        std::string file;
        const char* addedLine;
        const char* complaint;
    } cases[] = {
        {"rules/materials.table", "sack | material | soon", "'soon' is not a number"},
        {"rules/materials.table", "wheat | material | 1", "defined twice"},
        {"rules/levels.table", "41 | 5 | gold:1", "no item gold"},
        {"rules/houses.table", "castle | home", "castle"},
        {"rules/features/otherPlayers.table", "slowPace | socialPace | soon", "'soon' is not a number"},
        {"rules/features/otherPlayers.table", "slowPace | nobody | 1", "no model nobody"},
        {"city/new.city", "place farm 1 53 45", "no room for the farm"},
        {"city/new.city", "place farm 1 90 45", "no room for the farm"},
    };
    std::string folder = fs::temp_directory_path() / "marnavo-content-XXXXXX";
    // mkdtemp creates the folder and writes its real name over the six X, so the string has to be
    // writable and is the true path only from here on.
    ASSERT_TRUE(mkdtemp(folder.data()));
    // Also runs when an assertion leaves the test early, so no copy stays behind.
    const ScopeGuard removing([&] { fs::remove_all(folder); });
    fs::copy(MARNAVO_SOURCE_DIR "/content", folder, fs::copy_options::recursive);
    fs::remove(folder + "/city/full.city");

    for (const auto& [file, addedLine, complaint] : cases) {
        const std::string text = ReadSource(folder + "/" + file);
        WriteFile(folder + "/" + file, text + addedLine);
        const std::string place = Format("{0}:{1}: ", file, Split(text, "\n").size());
        EXPECT_THAT(
            [&] { Pack(folder, folder + "/assets"); },
            testing::ThrowsMessage<ContentError>(AllOf(testing::HasSubstr(place), testing::HasSubstr(complaint))));
        // Puts the file back, so that the next case fails for its own line and not for this one.
        WriteFile(folder + "/" + file, text);
    }
}

// The benchmarks' large city: the full city on each quarter of a land of two by two maps, but for what a city has
// one of, and a view that may go twice as far from the middle.
TEST_F(SampleGameTest, TheLargeCityIsTheFullOneOnEachQuarterOfItsLand) {
    const auto plan = [&](const char* name) {
        return sandbox::City(
            BuildCity(Format(MARNAVO_SOURCE_DIR "/content/city/{0}.city", name), MARNAVO_SOURCE_DIR "/content", rules),
            rules);
    };
    const sandbox::City full = plan("full");
    const sandbox::City large = plan("x4");
    // One map for each quarter, from the place within the quarter and the level to the kind of
    // building. The level keeps apart buildings that share a place.
    std::map<std::tuple<int, int, int>, std::string> quarters[4];
    int unique = 0;
    for (const BuildingData* building : large.buildings()) {
        const int x = building->x;
        const int z = building->y;
        ASSERT_TRUE(x >= 0 && z >= 0 && x < 192 && z < 192) << x << " " << z;
        // Integer division picks the quarter and the remainder the place in it. A building at 100,
        // 130 falls in quarter 1 + 1 * 2 = 3, at 4, 34.
        quarters[x / 96 + z / 96 * 2][{x % 96, z % 96, building->level}] = EnumName(MapElementType(building->type));
    }
    for (const BuildingData* building : full.buildings()) {
        const std::string kind = EnumName(MapElementType(building->type));
        const bool isOne = city.IsA(kind, "landmark") || city.IsA(kind, "site") || city.IsA(kind, "plot");
        unique += isOne ? 1 : 0;
        for (int quarter = 0; quarter < 4; ++quarter) {
            const auto found = quarters[quarter].find({building->x, building->y, building->level});
            // Compares two truths: the first quarter must hold every building of the full city,
            // while the other three hold it just when a city may have more than one.
            EXPECT_EQ(found != quarters[quarter].end() && found->second == kind, quarter == 0 || !isOne)
                << kind << " at " << building->x << " " << building->y << " in quarter " << quarter;
        }
    }
    // Catches additional buildings, which the search above would miss. Each unique building lacks
    // three of its four copies: 100 buildings with 4 unique ones would give 400 - 12 = 388.
    EXPECT_EQ(large.buildings().size(), 4 * full.buildings().size() - 3 * unique);

    std::string folder = fs::temp_directory_path() / "marnavo-assets-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    const ScopeGuard removing([&] { fs::remove_all(folder); });
    Pack(MARNAVO_SOURCE_DIR "/content", folder, 2);
    // Reads the rules back from the packed bundle, so the doubled boundaries are checked as they
    // are delivered and not as PackRules returns them.
    ScriptEvaluator packed(Decode<LoadData>(ReadSource(folder + "/texts/load-data.bin"))->scriptAST);
    for (const char* side :
         {"@boundaryTopLeftX", "@boundaryTopLeftY", "@boundaryBottomRightX", "@boundaryBottomRightY"}) {
        ExecutionContext one("map");
        ExecutionContext two("map");
        EXPECT_DOUBLE_EQ(packed.GetVariable(side, two).AsDouble(), 2 * rules.GetVariable(side, one).AsDouble()) << side;
    }
}

TEST(Packer, GivesAFeatureTableToTheRulesAndToTheBundleAlike) {
    std::string folder = fs::temp_directory_path() / "marnavo-content-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    const ScopeGuard removing([&] { fs::remove_all(folder); });
    fs::copy(MARNAVO_SOURCE_DIR "/content", folder, fs::copy_options::recursive);
    // The columns cover plain numbers, text, a list of items and values by level, and the second
    // row leaves cells empty.
    WriteFile(folder + "/rules/features/harborShips.table",
              "# A made-up feature.\n"
              "name      | model      | capacity | speed | title:text | load:items    | slots:byLevel\n"
              "smallShip | socialPace | 5        | 1.5   | Dhow       | wheat:2 egg:1 | 1=2 5=3\n"
              "bigShip   | socialPace | 9        |       | Baghlah    |               |\n");

    ScriptEvaluator rules(PackRules(folder));
    const auto attribute = [&](const char* instance, const char* name) {
        ExecutionContext context(instance);
        // The instance comes from the context and the attribute from the name after the @ sign.
        return rules.GetVariable(std::string("@") + name, context);
    };
    EXPECT_EQ(attribute("smallShip", "capacity").AsInt(), 5);
    EXPECT_EQ(attribute("smallShip", "speed").AsDouble(), 1.5);
    EXPECT_EQ(attribute("bigShip", "title").AsString(), "Baghlah");
    EXPECT_EQ(attribute("smallShip", "load").AsMap().size(), 2u);
    // The two ships join two instances of this model that the content already has.
    EXPECT_EQ(rules.GetAllInstancesOfModel("socialPace").size(), 4u);

    const std::string constants = FeatureConstants(folder);
    // The constant takes its name from the file, harborShips becoming HARBOR_SHIPS. Columns keep
    // their order, the model is left out, and an empty cell gives no key at all, so bigShip has
    // neither speed, load nor slots.
    EXPECT_THAT(constants,
                testing::HasSubstr(R"(const HARBOR_SHIPS = {"smallShip":{"capacity":5,"speed":1.5,)"
                                   R"("title":"Dhow","load":[{"name":"wheat","value":2},{"name":"egg","value":1}],)"
                                   R"("slots":{"1":2,"5":3}},"bigShip":{"capacity":9,)"
                                   R"("title":"Baghlah"}};)"));
    EXPECT_THAT(constants, testing::HasSubstr(R"(const OTHER_PLAYERS = {"normalPace":{"shortestPause":300,)"));
}

} // namespace
} // namespace marnavo::packer
