#pragma once

#include "engine/scene/Component.h"
#include "map/tiles/TileMap.h"

namespace marnavo {

class Camera;
class TileEditorPanel;

// Edits the grid by mouse and keys: a click picks a tile, a letter changes it, Enter saves, a drag slides the view
// and the wheel zooms. Tells on the standard output what it did, and its panel shows the same in the window.
class TileEditor : public Component {
public:
    static constexpr char help[] = R"(Click a tile to pick it, then type a letter:
  A available   B busy   L locked   (the level stays)
  N normal      P bridge   M behind the mountain   (and available)
Enter saves the grid and keeps the view; drag to slide the view, the wheel zooms, Escape quits.)";

    Ref<TileMap> map;
    Ref<Camera> camera;
    // The camera's rig, which a drag slides over the ground.
    Ref<Node> rig;
    // Shows the picked tile.
    Ref<Node> marker;
    Ref<TileEditorPanel> panel;

protected:
    void OnStart() override;

private:
    void OnFrame() override;
    void Slide(Vec2 from, Vec2 to);
    void Zoom(float notches);
    void Pick(Vec2 screenPoint);
    void Show(int index);
    void Change(char mode);
    void Save();

    int picked = -1;
    bool pressed = false;
    bool dragged = false;
    Vec2 pressedAt;
    Vec2 lastPointer;
};

// The editor's scene: the city's ground with the grid over it, the one that the editor saved last or else the game's
// own, and the panel. Throws std::runtime_error when the saved grid can't be read or is not one of the game's land.
void BuildTileEditor(Node& scene);

} // namespace marnavo
