/*
 * Builds the editor's scene and runs its round of pick, change and save on the tile grid.
 * BuildTileEditor chooses the grid, wires the camera, map, marker and panel into one TileEditor
 * and loads the map last. From then on OnFrame turns pointer and keys into calls: Pick sets the
 * tile index that Change works on, and Save uses it to mark the tile again once the map has been
 * rebuilt. What happens to a tile or the grid is told on the terminal and on the panel.
 */
#include "tools/tiles/TileEditor.h"

#include "base/Format.h"
#include "base/Ulvlogger.h"
#include "core/config/Connection.h"
#include "core/resources/ResourceManager.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/Template.h"
#include "map/MapLayers.h"
#include "map/terrain/Terrain.h"
#include "tools/tiles/TileEditorPanel.h"
#include "ui/GuiScene.h"
#include "ui/localization/Localization.h"

#include <iostream>

namespace marnavo {
namespace {

// How far the pointer may move, in pixels, in a click rather than a drag.
constexpr float dragThreshold = 6;
// Limits of the camera's halfHeight: the smaller it is, the less ground the view takes in.
constexpr float closest = 1;
constexpr float farthest = 14;
// A notch of +1 takes a half height of 4 to 3.52, and one of -1 takes it to about 4.55.
constexpr float zoomPerNotch = 0.88f;

// Where the town is, in world units, and how much of the ground the view first takes in.
constexpr Vec3 townCenter{2.875f, 0, -1.125f};
constexpr float cameraDistance = 40;
constexpr float firstHalfHeight = 4;

// Gives words such as "(3, 5) busy, bridge". The arrays are indexed by the numbers behind type and
// level, so their order must follow the enums; a number beyond them prints "?".
std::string Summary(const TileData& tile) {
    static constexpr const char* types[] = {"available", "locked", "busy"};
    static constexpr const char* levels[] = {"normal", "bridge", "afterMountain"};
    // A negative number would turn into a huge one here, so the single comparison below catches it
    // too.
    const auto type = static_cast<std::size_t>(tile.type);
    const auto level = static_cast<std::size_t>(tile.level);
    return Format("({0}, {1}) {2}, {3}", tile.x, tile.z, type < std::size(types) ? types[type] : "?",
                  level < std::size(levels) ? levels[level] : "?");
}

// A square's rim, for the picked tile.
SpritePtr Outline() {
    // Pixels less than 2 from an edge are painted white: halfway up, x = 1 and x = 14 belong to
    // the rim, while x = 2 and x = 13 are left as the bitmap was made.
    constexpr int side = 16;
    constexpr int rim = 2;
    Bitmap picture(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (std::min({x, y, side - 1 - x, side - 1 - y}) < rim)
                picture.at(x, y) = {255, 255, 255, 255};
    return Sprite::FromBitmap(std::move(picture), {0.5f, 0.5f}, side);
}

TilesData GameGrid() {
    const std::string* xml = ResourceManager::GetTextAsset("tiles-data");
    if (!xml)
        throw std::runtime_error("the game's assets hold no tiles-data");
    return TilesData::Load(*xml);
}

// The grid that the editor saved last, while it is one of the land under it; else the game's own.
TilesData GridToEdit() {
    // Read even when a saved grid exists, as the measure that the saved one must fit.
    TilesData game = GameGrid();
    std::optional<TilesData> saved = TileMap::ReadSaved();
    if (!saved)
        return game;
    // Throws rather than falling back to the game's grid, since a later save would then overwrite
    // the earlier work.
    if (saved->width != game.width || saved->height != game.height || saved->tileSize != game.tileSize)
        throw std::runtime_error(Format("{0} was saved for a land of {1} x {2} tiles of {3}, and the game's is {4} x "
                                        "{5} tiles of {6}: delete it to go back to the grid drawn from the land",
                                        TileMap::SavePath(), saved->width, saved->height, saved->tileSize, game.width,
                                        game.height, game.tileSize));
    return *std::move(saved);
}

} // namespace

void BuildTileEditor(Node& scene) {
    if (!Localization::instance())
        scene.AddChild("Localization").Add<Localization>();
    Localization::instance()->FetchData(Connection::serverLess);

    Node& rig = scene.AddChild("CameraRig");
    rig.SetLocalPosition(townCenter);
    Node& eye = rig.AddChild("Camera");
    const Quat looking = Quat::Euler(Camera::isometricAngles);
    eye.SetLocalRotation(looking);
    // Backs the eye off along its own axis, so the rig stays the point looked at and moving the
    // rig slides the view.
    eye.SetLocalPosition(looking * Vec3{0, 0, -cameraDistance});
    auto& camera = eye.Add<Camera>();
    camera.halfHeight = firstHalfHeight;
    camera.background = Color::Rgb(0x9CC455);

    scene.AddChild("Terrain", BuildTerrain);

    // The grid's shape sizes the box that takes the pointer.
    TilesData grid = GridToEdit();
    auto& map = scene.AddChild("TileMap").Add<TileMap>();
    map.width = grid.width;
    map.height = grid.height;
    map.tileSize = grid.tileSize;

    Node& marker = scene.AddChild("Picked");
    // Lays the outline flat on the ground; with facesCamera off it stays that way.
    marker.SetLocalAngles({90, 0, 0});
    auto& outline = marker.Add<WorldSprite>(Outline());
    outline.facesCamera = false;
    outline.SetSortingLayer(MapLayers::ground);
    outline.SetSortingOrder(3);
    marker.SetActive(false);

    Node& canvas = AddCanvas(scene, "Canvas", GuiLayer::hud);
    auto& panel = Template::Get("hud", "TileEditorPanel").Instantiate<TileEditorPanel>(canvas);
    panel.TintAs(map);

    // The editor's methods use these five references without a null check, so they must be set
    // before the first frame.
    auto& editor = scene.AddChild("TileEditor").Add<TileEditor>();
    editor.map = map;
    editor.camera = camera;
    editor.rig = rig;
    editor.marker = marker;
    editor.panel = panel;
    // Comes last, when the map has its shape and the editor its references. The grid is moved from
    // here and must not be read afterwards.
    map.Load(std::move(grid));
}

void TileEditor::OnStart() {
    std::cout << help << '\n' << std::flush;
}

void TileEditor::OnFrame() {
    const Input& input = Input::instance();
    const Vec2 pointer = input.mousePosition();
    // A press on the panel leaves pressed unset, so neither its drag nor its release reaches the
    // map.
    if (input.mouseWentDown() && !panel->Covers(pointer)) {
        pressed = true;
        dragged = false;
        pressedAt = pointer;
    } else if (pressed && input.mouseHeld()) {
        // Once past 6 pixels it stays a drag, even if the pointer comes back to where it began,
        // and the release then picks nothing.
        dragged = dragged || (pointer - pressedAt).length() > dragThreshold;
        if (dragged)
            Slide(lastPointer, pointer);
    }
    // Not an else of the above, so a press and release within one frame still make a click.
    if (input.mouseWentUp()) {
        if (pressed && !dragged && !input.mouseCanceled())
            Pick(pointer);
        pressed = false;
    }
    // Kept in each frame, pressed or not, so that a slide covers just the way since the frame
    // before.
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
    // Passes warnings and errors on to the terminal; lesser entries are taken and dropped.
    for (const Ulvlogger::Entry& entry : Ulvlogger::TakePending())
        if (entry.level >= Ulvlogger::LogLevel::Warn)
            std::cerr << entry.message << '\n';
}

// Moves the rig by the difference between the two ground points, which keeps the grabbed ground
// under the pointer. A pointer that goes from ground x = 2 to x = 3 moves the rig by -1.
void TileEditor::Slide(Vec2 from, Vec2 to) {
    rig->SetPosition(rig->position() + camera->ScreenToGround(from) - camera->ScreenToGround(to));
}

// Scales by a power, so notches to and fro cancel out until a limit is met.
void TileEditor::Zoom(float notches) {
    camera->halfHeight = std::clamp(camera->halfHeight * std::pow(zoomPerNotch, notches), closest, farthest);
}

void TileEditor::Pick(Vec2 screenPoint) {
    const auto hit = Raycast(camera->ScreenToRay(screenPoint));
    // If the ray meets something other than the map first, the earlier pick stays.
    if (!hit || &hit->collider->node() != &map->node())
        return;
    const TileView* view = map->ViewAt(hit->point);
    if (!view)
        return;
    // The index runs row by row: in a grid 10 wide, tile (3, 2) is 3 + 2 * 10 = 23. Show and
    // Change use it to look into map->views.
    Show(view->data->x + view->data->z * map->tilesData->width);
    panel->ShowTile(*view->data);
    std::cout << "Picked " << Summary(*view->data) << '\n' << std::flush;
}

// Keeps the index rather than the view, because a save replaces the views while the index still
// names the same tile.
void TileEditor::Show(int index) {
    picked = index;
    Node& view = map->views.at(picked)->transform();
    marker->SetActive(true);
    marker->SetPosition(view.position());
    marker->SetLocalScale(view.localScale());
}

void TileEditor::Change(char mode) {
    // picked is -1 until the first click on a tile, and letters typed before that do nothing.
    if (picked < 0 || !map->views.at(picked))
        return;
    TileView& view = *map->views[picked];
    // Compared with the text after the change: a letter that alters nothing ends there, and the
    // note about the last save stays.
    const std::string was = view.data->GetCompactString();
    map->ChangeTileType(view, mode);
    if (view.data->GetCompactString() == was)
        return;
    std::cout << "Now " << Summary(*view.data) << '\n' << std::flush;
    panel->ShowTile(*view.data);
    panel->HideSaved();
}

void TileEditor::Save() {
    // A failed save is told and ends here, so the editor runs on and Enter can try again.
    try {
        map->Save();
    } catch (const std::exception& error) {
        std::cerr << "The grid was not saved: " << error.what() << '\n';
        panel->ShowSaved(false);
        return;
    }
    if (!map->tilesData)
        return;
    std::cout << "Saved " << TileMap::SavePath() << '\n' << std::flush;
    panel->ShowSaved(true);
    // Saving removes the views: the grid is shown again, to be edited on.
    map->Load(std::move(map->tilesData));
    // The marker is set on the new view at the old index.
    if (picked >= 0)
        Show(picked);
}

} // namespace marnavo
