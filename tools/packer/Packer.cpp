/*
 * Turns the content folder into the asset files of the sample game. The rules are packed first,
 * because the cities, the building records and the bundle's tables are all worked out by one
 * evaluator over that tree. The city plans are then built and written, and the new city is read
 * back to carry the rules and the enciphered bundle in load-data.bin. A scratch city, which is not
 * written out itself, answers the questions about attributes along the way.
 */
#include "tools/packer/Packer.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "rules/ScriptCompiler.h"
#include "sandbox/Secrets.h"
#include "tools/packer/BundleCipher.h"
#include "tools/packer/CityPlan.h"
#include "tools/packer/RulesPacker.h"
#include "tools/packer/Source.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <filesystem>
#include <sstream>

namespace marnavo::packer {
namespace {

using sandbox::City;

pugi::xml_document ReadXml(const std::string& path) {
    pugi::xml_document document;
    // pugixml parses a copy of the text, so the string may go at the end of the statement.
    if (const auto parsed = document.load_string(ReadSource(path).c_str()); !parsed)
        throw ContentError(path + ": " + parsed.description());
    return document;
}

// The kind itself, then its models from the nearest up.
std::vector<std::string> Lineage(const ScriptEvaluator& rules, const std::string& kind) {
    std::vector<std::string> names{kind};
    // Follows the parents until a name has no model. The kind must be an instance in the rules, as
    // the result of FindInstance is used unchecked.
    for (auto* model = rules.FindModel(rules.FindInstance(kind)->parent); model; model = rules.FindModel(model->parent))
        names.push_back(model->name);
    return names;
}

// Adds a "building" element to the XML for each building kind in the rules, filled from the rules
// and from looks.table.
std::string PackAssetsData(const std::string& content, City& city) {
    const pugi::xml_document document = ReadXml(content + "/city/assets-data.xml");
    OrderedMap<std::string, StringMap> looks;
    for (const Row& row : ReadTable(content + "/city/looks.table"))
        looks.Set(row.Text("name"), row.cells);

    for (const std::string& kind : city.rules().GetAllInstancesOfModel("building")) {
        // A pugixml node is a handle, so this changes the tree even though `document` is const.
        pugi::xml_node record = document.document_element().child("buildings").append_child("building");
        record.append_attribute("name") = kind.c_str();
        record.append_attribute("numLevels") = city.Attribute(kind, "maxLevel").AsInt();
        // An attribute that is already there stays, so a kind's own look wins over its model's,
        // and a near model's over a far one's. The name and numLevels set above win over both,
        // which also keeps the table's "name" column out.
        for (const std::string& source : Lineage(city.rules(), kind))
            for (const auto& [attribute, value] : looks.GetOr(source))
                if (!record.attribute(attribute.c_str()))
                    record.append_attribute(attribute.c_str()) = value.c_str();
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

// The rules' numbers that the bundle answers with, so that it and the sandbox cannot disagree.
std::string BundleTables(City& city) {
    // Gives the bundle names for the item numbers that serve as keys in the bills below.
    nlohmann::ordered_json itemTypes;
    for (const ResourceType item : EnumValues<ResourceType>())
        itemTypes[EnumName(item)] = static_cast<int>(item);

    // The attributes depend on the level of a building, so a storage is put into the scratch city
    // just to be asked.
    BuildingData& building = city.AddBuilding(MapElementType::storage, 0, 0, 1);
    nlohmann::ordered_json warehouse;
    for (const char* name : {"xpGain", "constructionTime", "systemSellRatio"})
        warehouse[name] = city.Attribute(building, name).AsDouble();
    // Raises the level of that same building step by step. With a maxLevel of 3 this writes three
    // entries, for the levels 1 to 3, and leaves the building at 4.
    for (; building.level <= city.Attribute(building, "maxLevel").AsInt(); building.level = building.level + 1) {
        sandbox::Goods goods = sandbox::ToGoods(city.Attribute(building, "upgradeRequirements"));
        // The price in coins becomes one more item, so the bundle has a single list to charge.
        goods[ResourceType::money] += city.Attribute(building, "upgradeCost").AsInt();
        nlohmann::ordered_json bill;
        for (const auto& [item, count] : goods)
            bill[ToString(static_cast<int>(item))] = count;
        warehouse["levels"].push_back(
            {{"capacity", city.Attribute(building, "capacity").AsInt()}, {"upgradeRequirements", bill}});
    }
    return Format("const ITEM_TYPES = {0};\nconst WAREHOUSE = {1};\n", itemTypes.dump(), warehouse.dump());
}

void AttachBundle(LoadData& record, const std::string& content, City& city) {
    // The constants come before the scripts, so that code which runs while the bundle loads can
    // already read them.
    std::string text = BundleTables(city) + FeatureConstants(content);
    for (const std::string& path : FilesIn(content + "/bundle", ".js"))
        text += ReadSource(path);
    // The vector comes from the text, so that the same content always packs to the same bytes.
    const std::string hash = sandbox::Digest(text);
    record.jsScriptHash = hash;
    // 32 hexadecimal digits make the 16 bytes that EncipherBundle demands.
    record.jsScriptIV = hash.substr(0, 32);
    // Without that element the key is empty, and EncipherBundle throws because of its size.
    const std::string key = ReadXml(content + "/app-data.xml").document_element().child_value("js_bundle_key");
    record.jsScript = EncipherBundle(text, key, FromHex(record.jsScriptIV).value());
}

// A land of several maps across grows about the world's middle, and so does the rectangle that holds the view.
void WidenMapRectangle(const std::shared_ptr<script::Script>& tree, int maps) {
    // Reads the same tree that the loop changes. Each boundary is evaluated and then replaced by a
    // plain number, so this must run only once on a tree.
    ScriptEvaluator rules(tree);
    for (const auto& instance : *tree->instances) {
        if (*instance->name != "map")
            continue;
        for (const auto& attribute : *instance->attributes) {
            if (!attribute->name.starts_with("boundary"))
                continue;
            ExecutionContext context("map");
            // With 3 maps a boundary of -20 becomes -60, written as "0 - 60".
            const double value = rules.GetVariable("@" + *attribute->name, context).AsDouble() * maps;
            // The rules' text has no negative numbers.
            const std::string source = value < 0 ? Format("0 - {0}", -value) : Format("{0}", value);
            const auto compiled = ScriptCompiler::Compile(Format("instance row {{ set value = {0}; }}", source));
            // Only the expression is taken from the compiled row; the attribute keeps its own
            // name.
            attribute->expression = compiled->instances.front()->attributes.front()->expression;
        }
    }
}

} // namespace

void Pack(const std::string& contentFolder, const std::string& assetsFolder, int maps) {
    const auto tree = PackRules(contentFolder);
    WidenMapRectangle(tree, maps);
    // Taken after the widening, so that it covers the final boundaries, and before the version is
    // set, because the version is made from it.
    const std::string hash = sandbox::Digest(tree->Write());
    tree->version = "sample-" + hash.substr(0, 8);
    ScriptEvaluator rules(tree);
    City scratch(NewCityRecord(), rules);
    WriteFile(assetsFolder + "/texts/assets-data.xml", PackAssetsData(contentFolder, scratch));

    // The plans must include new.city, which is read back below.
    for (const std::string& plan : FilesIn(contentFolder + "/city", ".city"))
        WriteFile(assetsFolder + "/sandbox/" + std::filesystem::path(plan).filename().string(),
                  BuildCity(plan, contentFolder, rules)->Write());

    // A separate record, so the rules and the bundle go into load-data.bin alone and
    // sandbox/new.city stays as it was written.
    const auto builtIn = Decode<LoadData>(ReadSource(assetsFolder + "/sandbox/new.city"));
    builtIn->name = "Marnavo";
    builtIn->scriptAST = tree;
    builtIn->scriptHash = hash;
    AttachBundle(*builtIn, contentFolder, scratch);
    WriteFile(assetsFolder + "/texts/load-data.bin", builtIn->Write());
}

} // namespace marnavo::packer
