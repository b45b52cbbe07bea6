#pragma once

#include "core/QovrelObject.h"

namespace marnavo {

// Lays out the pieces of the ground: each sprite "NAME-COLUMN-ROW" of the map atlas, from its node to the right and
// down, in the node's x-y plane.
class MapGenerator : public QovrelObject {
public:
    // The side of a piece, in hundredths of a unit.
    explicit MapGenerator(int gridSize = 256) : _gridSize(gridSize) {}

protected:
    void OnCreated() override;

private:
    int _gridSize;
};

} // namespace marnavo
