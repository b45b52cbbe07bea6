#include "engine/assets/AtlasFile.h"

#include "base/Files.h"
#include "base/Ulvlogger.h"
#include "engine/render/BitmapFilters.h"
#include "engine/render/Texture.h"

#include <array>
#include <nlohmann/json.hpp>

namespace marnavo {
namespace {

using Json = nlohmann::json;

constexpr float largestPageSide = 8192;

Bitmap LoadPage(const std::string& path) {
    std::optional<Bitmap> page = Bitmap::Decode(ReadFile(path).value_or(""));
    if (!page) {
        Ulvlogger::LogErrorFormat("The picture {0} is missing or damaged", path);
        return {};
    }
    SpreadEdgeColors(*page);
    return std::move(*page);
}

bool FitsOnAPage(const Rect& rect) {
    return rect.x >= 0 && rect.y >= 0 && rect.width >= 1 && rect.height >= 1 &&
           rect.x + rect.width <= largestPageSide && rect.y + rect.height <= largestPageSide;
}

SpritePtr ReadSprite(const std::string& name, const Json& json, const std::vector<TexturePtr>& pages,
                     float pixelsPerUnit) {
    const std::array<float, 4> rect = json.at("rect");
    const auto pivot = json.value("pivot", std::array{0.5f, 0.5f});
    const auto border = json.value("border", std::array<float, 4>{});

    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = pages.at(json.value("page", std::size_t{0}));
    sprite->texels = {rect[0], rect[1], rect[2], rect[3]};
    sprite->pivot = {pivot[0], pivot[1]};
    sprite->border = {border[0], border[1], border[2], border[3]};
    sprite->pixelsPerUnit = json.value("pixelsPerUnit", pixelsPerUnit);
    if (!FitsOnAPage(sprite->texels) || !(sprite->pixelsPerUnit > 0))
        throw std::runtime_error("the sprite \"" + name + "\" has an impossible size");
    return sprite;
}

} // namespace

Atlas ParseAtlas(std::string_view json, const std::string& folder) {
    const Json file = Json::parse(json);
    std::vector<TexturePtr> pages;
    for (const std::string name : file.at("pages"))
        pages.push_back(std::make_shared<Texture>([path = folder + "/" + name] { return LoadPage(path); }));

    const float pixelsPerUnit = file.value("pixelsPerUnit", 100.0f);
    Atlas atlas;
    for (const auto& [name, sprite] : file.at("sprites").items())
        atlas[name] = ReadSprite(name, sprite, pages, pixelsPerUnit);
    return atlas;
}

} // namespace marnavo
