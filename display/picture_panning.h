#pragma once
// The arithmetic of a picture window: how big its client area becomes for a
// picture, and where the picture goes when the mouse moves over it. A
// picture wider (higher) than the client area is panned: the pointer's place
// across the visible width chooses the same fraction of the hidden width, and
// a click moves the picture there. Positions are the picture's left and top
// edge in client coordinates, 0 or negative.

#include <cstdint>

namespace velmora {

struct PicturePosition {
    int32_t left = 0;
    int32_t top = 0;
};

// The pending position for the mouse at (x, y) in picture coordinates, with
// the picture (width x height) at `current` in a client area of cw x ch.
// A dimension in which the picture fits keeps its current value.
PicturePosition PendingPicturePosition(PicturePosition current, int width, int height, int cw,
                                       int ch, int x, int y);

struct PictureFit {
    int clientWidth = 0;   // the client size the window takes
    int clientHeight = 0;
    bool scrollsAcross = false;  // the picture is wider than that client area
    bool scrollsDown = false;    // ... higher
};

// The client size for a picture of width x height in a window whose client
// area may grow to at most maxWidth x maxHeight, with scroll bars `bar`
// pixels thick: in a dimension in which the picture fits (with the other
// dimension's scroll bar, when that one scrolls) the client takes the
// picture's size; in the other the client keeps the most it may have.
PictureFit FitPicture(int width, int height, int maxWidth, int maxHeight, int bar);

}  // namespace velmora
