/*
 * Checks the grid, vertical and horizontal layout groups and the content size fitter by the world
 * bounds their children end up with. A test builds one panel of identical boxes, sets fields on
 * the group, steps the engine one frame and only then reads positions. World y grows upwards, so a
 * child's top edge is y + h and lower rows have smaller values.
 */
#include <gtest/gtest.h>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiFixture.h"

using namespace engine;
using namespace engine::test;

namespace {

class Layouts : public UiFixture {
protected:
    // A 400 x 300 group at (100, 100) with n 50 x 40 children.
    template <class G>
    G* group(int n) {
        panel = box(canvasNode, "Panel", {100, 100, 400, 300});
        for (int i = 0; i < n; ++i) box(panel, std::to_string(i), {0, 0, 50, 40});
        return panel->add<G>();
    }
    // Goes by the order under the panel, so a box added later takes the next index.
    Rect at(int i) const { return panel->child(size_t(i))->worldBounds(); }
    Node* panel = nullptr;
};

struct GridCase {
    GridLayoutGroup::Corner corner;
    Alignment alignment;
    std::vector<Vec2> topLefts;  // of children 0, 1, 3 in canvas pixels
};

class GridPositions : public Layouts, public ::testing::WithParamInterface<GridCase> {};

// Five children in three columns make two rows, a block 3 * 100 + 2 * 10 = 320 wide and 2 * 50 +
// 20 = 120 high. Centred, it starts at 105 + (395 - 320) / 2 = 142.5 across, with its top at 393 -
// (293 - 120) / 2 = 306.5. From the upper right, child 0 takes the third column at 105 + 2 * 110 =
// 325.
TEST_P(GridPositions, FixedColumnCountFillsRowsFromTheStartCorner) {
    auto* grid = group<GridLayoutGroup>(5);
    grid->cellSize = {100, 50};
    grid->spacing = {10, 20};
    grid->padding = {5, 0, 7, 0};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->startCorner = GetParam().corner;
    grid->childAlignment = GetParam().alignment;
    engine.step(1);
    // Child 0 shows the start corner, child 1 the step along a row, and child 3 the step to the
    // second row.
    const int probes[3] = {0, 1, 3};
    for (int k = 0; k < 3; ++k) {
        Rect r = at(probes[k]);
        EXPECT_FLOAT_EQ(r.x, GetParam().topLefts[k].x) << "child " << probes[k];
        EXPECT_FLOAT_EQ(r.y + r.h, GetParam().topLefts[k].y) << "child " << probes[k];
        EXPECT_FLOAT_EQ(r.w, 100);
        EXPECT_FLOAT_EQ(r.h, 50);
    }
}

// The panel's top left is (100, 400); padding 5 left, 7 top; cells 110 apart across, 70 down.
INSTANTIATE_TEST_SUITE_P(
    Grids, GridPositions,
    ::testing::Values(GridCase{GridLayoutGroup::Corner::UpperLeft, Alignment::UpperLeft, {{105, 393}, {215, 393}, {105, 323}}},
                      GridCase{GridLayoutGroup::Corner::UpperRight, Alignment::UpperLeft, {{325, 393}, {215, 393}, {325, 323}}},
                      GridCase{GridLayoutGroup::Corner::LowerLeft, Alignment::UpperLeft, {{105, 323}, {215, 323}, {105, 393}}},
                      // The 320 x 120 block centred in the 395 x 293 inner area.
                      GridCase{GridLayoutGroup::Corner::UpperLeft, Alignment::MiddleCenter, {{142.5f, 306.5f}, {252.5f, 306.5f}, {142.5f, 236.5f}}}));

TEST_F(Layouts, ContentSizeFitterGrowsTheGridWithItsRows) {
    auto* grid = group<GridLayoutGroup>(7);
    grid->cellSize = {100, 50};
    grid->spacing = {0, 10};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    panel->add<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    engine.step(1);
    // Seven children in three columns need three rows, so the panel's height goes from 300 to 170.
    EXPECT_FLOAT_EQ(panel->size().y, 3 * 50 + 2 * 10);
    // Only the vertical fit was set, so the width stays as built.
    EXPECT_FLOAT_EQ(panel->size().x, 400);
}

TEST_F(Layouts, VerticalGroupStacksChildrenAndSwitchedOffLeavesThemInPlace) {
    auto* column = group<VerticalLayoutGroup>(3);
    column->spacing = 10;
    column->padding = {0, 0, 20, 0};
    column->childAlignment = Alignment::UpperCenter;
    engine.step(1);
    for (int i = 0; i < 3; ++i) {
        // Centred across: (400 - 50) / 2 = 175 from the panel's left edge.
        EXPECT_FLOAT_EQ(at(i).x, 100 + 175);
        // Each top lies 50 below the one before, 40 of box and 10 of spacing.
        EXPECT_FLOAT_EQ(at(i).y + at(i).h, 400 - 20 - 50 * i);
    }
    column->setEnabled(false);
    panel->child(0)->setSizeDelta({50, 100});
    box(panel, "Late", {0, 0, 50, 40});
    engine.step(1);
    EXPECT_FLOAT_EQ(at(1).y + at(1).h, 330);  // not pushed down by the taller first child
    EXPECT_FLOAT_EQ(at(3).x, 100);           // the new child keeps its own place
    // Enabling alone has to bring the layout back, as no field of the group changes here.
    column->setEnabled(true);
    engine.step(1);
    // The first child now takes 100 plus 10 spacing, which puts the second one's top at 270.
    EXPECT_FLOAT_EQ(at(1).y + at(1).h, 400 - 20 - 110);
}

TEST_F(Layouts, HorizontalGroupControllingSizesSharesTheRow) {
    auto* row = group<HorizontalLayoutGroup>(4);
    row->spacing = 20;
    row->padding = {10, 10, 10, 10};
    row->childControlWidth = row->childControlHeight = true;
    row->childForceExpandWidth = true;
    engine.step(1);
    // (400 - 20 padding - 60 spacing) / 4 = 80 wide, 280 high.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(at(i).x, 110 + 100 * i);
        EXPECT_FLOAT_EQ(at(i).w, 80);
        EXPECT_FLOAT_EQ(at(i).h, 280);
    }
    // Inactive children take no slot.
    panel->child(1)->setActive(false);
    engine.step(1);
    // Three children share 380 - 40 = 340, about 113.3 each; child 2 moves up to the second slot,
    // one width and one gap after 110.
    EXPECT_FLOAT_EQ(at(2).x, 110 + (380 - 40) / 3.0f + 20);
}

}  // namespace
