#pragma once
// Where the arrangements of the Window menu put the text windows, and the
// layout of the tool-bar buttons. Pure geometry: the main window measures,
// calls these and moves its windows.

#include <array>
#include <optional>
#include <vector>

namespace velmora {

struct WindowRect {
    int top = 0, left = 0, height = 0, width = 0;
    bool operator==(const WindowRect&) const = default;
};

struct ArrangedWindow {
    int kind = 5;           // window kind (FormId)
    bool normal = true;     // neither minimised nor maximised
    bool excluded = false;  // kept out of arrangements by its window
};

// The new bounds of each window (in the order given, the registry order);
// nullopt where a window stays where it is. Only kinds 4 to 7 are arranged.
// h and w are the client height and width already reduced as the frame does
// (tool bar, status area and a margin of 4). Arrangement 1 (cascade) and 0
// move nothing here: cascading is the frame's own request.
std::vector<std::optional<WindowRect>> ArrangeGeometry(int arrangement,
                                                       const std::vector<ArrangedWindow>& windows,
                                                       int w, int h, int vlrHeight, int vlrWidth);

// The one new window placed alone as slot 0 of its group.
std::optional<WindowRect> NewWindowGeometry(int arrangement, int kind, int w, int h, int vlrHeight,
                                            int vlrWidth);

// A new window at r that would lie exactly over another (same top-left
// corner as one of taken) moves on by cascade steps of step pixels, down and
// right, until its corner is free; it goes back to the top left when the next
// step would take its corner out of the upper left quarter of the w x h area.
WindowRect CascadeClear(WindowRect r, const std::vector<WindowRect>& taken, int step, int w,
                        int h);

// The default sizes of the study layout for a client area.
struct VlrSizes {
    int height = 0, width = 0;
};
VlrSizes DefaultVlrSizes(int w, int h);

// Buttons F1..F12 on a tool bar toolBarWidth wide: rows 1 (icon) or 2 (text),
// columns 12 or 6; buttonHeight is F1's height.
struct ToolBarLayout {
    std::array<WindowRect, 12> buttons{};
    int height = 0;  // of the tool bar
};
ToolBarLayout LayOutToolBar(int rows, int columns, int toolBarWidth, int buttonHeight);

}  // namespace velmora
