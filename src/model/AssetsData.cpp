/*
 * Reads the assets data from XML into lists of records and answers lookups by kind of map element.
 * Small readers each turn one XML element into a record, ReadAll applies them to a collection, and
 * CreateData then indexes four of the lists by the kind that each record names. Unknown kinds,
 * repeated kinds and malformed number lists throw while loading, whereas a lookup that finds
 * nothing returns null. The returned pointers lead into the lists, so they hold only as long as
 * those lists are unchanged.
 */
#include "model/AssetsData.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"

#include <pugixml.hpp>

namespace marnavo {
namespace {

using Element = pugi::xml_node;
using Index = std::unordered_map<MapElementType, std::size_t>;

// Names in the XML must match the enum's names. An unknown one stops the loading instead of
// leaving a record that no lookup could find.
MapElementType KindNamed(const std::string& name) {
    if (const auto kind = ParseEnum<MapElementType>(name))
        return *kind;
    throw std::invalid_argument("assets-data: \"" + name + "\" is no kind of map element");
}

std::string Text(Element element, const char* attribute) {
    return element.attribute(attribute).as_string();
}

// An absent or empty attribute gives an empty list, and "1,2" gives 1 and 2. One piece that is no
// number rejects the whole list, and the message quotes the full text.
std::vector<int> Numbers(Element element, const char* attribute) {
    std::vector<int> numbers;
    const std::string text = Text(element, attribute);
    if (text.empty())
        return numbers;
    for (const std::string& piece : Split(text, ",")) {
        const std::optional<int> number = ParseInt(piece);
        if (!number)
            throw std::invalid_argument(Format("assets-data: {0}=\"{1}\" is no list of numbers", attribute, text));
        numbers.push_back(*number);
    }
    return numbers;
}

// An absent attribute means the origin, because the empty list is filled up with zeros. A single
// number is refused, and any after the second are dropped.
Vec2 Position(Element element, const char* attribute) {
    std::vector<int> numbers = Numbers(element, attribute);
    if (numbers.size() == 1)
        throw std::invalid_argument(Format("assets-data: {0} needs two numbers", attribute));
    numbers.resize(2);
    return {static_cast<float>(numbers[0]), static_cast<float>(numbers[1])};
}

// Gives one skin index for each level from 0 to numLevels inclusive, by counting the thresholds
// already passed. Thresholds 0 and 3 with numLevels 4 give 0, 0, 0, 1, 1. A level below all
// thresholds gets -1, and without thresholds the list stays empty.
std::vector<int> SkinsByLevel(const std::vector<int>& thresholds, int numLevels) {
    std::vector<int> skins;
    for (int level = 0; !thresholds.empty() && level <= numLevels; ++level)
        skins.push_back(
            static_cast<int>(std::ranges::count_if(thresholds, [level](int from) { return from <= level; })) - 1);
    return skins;
}

BuildingsRules ReadBuilding(Element element) {
    const auto flag = [element](const char* name) { return element.attribute(name).as_bool(); };
    // Also the upper bound for the skins below, so it is read ahead of the record. Like the other
    // numbers it is 0 when absent, except for subMenuType, which falls back to -1.
    const int numLevels = element.attribute("numLevels").as_int();
    // Kept apart because hasFloor depends on the values and on whether the attribute is there at
    // all. Without the attribute there is a floor; with it, an empty list or the single value 1
    // means none, and "1,2" means there is one.
    const std::vector<int> floors = Numbers(element, "floorTypes");
    return {.name = Text(element, "name"),
            .type = KindNamed(Text(element, "name")),
            .menuType = element.attribute("menuType").as_int(),
            .subMenuType = element.attribute("subMenuType").as_int(-1),
            .tabGroup = element.attribute("tabGroup").as_int(),
            .notifType = Text(element, "notifType"),
            .numLevels = numLevels,
            .levels = SkinsByLevel(Numbers(element, "skins"), numLevels),
            .floorTypes = floors,
            .hasFloor = !element.attribute("floorTypes") || (!floors.empty() && floors != std::vector{1}),
            .hasBody = flag("body"),
            .movable = flag("movable"),
            .rotatable = flag("rotatable"),
            .changableFloor = flag("changableFloor"),
            .hasIdleAnimation = flag("hasIdle"),
            .hasInfo = flag("hasInfo"),
            .visibleInLevelup = flag("visibleInLevelup"),
            .overrideAutoUIScale = flag("overrideAutoUIScale"),
            .scaleUI = element.attribute("scaleUI").as_float(),
            .pivotX = element.attribute("pivotX").as_float(),
            .pivotY = element.attribute("pivotY").as_float(),
            .selectSFX = Text(element, "selectSFX"),
            .collectSFX = Text(element, "collectSFX"),
            .produceSFX = Text(element, "produceSFX")};
}

std::string ReadName(Element element) {
    return element.text().as_string();
}

AnimatedMapElementsRules ReadCreature(Element element) {
    return {.name = Text(element, "name"),
            .speed = element.attribute("speed").as_float(),
            .loop = element.attribute("loop").as_bool(),
            .sortingLayer = Text(element, "sortingLayer"),
            .possiblePaths = Split(Text(element, "pathTypes"), ",")};
}

AnimatedMapElementsPath ReadPath(Element element) {
    return {Text(element, "name"), Position(element, "startPos"), Position(element, "endPos")};
}

ExtentionAnimation ReadShow(Element element) {
    return {Text(element, "type"), Text(element, "animation"), element.attribute("loopTime").as_int()};
}

// Keeps the order of the XML and passes over children with another name. A missing collection is
// an empty node in pugixml and so gives an empty list.
template <class Record>
std::vector<Record> ReadAll(Element collection, const char* recordName, Record (*read)(Element)) {
    std::vector<Record> records;
    for (const Element element : collection.children(recordName))
        records.push_back(read(element));
    return records;
}

// Maps each record's kind to its position in the list. Positions, unlike pointers, stay right when
// the whole AssetsData is copied or moved.
template <class Record>
Index IndexBy(const std::vector<Record>& records, std::string Record::* kindName) {
    Index index;
    for (const Record& record : records)
        if (!index.emplace(KindNamed(record.*kindName), index.size()).second)
            throw std::invalid_argument("assets-data: " + record.*kindName + " is listed twice");
    return index;
}

// The index must have been built from this same list, since its positions are used without a
// check.
template <class Record>
const Record* FindOrWarn(const std::vector<Record>& records, const Index& index, MapElementType type) {
    if (const auto found = index.find(type); found != index.end())
        return &records[found->second];
    Ulvlogger::LogWarning(EnumName(type) + " not found in assets data.");
    return nullptr;
}

} // namespace

AssetsData AssetsData::Load(std::string_view xml) {
    pugi::xml_document document;
    document.load_buffer(xml.data(), xml.size());
    const Element root = document.child("AssetsData");

    AssetsData data;
    data.buildings = ReadAll(root.child("buildings"), "building", ReadBuilding);
    // Characters share the record type and the reader of buildings. Their order in the XML
    // matters, because CharacterBuilder picks them by position and takes the fourth for
    // advertisements.
    data.characters = ReadAll(root.child("characters"), "character", ReadBuilding);
    data.players = ReadAll(root.child("players"), "p", ReadName);
    data.playersDorvana = ReadAll(root.child("playersDorvana"), "p", ReadName);
    data.animatedMapElements = ReadAll(root.child("animatedMapElements"), "animatedMapElement", ReadCreature);
    data.animatedMapElementsPaths = ReadAll(root.child("animatedMapElementsPaths"), "animatedMapElementPath", ReadPath);
    data.extensionAnimation = ReadAll(root.child("extensionsAnimation"), "extensionAnimation", ReadShow);
    // Must come after all the lists are read, as the indexes record positions in them.
    data.CreateData();
    return data;
}

// Players and paths are left out, having no kind to be indexed by. The same kind may stand in two
// different lists, but not twice in one.
void AssetsData::CreateData() {
    buildingslist = IndexBy(buildings, &BuildingsRules::name);
    characterslist = IndexBy(characters, &BuildingsRules::name);
    animatedMapElementsList = IndexBy(animatedMapElements, &AnimatedMapElementsRules::name);
    extensionAnimationList = IndexBy(extensionAnimation, &ExtentionAnimation::type);
}

const BuildingsRules* AssetsData::GetBuilding(MapElementType type) const {
    // Buildings come first, so a kind in both lists gives the building. Asking contains beforehand
    // keeps a character's kind from logging a warning about buildings; a kind in neither list is
    // warned about once.
    return buildingslist.contains(type) ? FindOrWarn(buildings, buildingslist, type)
                                        : FindOrWarn(characters, characterslist, type);
}

const AnimatedMapElementsRules* AssetsData::GetAnimatedElementsRule(MapElementType type) const {
    return FindOrWarn(animatedMapElements, animatedMapElementsList, type);
}

const ExtentionAnimation* AssetsData::GetExtensionAnimation(MapElementType type) const {
    return FindOrWarn(extensionAnimation, extensionAnimationList, type);
}

const AnimatedMapElementsPath* AssetsData::GetAnimatedElementsPath(std::string_view name) const {
    // Paths are searched one by one, and the first with the name is taken. A miss gives null
    // without a warning, unlike the lookups by kind.
    const auto found = std::ranges::find(animatedMapElementsPaths, name, &AnimatedMapElementsPath::name);
    return found == animatedMapElementsPaths.end() ? nullptr : &*found;
}

// The range includes from and excludes to: 3 and 6 keep the kinds with the values 3, 4 and 5. It
// goes by the enum alone, so a kind may be returned that the assets data does not list.
std::vector<MapElementType> AssetsData::GetBuildingTypeRange(int from, int to) {
    std::vector<MapElementType> kinds = EnumValues<MapElementType>();
    std::erase_if(kinds,
                  [=](MapElementType kind) { return static_cast<int>(kind) < from || static_cast<int>(kind) >= to; });
    return kinds;
}

// Gives the names in the order of the XML, from the buildings only. Characters are not looked at,
// though their records have a tabGroup too.
std::vector<std::string> AssetsData::GetMapElementsWithIndex(int tabIndex) const {
    std::vector<std::string> names;
    for (const BuildingsRules& building : buildings)
        if (building.tabGroup == tabIndex)
            names.push_back(building.name);
    return names;
}

} // namespace marnavo
