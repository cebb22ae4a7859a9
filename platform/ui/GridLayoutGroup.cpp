/*
 * Places children in equal cells and reports the size they need. Both preferredSize and arrange
 * take the column and row counts from gridSize, so for the same children and node size they agree
 * on the grid. arrange then walks the children in order, turns each index into a column and row,
 * and mirrors these for the other start corners.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GridLayoutGroup::gridSize(size_t n, int& columns, int& rows) const {
    // Both counts are at least 1, so the divisions below have no zero divisor and an empty grid
    // measures as one line.
    const int count = std::max(1, int(n));
    const int fixed = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixed;
        // Rounds up, so a partly filled row counts: 7 children in 3 columns give (7 + 2) / 3 = 3
        // rows.
        rows = (count + columns - 1) / columns;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
        columns = (count + rows - 1) / rows;
    } else {
        Vec2 size = node().size();
        float width = size.x - padding.left - padding.right;
        float height = size.y - padding.top - padding.bottom;
        if (startAxis == Axis::Horizontal) {
            // The last cell has no spacing after it, so one spacing is added to the width and each
            // cell then costs cell plus spacing. With width 320, cells of 100 and spacing 10, 330
            // / 110 gives 3 columns. The added 0.001 keeps an exact fit from rounding down to 2,
            // and the lower bound on the divisor prevents a division by zero.
            columns = std::max(1, int(std::floor((width + spacing.x + 0.001f) / std::max(cellSize.x + spacing.x, 0.001f))));
            rows = (count + columns - 1) / columns;
        } else {
            rows = std::max(1, int(std::floor((height + spacing.y + 0.001f) / std::max(cellSize.y + spacing.y, 0.001f))));
            columns = (count + rows - 1) / rows;
        }
    }
}

Vec2 GridLayoutGroup::preferredSize() const {
    int columns, rows;
    size_t n = layoutChildren().size();
    gridSize(n, columns, rows);
    if (constraint == Constraint::Flexible) {
        // A flexible grid keeps its width and grows in height (or the other way round).
        Vec2 size = node().size();
        // Spacing lies only between rows: 3 rows of 100 with spacing 10 take 320 plus the padding.
        float h = rows * cellSize.y + (rows - 1) * spacing.y + padding.top + padding.bottom;
        float w = columns * cellSize.x + (columns - 1) * spacing.x + padding.left + padding.right;
        // The size handed back unchanged is the one gridSize derived the line length from, so
        // fitting the node to this result does not alter that length.
        return startAxis == Axis::Horizontal ? Vec2{size.x, h} : Vec2{w, size.y};
    }
    return {columns * cellSize.x + (columns - 1) * spacing.x + padding.left + padding.right,
            rows * cellSize.y + (rows - 1) * spacing.y + padding.top + padding.bottom};
}

void GridLayoutGroup::arrange() {
    std::vector<Node*> children = layoutChildren();
    if (children.empty()) return;
    int columns, rows;
    gridSize(children.size(), columns, rows);
    const int n = int(children.size());
    const int perLine = startAxis == Axis::Horizontal ? columns : rows;
    // The block actually used: a grid with fewer children than one line is narrower.
    const int usedColumns = startAxis == Axis::Horizontal ? std::min(columns, n) : (n + perLine - 1) / perLine;
    // Five children at 3 per line use (5 + 2) / 3 = 2 rows, while two children in a vertical grid
    // with 3 rows use just 2 of them.
    const int usedRows = startAxis == Axis::Horizontal ? (n + perLine - 1) / perLine : std::min(rows, n);
    const float requiredW = usedColumns * cellSize.x + (usedColumns - 1) * spacing.x;
    const float requiredH = usedRows * cellSize.y + (usedRows - 1) * spacing.y;
    const float startX = blockStart(0, requiredW), startY = blockStart(1, requiredH);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        // With 3 per line, child 4 lands in column 4 % 3 = 1 and row 4 / 3 = 1; a vertical start
        // axis swaps the two.
        int column = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int row = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
        // Mirrored within the used block, not the full grid, so the first child sits on the
        // block's edge: with 3 used columns, column 0 becomes 2. The gap of an unfilled last row
        // then falls on the left.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        placeChild(*children[i], 0, startX + (cellSize.x + spacing.x) * column, cellSize.x);
        placeChild(*children[i], 1, startY + (cellSize.y + spacing.y) * row, cellSize.y);
    }
}

void GridLayoutGroup::describe(TypeBuilder<GridLayoutGroup>& t) {
    describeLayout(t);
    t.field("cellSize", &GridLayoutGroup::cellSize);
    t.field("spacing", &GridLayoutGroup::spacing);
    t.field("startCorner", &GridLayoutGroup::startCorner);
    t.field("startAxis", &GridLayoutGroup::startAxis);
    t.field("constraint", &GridLayoutGroup::constraint);
    t.field("constraintCount", &GridLayoutGroup::constraintCount);
}

ENGINE_REGISTER_COMPONENT(GridLayoutGroup)

}  // namespace engine
