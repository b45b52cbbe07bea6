/*
 * Plays the commands of a plan, line by line, against a live City and returns the record that
 * results. Beside the city, the planner keeps its own map of the land in characters, which decides
 * where a building may stand. Each building goes through Place, which checks that map, marks it
 * and adds the building to the city, so the two stay in step. The sites that the plan did not
 * place come last, when the owned land and the counts of buildings are final.
 */
#include "tools/packer/CityPlan.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "sandbox/features/Features.h"
#include "tools/packer/Source.h"

namespace marnavo::packer {
namespace {

using sandbox::City;
using Arguments = std::vector<std::string>;

// Marks a tile that is taken. It is in none of the sets of usable characters that Place gives to
// IsFree, so nothing else can be placed on a marked tile.
constexpr char builtOn = '#';

// A rectangle of tiles that starts at its lowest x and z. The far edge is outside: x 2 with width
// 3 covers the tiles 2, 3 and 4.
struct Area {
    int x = 0;
    int z = 0;
    int width = 0;
    int depth = 0;

    bool Contains(int tileX, int tileZ) const {
        return tileX >= x && tileX < x + width && tileZ >= z && tileZ < z + depth;
    }
};

// The corner tiles at `first` to `first` + 3.
Area ReadArea(const Arguments& words, std::size_t first) {
    const auto number = [&](std::size_t offset) { return ToNumber(words.at(first + offset)); };
    // Both corners belong to the rectangle, hence the + 1: "0 0 3 1" gives a width of 4 and a
    // depth of 2.
    return {number(0), number(1), number(2) - number(0) + 1, number(3) - number(1) + 1};
}

// Holds the state that the commands of one plan share. Later commands see what earlier ones did,
// so the order of the lines in a plan matters.
class Planner {
public:
    Planner(const std::string& contentFolder, ScriptEvaluator& rules)
        : contentFolder(contentFolder),
          city(NewCityRecord(), rules),
          sites(ReadTable(contentFolder + "/city/sites.tsv")) {
        // Each line goes in front of those before it, so the last line of the file becomes the row
        // at z 0 and z grows upwards through the text.
        for (const Line& line : ReadLines(contentFolder + "/city/terrain.txt"))
            land.insert(land.begin(), line.text);
    }

    // Runs one command, whose words must not be empty. A missing argument throws from at(), as
    // does an X without its Z after "place". "like" runs the lines of another plan in this same
    // planner, so they add to what already stands here.
    void Run(const Arguments& words) {
        const std::string& command = words.front();
        if (command == "player")
            SetPlayer(ToNumber(words.at(1)), ToNumber(words.at(2)), ToNumber(words.at(3)));
        else if (command == "tutorial")
            city.data().tutorStep = words.at(1);
        else if (command == "stock")
            Stock(words);
        else if (command == "own")
            owned.push_back(ReadArea(words, 1));
        else if (command == "pave")
            Pave(words.at(1), ReadArea(words, 2));
        else if (command == "place")
            for (std::size_t index = 3; index < words.size(); index += 2)
                Place(words[1], ToNumber(words[2]), ToNumber(words[index]), ToNumber(words.at(index + 1)));
        else if (command == "ripe")
            Ripen(words.at(1), words.at(2));
        else if (command == "order")
            AddOrder(words.at(1), ToNumber(words.at(2)), ToNumber(words.at(3)), ToNumber(words.at(4)));
        else if (command == "profile")
            city.profile().Set(words.at(1), words.at(2));
        else if (command == "fill")
            Fill();
        else if (command == "like")
            for (const Line& line : ReadLines(contentFolder + "/city/" + words.at(1) + ".city"))
                At(line.place, [&] { Run(Words(line.text)); });
        else if (command == "copy")
            Copy(ToNumber(words.at(1)), ToNumber(words.at(2)));
        else if (command == "land")
            Repeat(ToNumber(words.at(1)));
        else
            throw std::runtime_error("unknown command " + command);
    }

    // Must run after the last command. A plot is added unless a rectangle of "own" contains its
    // tile, and any other site is added only if the plan placed none of its kind.
    std::shared_ptr<LoadData> Finish() {
        for (const Row& site : sites) {
            const std::string& kind = site.Text("kind");
            const auto isBought = [&](const Area& area) { return area.Contains(site.Int("x"), site.Int("z")); };
            const bool missing = city.IsA(kind, "plot") ? std::ranges::none_of(owned, isBought)
                                                        : city.IsA(kind, "site") && Count(kind) == 0;
            if (missing)
                Place(kind, 0, site.Int("x"), site.Int("z"));
        }
        sandbox::PrepareForLoad(city, 0);
        // The planner's city ends with the planner, so the caller gets a record of its own.
        return std::make_shared<LoadData>(city.data());
    }

private:
    int Count(const std::string& kind) { return city.getVariable("buildingCount." + kind).AsInt(); }

    // The rules call the second side of a footprint tileY, but on the land it runs along z.
    Area Footprint(const std::string& kind, int x, int z) {
        return {x, z, city.Attribute(kind, "tileX").AsInt(), city.Attribute(kind, "tileY").AsInt()};
    }

    // True if each tile of the area lies on the land and has a character in `usable`. The bounds
    // are tested before the character is read, and each row is measured by itself, so rows may
    // differ in length.
    bool IsFree(const Area& area, std::string_view usable = ".@pm") const {
        for (int z = area.z; z < area.z + area.depth; ++z)
            for (int x = area.x; x < area.x + area.width; ++x)
                if (z < 0 || z >= CountOf(land) || x < 0 || x >= CountOf(land[z]) ||
                    usable.find(land[z][x]) == std::string_view::npos)
                    return false;
        return true;
    }

    void SetPlayer(int level, int coins, int gems) {
        city.data().level = level;
        city.data().money = coins;
        city.data().pearl = gems;
        // The player stands at the very start of the level: level 5 gets the maxXp of level 4.
        // Level 1 asks for level 0, which is below the steps of a table that starts at 1 and so
        // gives 0.
        city.data().xp = city.rules().EvaluateFormula("get_max_xp_by_level", {{"l", level - 1}}).AsInt();
    }

    void Stock(const Arguments& words) {
        // The first word is the command itself. "wheat:5" adds 5 wheat.
        for (const std::string& word : std::span(words).subspan(1))
            city.Add(sandbox::ItemNamed(Split(word, ":").front()), ToNumber(Split(word, ":").back()));
    }

    // Reaches only the factories that stand already, so "ripe" has to follow the "place" it is
    // meant for.
    void Ripen(const std::string& kind, const std::string& good) {
        for (const auto& factory : city.data().factories)
            if (EnumName(MapElementType(factory->baseData->type)) == kind) {
                // The good goes into the first slot of the storage line, and at() throws if the
                // factory has none.
                factory->storageLine.at(0)->status = sandbox::storageReady;
                factory->storageLine.at(0)->product = static_cast<int>(sandbox::ItemNamed(good));
            }
    }

    void AddOrder(const std::string& good, int count, int coins, int xp) {
        auto& orders = city.data().orders;
        const OrderedMap<int, int> bill{{static_cast<int>(sandbox::ItemNamed(good)), count}};
        // The count is taken before the order is added, so the first order gets the number 0.
        orders.push_back(std::make_shared<OrderData>(CountOf(orders), coins, xp, bill));
        orders.back()->id = city.NewId();
    }

    // The checks come before any change, so a building that is refused leaves both the land and
    // the city as they were.
    void Place(const std::string& kind, int level, int x, int z) {
        const auto type = ParseEnum<MapElementType>(kind);
        if (!type || !city.IsA(kind, "building"))
            throw std::runtime_error("there is no building " + kind);
        const Area area = Footprint(kind, x, z);
        // A bridge stands only on tiles marked B and a harbor only on tiles marked H. These are
        // not in the set for the other kinds, which therefore cannot take their places.
        if (!IsFree(area, kind == "bridge" ? "B" : kind == "harbor" ? "H" : ".@pm"))
            throw std::runtime_error(Format("there is no room for the {0} at {1} {2}", kind, x, z));
        // IsFree has shown that these rows exist and are long enough, so the indexing and the
        // replacement stay in range.
        for (int row = z; row < z + area.depth; ++row)
            land[row].replace(x, area.width, area.width, builtOn);
        city.AddBuilding(*type, x, z, level);
        placed.push_back({*type, x, z, level});
    }

    // Each building placed before the first copy of which a city may have more than one, that far away.
    void Copy(int dx, int dz) {
        // Set by the first copy and kept from then on. With 10 buildings placed, two copies go
        // through the same 10 each time, and the second does not copy the first.
        originals = originals.value_or(placed.size());
        // The loop runs over a vector of its own, because Place appends to `placed` and that could
        // move its elements.
        for (const Placement& original : std::vector(placed.begin(), placed.begin() + *originals)) {
            const std::string kind = EnumName(original.type);
            if (!city.IsA(kind, "landmark") && !city.IsA(kind, "site") && !city.IsA(kind, "plot"))
                Place(kind, original.level, original.x + dx, original.z + dz);
        }
    }

    // The land becomes that many copies of terrain.txt across and as many up, as the terrain's --repeat paints it.
    void Repeat(int maps) {
        // `land` is replaced as a whole, which would lose the marks of buildings that already
        // stand on it.
        if (!placed.empty() || maps < 1)
            throw std::runtime_error("the land is chosen once, before anything stands on it");
        std::vector<std::string> rows;
        for (int copy = 0; copy < maps; ++copy)
            for (const std::string& row : land) {
                // With 2 maps the row "ab" becomes "abab", and the outer loop then adds all the
                // widened rows a second time.
                std::string repeated;
                for (int across = 0; across < maps; ++across)
                    repeated += row;
                rows.push_back(repeated);
            }
        land = std::move(rows);
    }

    // Roads may cross.
    void Pave(const std::string& kind, const Area& area) {
        // Tiles that are built on are skipped, whatever stands there. A tile that is unusable for
        // another reason still makes Place throw, and one off the land throws from at().
        for (int z = area.z; z < area.z + area.depth; ++z)
            for (int x = area.x; x < area.x + area.width; ++x)
                if (land.at(z).at(x) != builtOn)
                    Place(kind, 1, x, z);
    }

    // Two opposite corners inside the same rectangle mean that the whole area is inside it. An
    // area that lies across two owned rectangles does not count, even if they touch.
    bool IsOwned(const Area& area) const {
        return std::ranges::any_of(owned, [&](const Area& own) {
            return own.Contains(area.x, area.z) && own.Contains(area.x + area.width - 1, area.z + area.depth - 1);
        });
    }

    // On land that the player owns, with a tile of grass all round.
    bool PlaceAnywhere(const std::string& kind) {
        // `around` has one more row and column on the side of the lower x and z, and the building
        // stands one tile in from there. A building of 2 by 3 is tested as 3 by 4.
        const Area size = Footprint(kind, 0, 0);
        for (int z = 0; z < CountOf(land); ++z)
            for (int x = 0; x < CountOf(land[z]); ++x)
                if (const Area around{x, z, size.width + 1, size.depth + 1}; IsFree(around) && IsOwned(around)) {
                    Place(kind, 1, x + 1, z + 1);
                    return true;
                }
        return false;
    }

    // Builds until no kind can be added. The predicate itself places the building, and a kind
    // leaves the list when it reaches its limit or finds no room. It need not be tried again, as
    // the free land only shrinks.
    void Fill() {
        std::vector<std::string> kinds = city.rules().GetAllInstancesOfModel("building");
        std::erase_if(kinds, [&](const std::string& kind) { return city.IsA(kind, "landmark"); });
        // One of each kind a round.
        while (!kinds.empty())
            std::erase_if(kinds, [&](const std::string& kind) {
                return Count(kind) == city.Attribute(kind, "constructionLimit").AsInt() || !PlaceAnywhere(kind);
            });
    }

    // What Copy needs to place a building again, since Place has no other record of the level and
    // the corner in the plan's terms.
    struct Placement {
        MapElementType type;
        int x;
        int z;
        int level;
    };

    std::string contentFolder;
    City city;
    std::vector<Row> sites;
    // In the order of placing, which lets `originals` mark off the first ones by a count.
    std::vector<Placement> placed;
    // How many of them the copies copy.
    std::optional<std::ptrdiff_t> originals;
    // The characters of terrain.txt by z and x.
    std::vector<std::string> land;
    // The rectangles of the "own" commands. They decide which plots Finish leaves out and where
    // Fill may build.
    std::vector<Area> owned;
};

} // namespace

// Sets the strings and lists to empty ones and the level to 1. Both the planner's city and the
// scratch city in Pack start from this record.
std::shared_ptr<LoadData> NewCityRecord() {
    const auto record = std::make_shared<LoadData>();
    record->level = 1;
    record->name = "";
    record->salt = "";
    record->tutorStep = "";
    record->group = "";
    record->invitationCode = "";
    record->supports = {};
    record->residents = {};
    record->ports = {};
    record->obstacles = {};
    record->decorations = {};
    record->factories = {};
    record->orders = {};
    record->storage = {};
    record->settingsData = std::make_shared<SettingsLoadData>(StringMap(), true, 0);
    return record;
}

// Each command runs with the place of its line for errors. What Finish throws belongs to no line,
// so it is reported with the path of the plan.
std::shared_ptr<LoadData> BuildCity(const std::string& planPath, const std::string& contentFolder,
                                    ScriptEvaluator& rules) {
    Planner planner(contentFolder, rules);
    for (const Line& line : ReadLines(planPath))
        At(line.place, [&] { planner.Run(Words(line.text)); });
    std::shared_ptr<LoadData> city;
    At(planPath, [&] { city = planner.Finish(); });
    return city;
}

} // namespace marnavo::packer
