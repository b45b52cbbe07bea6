#pragma once

#include "engine/render/Affine.h"
#include "engine/render/Roster.h"
#include "engine/scene/Component.h"

#include <string>

namespace marnavo {

class DrawList;
struct Projection;

// Something flat that the camera shows while it is running. Drawables go from back to front by sorting layer, then
// by order, then by distance from the camera, then by age.
class Drawable : public Component, public Roster<Drawable> {
public:
    Drawable();
    ~Drawable() override;

    const std::string& sortingLayer() const { return _layer; }
    void SetSortingLayer(std::string name);
    int sortingOrder() const { return _order; }
    void SetSortingOrder(int order) { _order = order; }

    // Whether the last frame showed any of it.
    bool isVisible() const { return _shownInMark == shownMark; }

    // Takes its units to the target's pixels.
    Affine Place(const Projection& view) const;
    // In its units, around all that it draws.
    virtual Rect bounds() const = 0;
    virtual void Draw(DrawList& list, const Affine& toPixels) const = 0;

    // Stays upright on the screen at the node's position and scale, turned only by the node's own angle about z.
    // Otherwise it lies in the node's x-y plane.
    bool facesCamera = true;

protected:
    // At the end of a frame that shows it, when the one before did not.
    virtual void OnBecameVisible() {}

private:
    friend class CullingGrid;
    friend class WorldView;

    // Counts the frames that have told the drawables whether they are visible.
    static inline std::uint32_t shownMark = 1;

    // The node's scale and turn, kept until the node moves.
    mutable Affine _upright;
    mutable std::uint32_t _uprightVersion = 0;
    std::uint32_t _serial;
    int _layerRank = 0;
    int _order = 0;
    std::uint32_t _shownInMark = 0;
    // Where the culling grid keeps it.
    std::int64_t _cell = 0;
    std::uint32_t _slot = ~std::uint32_t{0};
    std::uint32_t _waitingSlot = ~std::uint32_t{0};
    bool _inWide = false;
    std::string _layer;
};

} // namespace marnavo
