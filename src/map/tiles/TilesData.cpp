/*
 * Reads a map's tile grid from XML, writes it back and works out where the tiles lie. Load() takes
 * the header numbers and the compact tile strings, checks that they agree and then calls
 * InitTiles(), as the sized constructor does too. Coordinates, positions and mapOffset are derived
 * there and are not saved, so after a change of width, tileSize, x or z it has to run again.
 */
#include "map/tiles/TilesData.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "map/MapElement.h"

#include <pugixml.hpp>
#include <sstream>

namespace marnavo {

TileData TileData::FromCompactString(std::string_view text) {
    const auto numbers = Split(text, ",");
    const auto type = ParseInt(numbers.front());
    const auto level = ParseInt(numbers.back());
    // The count catches text such as "1,0,2", whose first and last parts are good numbers by
    // themselves.
    if (numbers.size() != 2 || !type || !level)
        throw std::runtime_error("tiles-data: \"" + std::string(text) + "\" is no tile");
    return {.type = static_cast<Type>(*type), .level = static_cast<Level>(*level)};
}

std::string TileData::GetCompactString() const {
    return Format("{0},{1}", static_cast<int>(type), static_cast<int>(level));
}

// In tiles, not in world units: from 3,4 to 0,0 it is 5.
float TileData::GetDistance(IntVector2 other) const {
    return Vec2{static_cast<float>(x - other.x), static_cast<float>(z - other.z)}.length();
}

TilesData::TilesData(int width, int height, float tileSize)
    : tiles(static_cast<std::size_t>(width) * height), width(width), height(height), tileSize(tileSize) {
    InitTiles();
}

TilesData TilesData::Load(std::string_view xml) {
    pugi::xml_document document;
    document.load_buffer(xml.data(), xml.size());
    const pugi::xml_node root = document.child("TilesData");

    TilesData grid;
    grid.width = root.attribute("width").as_int();
    grid.height = root.attribute("height").as_int();
    grid.tileSize = root.attribute("tileSize").as_float();
    grid.x = root.attribute("x").as_float();
    grid.z = root.attribute("z").as_float();
    // With spaces for semicolons, >> does the splitting: "0,0;1,2" gives "0,0" and "1,2". Line
    // breaks between tiles are skipped as well.
    std::istringstream tilesString(Replace(root.child_value("tiles"), ";", " "));
    for (std::string tile; tilesString >> tile;)
        grid.tiles.push_back(TileData::FromCompactString(tile));

    // A missing attribute reads as 0, so a document without the root element fails here too. The
    // product below is taken in 64 bits, as two large ints could overflow an int.
    const bool hasShape = grid.width > 0 && grid.height > 0 && grid.tileSize > 0;
    if (!hasShape || std::ssize(grid.tiles) != std::int64_t{grid.width} * grid.height)
        throw std::runtime_error("tiles-data: the document does not hold width x height tiles");
    grid.InitTiles();
    return grid;
}

TilesData TilesData::LoadFile(const std::string& path) {
    const auto xml = ReadFile(path);
    if (!xml)
        throw std::runtime_error(path + " can't be read");
    // Load() doesn't know the path, so it is put before the message here. The throw above stays
    // outside the try, or its path would appear twice.
    try {
        return Load(*xml);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

void TilesData::Save(const std::string& path) const {
    std::vector<std::string> tilesString;
    for (const TileData& tile : tiles)
        tilesString.push_back(tile.GetCompactString());
    WriteFile(path, Format("<TilesData width=\"{0}\" height=\"{1}\" tileSize=\"{2}\" x=\"{3}\" z=\"{4}\">\n"
                           "  <tiles>{5}</tiles>\n</TilesData>\n",
                           width, height, tileSize, x, z, Join(tilesString, ";")));
}

void TilesData::InitTiles() {
    // Half the grid's extent less its own origin: 10 tiles of size 2 with an x of 3 give 7.
    mapOffset = {tileSize * width * 0.5f - x, 0, tileSize * height * 0.5f - z};
    for (int index = 0; TileData & tile : tiles) {
        // With a width of 5, index 7 becomes x 2, z 1.
        tile.x = index % width;
        tile.z = index / width;
        tile.globalPosition = {tileSize * tile.x, 0, tileSize * tile.z};
        ++index;
    }
}

std::string TilesData::ToStirng() const {
    std::string picture;
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < height; ++row) {
            const TileData& tile = tiles[column + row * width];
            // Only an available tile shows its element's first letter; a locked or busy one keeps
            // its number even with an element on it.
            const bool showsElement = tile.type == TileData::Type::available && tile.mapElement;
            picture += showsElement ? EnumName(tile.mapElement->type).substr(0, 1)
                                    : std::to_string(static_cast<int>(tile.type));
            picture += ' ';
        }
        picture += '\n';
    }
    return picture;
}

} // namespace marnavo
