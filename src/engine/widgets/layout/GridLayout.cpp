/*
 * Places children in cells of one fixed size, filling line after line along the start axis. Lines
 * settles how many columns and rows there are, and both Measure and Arrange build on it, so the
 * measured size matches the placing. In the flexible case the count depends on the present room
 * along the start axis.
 */
#include "engine/widgets/layout/GridLayout.h"

#include "base/Arithmetic.h"
#include "engine/widgets/UiRect.h"

namespace marnavo {

std::array<int, 2> GridLayout::Lines(int cells) const {
    int axis = constraint == Constraint::fixedRowCount ? 1 : 0;
    int count = fixedLines;
    if (constraint == Constraint::flexible) {
        axis = startAxis;
        const float pitch = cellSize[axis] + spacing[axis];
        // The last cell has no gap after it, so one spacing is added to the room: three cells of
        // 100 with gaps of 10 fit in 320, as 330 / 110 is 3. The small addition absorbs rounding
        // errors.
        count = pitch > 0 ? FloorToInt((Room(axis) + spacing[axis] + 0.001f) / pitch) : cells;
    }

    std::array<int, 2> lines{};
    // At least 1 even for an empty grid, since the next line divides by it.
    lines[axis] = std::clamp(count, 1, std::max(cells, 1));
    // Rounds up: 7 cells at 3 to a line need 3 lines.
    lines[1 - axis] = (cells + lines[axis] - 1) / lines[axis];
    return lines;
}

float GridLayout::Length(int axis, int cells) const {
    return cells > 0 ? static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis] : 0;
}

Extent GridLayout::Measure(int axis) const {
    const float length = Length(axis, Lines(CountOf(Items()))[axis]) + padding.Total(axis);
    // A grid that can wrap may shrink to a single cell along its start axis.
    const bool canWrap = constraint == Constraint::flexible && axis == startAxis;
    return {canWrap ? Length(axis, 1) + padding.Total(axis) : length, length, 0};
}

void GridLayout::Arrange(std::span<UiRect* const> items, int axis) {
    const int count = CountOf(items);
    const std::array<int, 2> lines = Lines(count);
    const int perLine = lines[startAxis];
    // Bit 0 of the corner mirrors x, and bit 1 mirrors y.
    const bool fromFarSide = (static_cast<int>(startCorner) >> axis & 1) != 0;

    for (int i = 0; i < count; ++i) {
        // The last line may be short: of 7 cells at 3 to a line, it holds 1.
        const int cellsInLine = std::min(perLine, count - i / perLine * perLine);
        const int span = axis == startAxis ? AlignedLength(cellsInLine, perLine) : lines[axis];
        const int place = axis == startAxis ? i % perLine : i / perLine;
        // From the far side the first of 3 places is 2 steps in.
        const auto steps = static_cast<float>(fromFarSide ? span - 1 - place : place);
        items[i]->PlaceAlong(axis, LeadingSpace(axis, Length(axis, span)) + steps * (cellSize[axis] + spacing[axis]),
                             cellSize[axis]);
    }
}

} // namespace marnavo
