#include "tools/tiles/TileEditor.h"

#include "base/Format.h"
#include "base/Ulvlogger.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"

#include <iostream>

namespace marnavo {
namespace {

// How far the pointer may move, in pixels, in a click rather than a drag.
constexpr float dragThreshold = 6;
constexpr float closest = 1;
constexpr float farthest = 14;
constexpr float zoomPerNotch = 0.88f;

std::string Summary(const TileData& tile) {
    static constexpr const char* types[] = {"available", "locked", "busy"};
    static constexpr const char* levels[] = {"normal", "bridge", "afterMountain"};
    const auto type = static_cast<std::size_t>(tile.type);
    const auto level = static_cast<std::size_t>(tile.level);
    return Format("({0}, {1}) {2}, {3}", tile.x, tile.z, type < std::size(types) ? types[type] : "?",
                  level < std::size(levels) ? levels[level] : "?");
}

} // namespace

void TileEditor::OnStart() {
    std::cout << help << '\n' << std::flush;
}

void TileEditor::OnFrame() {
    const Input& input = Input::instance();
    const Vec2 pointer = input.mousePosition();
    if (input.mouseWentDown()) {
        pressed = true;
        dragged = false;
        pressedAt = pointer;
    } else if (pressed && input.mouseHeld()) {
        dragged = dragged || (pointer - pressedAt).length() > dragThreshold;
        if (dragged)
            Slide(lastPointer, pointer);
    }
    if (input.mouseWentUp()) {
        if (pressed && !dragged && !input.mouseCanceled())
            Pick(pointer);
        pressed = false;
    }
    lastPointer = pointer;
    if (input.wheelNotches().y != 0)
        Zoom(input.wheelNotches().y);

    for (const Input::Keystroke& stroke : input.keystrokes()) {
        if (const auto* text = std::get_if<std::string>(&stroke)) {
            for (const char mode : *text)
                Change(mode);
        } else if (std::get<Key>(stroke) == Key::enter) {
            Save();
        } else if (std::get<Key>(stroke) == Key::escape) {
            Engine::instance().Quit();
        }
    }
    for (const Ulvlogger::Entry& entry : Ulvlogger::TakePending())
        std::cerr << entry.message << '\n';
}

void TileEditor::Slide(Vec2 from, Vec2 to) {
    rig->SetPosition(rig->position() + camera->ScreenToGround(from) - camera->ScreenToGround(to));
}

void TileEditor::Zoom(float notches) {
    camera->halfHeight = std::clamp(camera->halfHeight * std::pow(zoomPerNotch, notches), closest, farthest);
}

void TileEditor::Pick(Vec2 screenPoint) {
    const auto hit = Raycast(camera->ScreenToRay(screenPoint));
    if (!hit || &hit->collider->node() != &map->node())
        return;
    const TileView* view = map->ViewAt(hit->point);
    if (!view)
        return;
    Show(view->data->x + view->data->z * map->tilesData->width);
    std::cout << "Picked " << Summary(*view->data) << '\n' << std::flush;
}

void TileEditor::Show(int index) {
    picked = index;
    Node& view = map->views.at(picked)->transform();
    marker->SetActive(true);
    marker->SetPosition(view.position());
    marker->SetLocalScale(view.localScale());
}

void TileEditor::Change(char mode) {
    if (picked < 0 || !map->views.at(picked))
        return;
    TileView& view = *map->views[picked];
    const std::string was = view.data->GetCompactString();
    map->ChangeTileType(view, mode);
    if (view.data->GetCompactString() != was)
        std::cout << "Now " << Summary(*view.data) << '\n' << std::flush;
}

void TileEditor::Save() {
    map->Save();
    if (!map->tilesData)
        return;
    std::cout << "Saved " << TileMap::SavePath() << '\n' << std::flush;
    // Saving removes the views: the grid is shown again, to be edited on.
    map->Load(std::move(map->tilesData));
    if (picked >= 0)
        Show(picked);
}

} // namespace marnavo
