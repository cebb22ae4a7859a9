#pragma once
// Lays the children out in cells of one size, row by row (or column by column) from a start corner,
// with a fixed number of columns or rows, or as many columns as fit.
#include "platform/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(GridLayoutGroup)
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void arrange() override;
    Vec2 preferredSize() const override;
    static void describe(TypeBuilder<GridLayoutGroup>& t);

private:
    // Columns and rows for n children.
    void gridSize(size_t n, int& columns, int& rows) const;
};

}  // namespace engine

ENGINE_ENUM_FIELD(engine::GridLayoutGroup::Corner, "UpperLeft", "UpperRight", "LowerLeft", "LowerRight")
ENGINE_ENUM_FIELD(engine::GridLayoutGroup::Axis, "Horizontal", "Vertical")
ENGINE_ENUM_FIELD(engine::GridLayoutGroup::Constraint, "Flexible", "FixedColumnCount", "FixedRowCount")
