// The arithmetic of a picture window: where the picture goes when the mouse
// moves over it, and the client size a picture gives its window.

#include "display/picture_panning.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Each case gives the current offset, the picture size, the client size and the pointer, and
// expects a new top-left that is never positive.
TEST(PicturePanning, PendingPositionFollowsThePointerAcrossTheVisiblePart) {
    const struct {
        const char* what;
        PicturePosition current;
        int width, height, cw, ch, x, y;
        PicturePosition expected;
    } cases[] = {
        {"a picture narrower and lower than the window never moves", {0, 0}, 200, 100, 400, 300,
         399, 299, {0, 0}},
        {"as wide as the window: no hidden part", {0, 0}, 400, 100, 400, 300, 200, 50, {0, 0}},
        {"the pointer at the left and top edges", {0, 0}, 1000, 900, 400, 300, 0, 0, {0, 0}},
        {"the pointer at the right and bottom edges: the whole hidden part", {0, 0}, 1000, 900,
         400, 300, 400, 300, {-600, -600}},
        {"the right edge with the picture already moved (x in picture coordinates)",
         {-600, -600}, 1000, 900, 400, 300, 1000, 900, {-600, -600}},
        {"half way across, from a moved picture", {-100, 0}, 1000, 900, 400, 300, 300, 150,
         {-300, -300}},
        {"rounded toward zero", {0, 0}, 1001, 700, 400, 300, 1, 1, {-1, -1}},
        {"only the wide dimension moves", {0, -7}, 1000, 200, 400, 300, 200, 100, {-300, -7}},
        {"a pointer beyond the right edge stays within the picture", {0, 0}, 1000, 900, 400, 300,
         900, 2000, {-600, -600}},
        {"a pointer left of the window", {0, 0}, 1000, 900, 400, 300, -50, -50, {0, 0}},
    };
    for (const auto& c : cases) {
        // The hidden part is the picture size minus the client size, and the offset is the
        // pointer's share of the client times that hidden part. The pointer is first mapped to the
        // window by adding the current offset, then clamped to the client. For example, from
        // {-100, 0}, x 300 becomes 200, and 200/400 × 600 gives -300; y 150 gives 150/300 × 600,
        // also -300. A dimension with nothing hidden keeps its current offset, as the -7 case
        // shows.
        const PicturePosition got =
            PendingPicturePosition(c.current, c.width, c.height, c.cw, c.ch, c.x, c.y);
        EXPECT_EQ(got.left, c.expected.left) << c.what;
        EXPECT_EQ(got.top, c.expected.top) << c.what;
    }
}

// When one direction scrolls, the bar's thickness is added to the other direction, and that
// addition can make the other direction overflow too.
TEST(PicturePanning, WindowFitsThePictureWhereItCan) {
    const struct {
        const char* what;
        int width, height, maxWidth, maxHeight;
        PictureFit expected;
    } cases[] = {
        {"fits both ways: the client is the picture", 300, 200, 800, 600, {300, 200, false, false}},
        {"wider: the client keeps its width and takes the picture's height and the bar", 1600,
         300, 800, 600, {800, 316, true, false}},
        {"higher: the client takes the picture's width and the bar", 300, 900, 800, 600,
         {316, 600, false, true}},
        {"larger both ways", 1600, 1200, 800, 600, {800, 600, true, true}},
        {"wider, and too high once the bar is there", 1600, 590, 800, 600, {800, 600, true, true}},
        {"exactly the size of the room", 800, 600, 800, 600, {800, 600, false, false}},
    };
    for (const auto& c : cases) {
        // With a bar of 16: 1600 by 300 in 800 by 600 needs a horizontal bar, so its height is 300
        // + 16 = 316. At 590 high, 590 + 16 = 606 is more than 600, so both directions scroll. An
        // exact 800 by 600 fit needs no bar at all.
        const PictureFit f = FitPicture(c.width, c.height, c.maxWidth, c.maxHeight, 16);
        EXPECT_EQ(f.clientWidth, c.expected.clientWidth) << c.what;
        EXPECT_EQ(f.clientHeight, c.expected.clientHeight) << c.what;
        EXPECT_EQ(f.scrollsAcross, c.expected.scrollsAcross) << c.what;
        EXPECT_EQ(f.scrollsDown, c.expected.scrollsDown) << c.what;
    }
}

}  // namespace
}  // namespace velmora
