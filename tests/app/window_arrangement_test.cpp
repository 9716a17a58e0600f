/*
 * Tests the geometry of window arrangement, the toolbar and cascading. ArrangeGeometry takes an
 * arrangement code (0 none, 1 cascade, 2 horizontal, 3 vertical, 4 vertical-horizontal, 5 study
 * layout), the windows with their kinds, the area's width and height, and for code 5 the study
 * window height and width. It returns one optional rect per window in input order; an empty one
 * leaves that window as it is. Rects read top, left, height, width.
 */
#include "app/window_arrangement.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Rects = std::vector<std::optional<WindowRect>>;

// Builds windows of the given kinds, each flagged normal.
std::vector<ArrangedWindow> Kinds(std::initializer_list<int> kinds) {
    std::vector<ArrangedWindow> out;
    for (int k : kinds) out.push_back({k, true, false});
    return out;
}

TEST(ArrangeGeometry, HorizontalStacksWindowsInRegistryOrder) {
    Rects r = ArrangeGeometry(2, Kinds({5, 6, 4}), 800, 600, 0, 0);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], (WindowRect{0, 0, 200, 800}));
    EXPECT_EQ(r[1], (WindowRect{200, 0, 200, 800}));
    EXPECT_EQ(r[2], (WindowRect{400, 0, 200, 800}));
}

TEST(ArrangeGeometry, HorizontalRefusesWindowsBelow100High) {
    // 290 / 3 is under 100, so nothing moves; at 300 each window gets exactly 100.
    Rects r = ArrangeGeometry(2, Kinds({5, 5, 5}), 800, 290, 0, 0);
    for (const auto& x : r) EXPECT_FALSE(x.has_value());
    r = ArrangeGeometry(2, Kinds({5, 5, 5}), 800, 300, 0, 0);
    EXPECT_EQ(r[2], (WindowRect{200, 0, 100, 800}));
}

TEST(ArrangeGeometry, VerticalSideBySide) {
    // Each width is 1000 / 3 = 333, and the remainder is left unused.
    Rects r = ArrangeGeometry(3, Kinds({5, 5, 5}), 1000, 500, 0, 0);
    EXPECT_EQ(r[0], (WindowRect{0, 0, 500, 333}));
    EXPECT_EQ(r[1], (WindowRect{0, 333, 500, 333}));
    EXPECT_EQ(r[2], (WindowRect{0, 666, 500, 333}));
    r = ArrangeGeometry(3, Kinds({5, 5, 5, 5}), 600, 500, 0, 0);  // 150 < 160
    for (const auto& x : r) EXPECT_FALSE(x.has_value());
}

TEST(ArrangeGeometry, OnlyTextWindowKindsAreArranged) {
    // Kinds 3 and 9 are left alone; only the two kind-5 windows share the height, 300 each.
    Rects r = ArrangeGeometry(2, Kinds({3, 5, 9, 5}), 800, 600, 0, 0);
    EXPECT_FALSE(r[0].has_value());
    EXPECT_EQ(r[1], (WindowRect{0, 0, 300, 800}));
    EXPECT_FALSE(r[2].has_value());
    EXPECT_EQ(r[3], (WindowRect{300, 0, 300, 800}));
}

TEST(ArrangeGeometry, WindowsNotNormalStayButKeepTheirSlot) {
    std::vector<ArrangedWindow> w = Kinds({5, 5, 5});
    w[0].normal = false;
    Rects r = ArrangeGeometry(2, w, 800, 600, 0, 0);
    EXPECT_FALSE(r[0].has_value());
    // n = 2: slots of 300; the minimised window holds slot 0.
    EXPECT_EQ(r[1], (WindowRect{300, 0, 300, 800}));
    EXPECT_EQ(r[2], (WindowRect{600, 0, 300, 800}));
}

TEST(ArrangeGeometry, VerticalHorizontal) {
    // Kinds 5 and 6 sit side by side in the upper half, 400 wide and 300 high each. The kind-4
    // windows stack below, 150 high each and the full 800 wide.
    Rects r = ArrangeGeometry(4, Kinds({4, 5, 6, 4}), 800, 600, 0, 0);
    EXPECT_EQ(r[1], (WindowRect{0, 0, 300, 400}));
    EXPECT_EQ(r[2], (WindowRect{0, 400, 300, 400}));
    EXPECT_EQ(r[0], (WindowRect{300, 0, 150, 800}));
    EXPECT_EQ(r[3], (WindowRect{450, 0, 150, 800}));
    // Without kind 5-7 windows: as Horizontal; without kind 4: as Vertical.
    EXPECT_EQ(ArrangeGeometry(4, Kinds({4, 4}), 800, 600, 0, 0),
              ArrangeGeometry(2, Kinds({4, 4}), 800, 600, 0, 0));
    EXPECT_EQ(ArrangeGeometry(4, Kinds({5, 6}), 800, 600, 0, 0),
              ArrangeGeometry(3, Kinds({5, 6}), 800, 600, 0, 0));
    // Too many for the area: nothing moves.
    r = ArrangeGeometry(4, Kinds({4, 5, 5, 5, 5, 5, 5, 5}), 2000, 600, 0, 0);
    for (const auto& x : r) EXPECT_FALSE(x.has_value());
}

TEST(ArrangeGeometry, StudyLayout) {
    // The top band is 200 high, with kind 6 and kind 5 each 450 wide. The kind-4 window starts at
    // 199, overlapping the band by one, and is 400 high and the full 900 wide.
    Rects r = ArrangeGeometry(5, Kinds({6, 5, 4}), 900, 600, 200, 450);
    EXPECT_EQ(r[0], (WindowRect{0, 0, 200, 450}));
    EXPECT_EQ(r[1], (WindowRect{0, 450, 200, 450}));
    EXPECT_EQ(r[2], (WindowRect{199, 0, 400, 900}));
    // Without a record window the top band takes the whole height.
    r = ArrangeGeometry(5, Kinds({7, 5}), 900, 600, 200, 450);
    EXPECT_EQ(r[0], (WindowRect{0, 0, 600, 450}));
    EXPECT_EQ(r[1], (WindowRect{0, 450, 600, 450}));
}

TEST(ArrangeGeometry, NoneAndCascadeMoveNothingHere) {
    for (int a : {0, 1}) {
        Rects r = ArrangeGeometry(a, Kinds({5, 5}), 800, 600, 0, 0);
        EXPECT_FALSE(r[0].has_value());
        EXPECT_FALSE(r[1].has_value());
    }
}

TEST(ArrangeGeometry, NewWindowIsSlotZeroOfItsGroup) {
    // The new window gets its whole group's space: under horizontal all 600 of the height, and
    // under the study layout a kind-4 window gets the record slot.
    EXPECT_EQ(NewWindowGeometry(2, 5, 800, 600, 0, 0), (WindowRect{0, 0, 600, 800}));
    EXPECT_EQ(NewWindowGeometry(5, 4, 900, 600, 200, 450), (WindowRect{199, 0, 400, 900}));
    EXPECT_FALSE(NewWindowGeometry(0, 5, 800, 600, 0, 0).has_value());
    EXPECT_FALSE(NewWindowGeometry(1, 5, 800, 600, 0, 0).has_value());
}

TEST(ArrangeGeometry, DefaultStudyLayoutSizes) {
    // Half the width and a third of the height, rounded down: 1001 / 2 = 500 and 700 / 3 = 233.
    VlrSizes s = DefaultVlrSizes(1001, 700);
    EXPECT_EQ(s.width, 500);
    EXPECT_EQ(s.height, 233);
}

TEST(ToolBarLayout, IconModeIsOneRowOfTwelve) {
    // A row height of 24 plus one above and one below gives 26, and 1200 / 12 gives 100 per
    // button.
    ToolBarLayout l = LayOutToolBar(1, 12, 1200, 24);
    EXPECT_EQ(l.height, 26);
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(l.buttons[k], (WindowRect{1, 100 * k, 24, 100})) << k;
    }
}

TEST(ToolBarLayout, TextModeIsTwoRowsOfSixWithF1ToF6OnTop) {
    // Each button spans from k*1000/6 to (k+1)*1000/6, rounded down, so the widths are 166 or 167
    // and sum to the bar width. Two rows of 24 plus 2 give 50, and the second row starts at 25.
    ToolBarLayout l = LayOutToolBar(2, 6, 1000, 24);
    EXPECT_EQ(l.height, 50);
    EXPECT_EQ(l.buttons[0], (WindowRect{1, 0, 24, 166}));
    EXPECT_EQ(l.buttons[5], (WindowRect{1, 833, 24, 167}));
    EXPECT_EQ(l.buttons[6], (WindowRect{25, 0, 24, 166}));
    EXPECT_EQ(l.buttons[11], (WindowRect{25, 833, 24, 167}));
    // The widths add up to the whole bar.
    int sum = 0;
    for (int k = 0; k < 6; ++k) sum += l.buttons[k].width;
    EXPECT_EQ(sum, 1000);
}

// A new window never lies exactly over another: it moves on by cascade
// steps, and back to the top left corner when a step would leave the area.
TEST(CascadeClear, ANewWindowLeavesTheOthersVisible) {
    const WindowRect at{10, 10, 300, 400};
    struct Case {
        const char* name;
        int areaHeight;
        std::vector<WindowRect> taken;
        WindowRect expected;
    } cases[] = {
        {"a free corner stays", 800, {{0, 0, 300, 400}}, {10, 10, 300, 400}},
        {"one under it", 800, {{10, 10, 300, 400}}, {34, 34, 300, 400}},
        {"a pile under it",
         800,
         {{10, 10, 1, 1}, {34, 34, 1, 1}, {58, 58, 1, 1}},
         {82, 82, 300, 400}},
        {"no room below: the top left", 100, {{10, 10, 1, 1}, {34, 34, 1, 1}}, {0, 0, 300, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 24 is the cascade step: each occupied corner pushes the window 24 down and right. A
        // taken rect blocks only when its top left corner matches, whatever its size, and in an
        // area 100 high the window goes back to 0,0.
        EXPECT_EQ(CascadeClear(at, c.taken, 24, 1000, c.areaHeight), c.expected);
    }
}

}  // namespace
}  // namespace velmora
