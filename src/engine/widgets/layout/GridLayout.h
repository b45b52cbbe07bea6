#pragma once

#include "engine/widgets/layout/Arranger.h"

namespace marnavo {

// Cells of one size, in lines.
class GridLayout : public Arranger {
public:
    enum class Corner { upperLeft, upperRight, lowerLeft, lowerRight };
    enum class Constraint { flexible, fixedColumnCount, fixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Corner startCorner = Corner::upperLeft;
    // 0 fills row by row, 1 column by column.
    int startAxis = 0;
    Constraint constraint = Constraint::flexible;
    int fixedLines = 1;

    Extent Measure(int axis) const override;
    void Arrange(std::span<UiRect* const> items, int axis) override;

protected:
    // How many cells a line counts as when it is aligned. Here an incomplete line counts as a full one.
    virtual int AlignedLength(int /*cellsInLine*/, int fullLine) const { return fullLine; }

private:
    // For that many cells: the columns, then the rows.
    std::array<int, 2> Lines(int cells) const;
    float Length(int axis, int cells) const;
};

} // namespace marnavo
