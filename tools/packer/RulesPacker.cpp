/*
 * Compiles the rules' text and tables into one script tree, and writes the feature tables a second
 * time as constants for the bundle. A cell is first read into JSON according to the form in its
 * column's heading; the bundle takes that JSON as it is, while the rules turn it into source text
 * and compile it. The text files come first because the rows of the tables name models from them.
 * Later steps add attributes to instances that exist by then, and the defaults are filled in last.
 */
#include "tools/packer/RulesPacker.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "model/MapElementType.h"
#include "model/ResourceType.h"
#include "rules/ScriptCompiler.h"
#include "tools/packer/Source.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <ranges>

namespace marnavo::packer {
namespace {

using script::Instance;
using script::Script;
using Json = nlohmann::ordered_json;

// Returns the first record of that name, or null. The list still owns the record.
template <class Record>
Record* FindNamed(const std::vector<std::shared_ptr<Record>>& list, std::string_view name) {
    const auto found = std::ranges::find_if(list, [&](const auto& record) { return *record->name == name; });
    return found == list.end() ? nullptr : found->get();
}

// Keeps the names in a list unique. Records are added one at a time, so a name that occurs twice
// within `more` is caught as well. The records are shared with `more`, not copied.
template <class Record>
void Append(std::vector<std::shared_ptr<Record>>& list, const std::vector<std::shared_ptr<Record>>& more) {
    for (const auto& record : more) {
        if (FindNamed(list, *record->name))
            throw std::runtime_error(*record->name + " is defined twice");
        list.push_back(record);
    }
}

// "wheat:2" with ":" gives "wheat" and 2. A word without the separator, or with two of them,
// throws.
std::pair<std::string, int> SplitPair(const std::string& word, std::string_view separator) {
    const auto sides = Split(word, separator);
    if (sides.size() != 2)
        throw std::runtime_error(Format("'{0}' lacks its '{1}'", word, separator));
    return {sides[0], ToNumber(sides[1])};
}

// The body of a formula that gives the value of the highest step that `variable` has reached, and 0 below them all.
std::string Steps(std::string_view variable, const OrderedMap<int, std::string>& steps) {
    // The steps must come in ascending order, since the first test that holds returns. For "l" and
    // the steps 1 to 10 and 5 to 20, meaning 10 from level 1 and 20 from level 5, the body is "{
    // if (l < 1) { return 0; } if (l < 5) { return 10; } return 20; }".
    std::string body = "{ ";
    std::string value = "0";
    // Each test returns the value of the step before it, which std::exchange hands out while it
    // stores the new one for the next round.
    for (const auto& [from, next] : steps)
        body += Format("if ({0} < {1}) {{ return {2}; }} ", variable, from, std::exchange(value, next));
    return body + "return " + value + "; }";
}

// A cell as the form of its column reads it: "text", "items" ("wheat:2 egg:1"), "byLevel" ("1=4 2=5") or a number.
// Both the rules and the bundle are written from this.
Json ReadCell(const std::string& cell, std::string_view form) {
    if (form == "text")
        return cell;
    if (form == "items") {
        Json items = Json::array();
        for (const std::string& word : Words(cell)) {
            const auto [item, count] = SplitPair(word, ":");
            // Checked here, so a misspelt item stops the packing with the place of its row.
            if (!ParseEnum<ResourceType>(item))
                throw std::runtime_error("there is no item " + item);
            items.push_back({{"name", item}, {"value", count}});
        }
        return items;
    }
    if (form == "byLevel") {
        Json steps = Json::object();
        for (const std::string& word : Words(cell)) {
            const auto [level, value] = SplitPair(word, "=");
            // The level goes through a number and back, so two spellings of one level count as the
            // same. emplace does not overwrite, and its flag shows the duplicate.
            if (!steps.emplace(ToString(ToNumber(level)), value).second)
                throw std::runtime_error(Format("the level {0} is given twice", level));
        }
        return steps;
    }
    const auto number = ParseDouble(cell);
    if (!number)
        throw std::runtime_error(Format("'{0}' is not a number", cell));
    // A whole number is kept as an integer, so that it is written as 5 and not as 5.0. The bound
    // keeps the cast within 64 bits.
    return *number == std::trunc(*number) && std::abs(*number) < 1e15 ? Json(static_cast<std::int64_t>(*number))
                                                                      : Json(*number);
}

// Writes a value from ReadCell in the syntax of the rules. `form` must be the one that the cell
// was read with, as it decides which JSON type is expected.
std::string ToSource(const Json& value, std::string_view form) {
    if (form == "text")
        return '"' + value.get<std::string>() + '"';
    if (form == "items") {
        std::vector<std::string> entries;
        for (const Json& item : value)
            entries.push_back(
                Format(R"([name: "{0}", value: {1}])", item["name"].get<std::string>(), item["value"].dump()));
        return "[" + Join(entries, ", ") + "]";
    }
    // "1=4 2=5" becomes a formula that gives 4 at level 1, 5 from level 2 on and 0 below 1, so the
    // attribute follows the player's level.
    if (form == "byLevel") {
        OrderedMap<int, std::string> steps;
        for (const auto& [level, step] : value.items())
            steps.Add(ParseInt(level).value(), step.dump());
        return "formula " + Steps("_player.level", steps);
    }
    return value.dump();
}

std::string CellToSource(const std::string& cell, std::string_view form) {
    return ToSource(ReadCell(cell, form), form);
}

// "wheat:2 egg:1"
std::string ItemList(const std::string& cell) {
    return CellToSource(cell, "items");
}

// The name and the form of a column: {"requirements", "items"} for the heading "requirements:items".
std::pair<std::string, std::string> Column(const std::string& heading) {
    // A heading without a colon has the empty form, which ReadCell takes as a number.
    const auto parts = Split(heading, ":");
    return {parts.front(), parts.size() > 1 ? parts.back() : ""};
}

// "caravanLines.table" becomes CARAVAN_LINES: the folder and the extension go, and each capital
// after the first letter starts a new word.
std::string ConstantName(const std::string& path) {
    std::string name;
    for (const char letter : std::filesystem::path(path).stem().string()) {
        // The character functions are undefined for a negative char, hence the casts.
        if (std::isupper(static_cast<unsigned char>(letter)) && !name.empty())
            name += '_';
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    return name;
}

// The client wants every attribute in every step.
std::string TutorialStep(const Row& row) {
    // A cell that the row lacks is written as an empty text here and as 0 among the numbers below.
    std::vector<std::string> attributes;
    for (const std::string name : {"key", "type", "tutor", "inBuilding", "loadSkip"})
        attributes.push_back(name + ": " + CellToSource(row.cells.GetOr(name), "text"));
    for (const std::string name : {"isPrimary", "closeAll", "locked", "delay"})
        attributes.push_back(name + ": " + CellToSource(row.cells.GetOr(name, "0"), ""));
    return "[" + Join(attributes, ", ") + "]";
}

// Builds one tree in the steps of Pack, which is meant to run once: a second run would meet its
// own names and throw.
class RulesPacker {
public:
    explicit RulesPacker(const std::string& contentFolder) : content(contentFolder) {}

    // The order matters. AddInstance needs the models from the text files, and the steps after the
    // tables look up instances by name. AddFootprint follows them so that it extends a known
    // instance; before them, it would take the name and the row in the table would fail as a
    // duplicate.
    std::shared_ptr<Script> Pack() {
        for (const std::string& path : FilesIn(content + "/rules", ".rules"))
            At(path, [&] { AddText(WithoutComments(ReadSource(path))); });
        // These two tables do not describe instances, so AddLevels and AddTutorialSteps read them
        // instead.
        for (const std::string& path : FilesIn(content + "/rules", ".table"))
            if (!path.ends_with("/levels.table") && !path.ends_with("/tutorial.table"))
                ForEachRow(path, &RulesPacker::AddInstance);
        for (const std::string& path : FilesIn(content + "/rules/features", ".table"))
            ForEachRow(path, &RulesPacker::AddFeatureRow);
        ForEachRow(content + "/city/kinds.tsv", &RulesPacker::AddFootprint);
        AddProductLists();
        AddLevels();
        AddLineParams();
        AddTutorialSteps();
        AddCoopChests();
        CopyDefaults();
        return tree;
    }

private:
    // The lines stay, so that the compiler's line numbers hold.
    static std::string WithoutComments(const std::string& text) {
        // Only a line that starts with '#', after any spaces, is a comment. A '#' behind code
        // stays in the text.
        std::vector<std::string> lines = Split(text, "\n");
        for (std::string& line : lines)
            if (Trim(line).starts_with('#'))
                line.clear();
        return Join(lines, "\n");
    }

    // The name is set in the tree, as the text form has no digits in names.
    static void Set(Instance& instance, std::string_view attribute, const std::string& source) {
        // The compiler takes only whole scripts, so the source is wrapped in a throwaway instance
        // and its one attribute is moved over under the right name.
        const auto compiled = ScriptCompiler::Compile(Format("instance row {{ set value = {0}; }}", source));
        const auto& attributes = compiled->instances.front()->attributes;
        attributes.front()->name = std::string(attribute);
        // Throws if the instance has the attribute already. A size may therefore come from a
        // table's row or from kinds.tsv, but not from both.
        Append(instance.attributes, attributes);
    }

    // `add` is the method that takes each row. It runs with the place of the row, so an error
    // names it.
    void ForEachRow(const std::string& path, void (RulesPacker::*add)(const Row&)) {
        for (const Row& row : ReadTable(path))
            At(row.place, [&] { (this->*add)(row); });
    }

    // For the steps that need an instance to exist: unlike FindNamed, it throws instead of
    // returning null.
    Instance& InstanceNamed(const std::string& name) const {
        if (Instance* instance = FindNamed(tree->instances, name))
            return *instance;
        throw std::runtime_error("there is no instance " + name);
    }

    // Merges one file into the tree. A name may occur once in each of the four lists over all the
    // files together.
    void AddText(const std::string& text) {
        const auto part = ScriptCompiler::Compile(text);
        Append(tree->constants, part->constants);
        Append(tree->formulas, part->formulas);
        Append(tree->models, part->models);
        Append(tree->instances, part->instances);
    }

    // The name is set in the tree, because the text form has no digits in names.
    Instance& NewInstance(const std::string& name) {
        // The list is copied because the compiled script ends with this statement. The name must
        // be set before Append, which compares names. The reference returned stays valid as the
        // tree grows, since the list holds pointers.
        const auto instances = *ScriptCompiler::Compile("instance row {}")->instances;
        instances.front()->name = name;
        Append(tree->instances, instances);
        return *instances.front();
    }

    // Stricter than a feature's row: the name must be one that the enums of the items or of the
    // buildings know.
    void AddInstance(const Row& row) {
        const std::string& name = row.Text("name");
        if (!ParseEnum<ResourceType>(name) && !ParseEnum<MapElementType>(name))
            throw std::runtime_error(name + " is neither an item nor a kind of building");
        if (!FindNamed(tree->models, row.Text("model")))
            throw std::runtime_error("there is no model " + row.Text("model"));

        AddFeatureRow(row);
    }

    // A feature's row may name anything that the rules do not name yet.
    void AddFeatureRow(const Row& row) {
        if (!FindNamed(tree->models, row.Text("model")))
            throw std::runtime_error("there is no model " + row.Text("model"));
        Instance& instance = NewInstance(row.Text("name"));
        instance.parent = row.Text("model");
        // The name and the model describe the instance itself; each other column becomes an
        // attribute, compiled in the form of its heading.
        for (const auto& [heading, cell] : row.cells)
            if (const auto [name, form] = Column(heading); name != "name" && name != "model")
                Set(instance, name, CellToSource(cell, form));
    }

    // Ships, walkers and animals have nothing but this.
    void AddFootprint(const Row& row) {
        // A name without a row in the tables gets a new instance that has only its size.
        Instance* known = FindNamed(tree->instances, row.Text("name"));
        Instance& instance = known ? *known : NewInstance(row.Text("name"));
        Set(instance, "tileX", ToString(row.Int("size")));
        Set(instance, "tileY", ToString(row.Int("depth")));
    }

    void AddProductLists() {
        // Gathers the goods by factory, in the order of the table: rows for bread and cake that
        // name the same factory give it ["bread", "cake"]. A factory that no good names gets no
        // list.
        OrderedMap<Instance*, std::vector<std::string>> products;
        for (const Row& row : ReadTable(content + "/rules/goods.table"))
            At(row.place,
               [&] { products[&InstanceNamed(row.Text("factory:text"))].push_back('"' + row.Text("name") + '"'); });
        for (const auto& [factory, names] : products)
            Set(*factory, "availableProducts", "[" + Join(names, ", ") + "]");
    }

    // The bundle gives the same entries, from the same table, as the caravansary's "lineParams".
    void AddLineParams() {
        std::vector<std::string> lines;
        for (const Row& row : ReadTable(content + "/rules/features/caravanLines.table"))
            At(row.place, [&] {
                // A row "first" with the level 5 and the time 60 becomes "first: [unlockLevel: 5,
                // arrivalTime: 60]".
                lines.push_back(Format("{0}: [unlockLevel: {1}, arrivalTime: {2}]", row.Text("name"),
                                       row.Int("unlockLevel"), row.Int("arrivalTime")));
            });
        Set(InstanceNamed("caravansary"), "lineParams", "[" + Join(lines, ", ") + "]");
    }

    // Writes the same maxXp steps twice: as an attribute that follows the player's present level,
    // and as a formula that takes any level, which the city plans call to set the player's xp.
    void AddLevels() {
        OrderedMap<int, std::string> maxXp;
        OrderedMap<int, std::string> rewards;
        for (const Row& row : ReadTable(content + "/rules/levels.table"))
            At(row.place, [&] {
                maxXp.Add(row.Int("level"), ToString(row.Int("maxXp")));
                // The value of a step may be any source text, here a whole list of items.
                rewards.Add(row.Int("level"), ItemList(row.Text("rewards:items")));
            });
        Set(InstanceNamed("player"), "maxXp", "formula " + Steps("_player.level", maxXp));
        Set(InstanceNamed("player"), "levelUpRewards", "formula " + Steps("_player.level", rewards));
        AddText("formula get_max_xp_by_level(l) " + Steps("l", maxXp));
    }

    void AddTutorialSteps() {
        // The steps keep the order of the table's rows.
        std::vector<std::string> steps;
        for (const Row& row : ReadTable(content + "/rules/tutorial.table"))
            At(row.place, [&] { steps.push_back(TutorialStep(row)); });
        Set(InstanceNamed("tutorialLogic"), "tutorialSteps", "[" + Join(steps, ", ") + "]");
    }

    // The chests' scores, and the options of the highest chest that a tribe's points reach: each column of items that
    // a row fills is one option. Nothing below the first chest.
    void AddCoopChests() {
        std::vector<std::string> scores;
        std::vector<std::pair<int, std::string>> rewards;
        for (const Row& row : ReadTable(content + "/rules/features/coopChests.table"))
            At(row.place, [&] {
                scores.push_back(Format("{0}: [score: {1}]", row.Text("name"), row.Int("score")));
                std::vector<std::string> options;
                // Headings without the form "items", such as the score, are no options, and an
                // empty cell leaves its option out for this chest.
                for (const auto& [heading, cell] : row.cells)
                    if (const auto [name, form] = Column(heading); form == "items" && !Trim(cell).empty())
                        options.push_back(name + ": " + ItemList(cell));
                rewards.emplace_back(row.Int("score"), "[" + Join(options, ", ") + "]");
            });
        std::string body = "formula { ";
        // From the last row back to the first, because the first test that holds returns. With
        // chests at 100 and 300, 350 points must meet the test for 300 before the one for 100. The
        // table therefore has to list the chests by rising score.
        for (const auto& [score, options] : std::views::reverse(rewards))
            body += Format("if (coopPoint >= {0}) {{ return {1}; }} ", score, options);
        Instance& coop = InstanceNamed("coop");
        Set(coop, "checkpointsScore2", "[" + Join(scores, ", ") + "]");
        // Points below the lowest score pass all the tests and reach the empty list.
        Set(coop, "finalCoopReward2", body + "return []; }");
    }

    void CopyDefaults() {
        // The attributes of the instance "_" plus a model's name are the defaults of that model.
        // The walk goes from the nearest model up and adds only what is absent, so an instance's
        // own value wins, then the nearest default. The attribute is shared and not copied:
        // changing it in place later changes it for each instance that took it.
        for (const auto& instance : tree->instances)
            for (auto* model = FindNamed(tree->models, *instance->parent); model;
                 model = FindNamed(tree->models, *model->parent))
                if (const Instance* defaults = FindNamed(tree->instances, "_" + *model->name))
                    for (const auto& attribute : defaults->attributes)
                        if (!FindNamed(instance->attributes, *attribute->name))
                            instance->attributes.push_back(attribute);
        // Only after the loop, as any instance may still need the defaults until then.
        std::erase_if(tree->instances, [](const auto& instance) { return instance->name.starts_with('_'); });
    }

    std::string content;
    // An empty script, to whose lists the steps append.
    std::shared_ptr<Script> tree = ScriptCompiler::Compile("");
};

} // namespace

std::shared_ptr<Script> PackRules(const std::string& contentFolder) {
    return RulesPacker(contentFolder).Pack();
}

std::string FeatureConstants(const std::string& contentFolder) {
    std::string text;
    // A row "first" with an unlockLevel of 5 in caravanLines.table gives const CARAVAN_LINES =
    // {"first":{"unlockLevel":5}}. A "byLevel" cell stays an object of levels here, where the
    // rules have a formula.
    for (const std::string& path : FilesIn(contentFolder + "/rules/features", ".table")) {
        Json rows = Json::object();
        for (const Row& row : ReadTable(path))
            At(row.place, [&] {
                // Two rows of one name would merge here, but PackRules, which Pack runs earlier on
                // the same tables, throws for them.
                Json& values = rows[row.Text("name")];
                for (const auto& [heading, cell] : row.cells)
                    if (const auto [name, form] = Column(heading); name != "name" && name != "model")
                        values[name] = ReadCell(cell, form);
            });
        text += Format("const {0} = {1};\n", ConstantName(path), rows.dump());
    }
    return text;
}

} // namespace marnavo::packer
