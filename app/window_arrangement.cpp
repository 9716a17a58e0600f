/*
 * Computes the rectangles that the Window menu's arrangements give the text windows, the cascade
 * step that keeps a new window off another's corner, the default study sizes and the tool-bar
 * button grid. ArrangeGeometry picks a layout by arrangement number. Each layout fills a result
 * slot only for an arranged window that is neither minimised nor maximised, and leaves every other
 * slot nullopt. The tiled layouts first check the sizes and move nothing when their pieces would
 * be too small. NewWindowGeometry runs the same layouts on a one-window list, and every function
 * only reads its arguments and returns values.
 */
#include "app/window_arrangement.h"

#include <algorithm>

namespace velmora {
namespace {

// Only kinds 4 to 7 that their window has not excluded take part; minimised and maximised ones
// pass this test too and still advance the tiling index below.
bool Arranged(const ArrangedWindow& w) {
    return w.kind >= 4 && w.kind <= 7 && !w.excluded;
}
bool Counted(const ArrangedWindow& w) {
    return Arranged(w) && w.normal;
}

using Result = std::vector<std::optional<WindowRect>>;

void Horizontal(const std::vector<ArrangedWindow>& windows, int w, int h, Result& out) {
    // With three arranged windows, all normal, and h = 600, each band is 200 high at tops 0, 200
    // and 400; bands under 100 pixels move nothing.
    int n = static_cast<int>(std::count_if(windows.begin(), windows.end(), Counted));
    if (n < 1 || h / n < 100) return;
    int i = 0;
    for (size_t k = 0; k < windows.size(); ++k) {
        if (!Arranged(windows[k])) continue;
        // h * i / n multiplies before dividing, so the rounding does not pile up down the bands.
        if (windows[k].normal) out[k] = WindowRect{h * i / n, 0, h / n, w};
        ++i;
    }
}

void Vertical(const std::vector<ArrangedWindow>& windows, int w, int h, Result& out) {
    int n = static_cast<int>(std::count_if(windows.begin(), windows.end(), Counted));
    // Horizontal turned on its side: columns of w / n, each at least 160 wide.
    if (n < 1 || w / n < 160) return;
    int i = 0;
    for (size_t k = 0; k < windows.size(); ++k) {
        if (!Arranged(windows[k])) continue;
        if (windows[k].normal) out[k] = WindowRect{0, w * i / n, h, w / n};
        ++i;
    }
}

int CountKinds(const std::vector<ArrangedWindow>& windows, int from, int to) {
    return static_cast<int>(std::count_if(windows.begin(), windows.end(), [&](const auto& x) {
        return Counted(x) && x.kind >= from && x.kind <= to;
    }));
}

void VerticalHorizontal(const std::vector<ArrangedWindow>& windows, int w, int h, Result& out) {
    // a counts the normal kind 4 windows and b the normal windows of kinds 5 to 7; when one group
    // is absent the layout falls back to plain bands or columns.
    const int a = CountKinds(windows, 4, 4);
    const int b = CountKinds(windows, 5, 7);
    if (b == 0) return Horizontal(windows, w, h, out);
    if (a == 0) return Vertical(windows, w, h, out);
    if (b * 100 > h || a * 160 > w) return;
    int i = 0, j = 0;
    for (size_t k = 0; k < windows.size(); ++k) {
        const ArrangedWindow& x = windows[k];
        if (!Arranged(x)) continue;
        if (x.kind == 4) {
            // Kind 4 windows stack in the lower half: with h = 800 and a = 2 each is 200 high, at
            // tops 400 and 600.
            if (x.normal) out[k] = WindowRect{h / 2 + (h / (2 * a)) * j, 0, h / (2 * a), w};
            ++j;
        } else {
            // The other kinds share the upper half side by side, each w / b wide.
            if (x.normal) out[k] = WindowRect{0, (w / b) * i, h / 2, w / b};
            ++i;
        }
    }
}

void Vlr(const std::vector<ArrangedWindow>& windows, int w, int h, int s, int t, Result& out) {
    const int a = CountKinds(windows, 4, 4);
    // With no normal kind 4 window, the upper row takes the whole height.
    if (a == 0) s = h;
    for (size_t k = 0; k < windows.size(); ++k) {
        const ArrangedWindow& x = windows[k];
        if (!Arranged(x) || !x.normal) continue;
        switch (x.kind) {
            case 4:
                // A strip below the top row that starts one pixel up and overlaps the row's lower
                // edge: with h = 600 and s = 200 it is 400 high at top 199.
                out[k] = WindowRect{s - 1, 0, h - s, w};
                break;
            case 5:
                // Sits right of the split t: with t = 500 and w = 1000 it gets left 500 and width
                // 500.
                out[k] = WindowRect{0, t, s, w - t};
                break;
            default:
                // Every kind 6 and 7 window gets the same left pane, so they lie over one another.
                out[k] = WindowRect{0, 0, s, t};
                break;  // kinds 6 and 7
        }
    }
}

}  // namespace

std::vector<std::optional<WindowRect>> ArrangeGeometry(int arrangement,
                                                       const std::vector<ArrangedWindow>& windows,
                                                       int w, int h, int vlrHeight, int vlrWidth) {
    // Every slot starts as nullopt, and arrangements other than 2 to 5 return it that way.
    Result out(windows.size());
    switch (arrangement) {
        case 2:
            Horizontal(windows, w, h, out);
            break;
        case 3:
            Vertical(windows, w, h, out);
            break;
        case 4:
            VerticalHorizontal(windows, w, h, out);
            break;
        case 5:
            Vlr(windows, w, h, vlrHeight, vlrWidth, out);
            break;
        default:
            break;
    }
    return out;
}

std::optional<WindowRect> NewWindowGeometry(int arrangement, int kind, int w, int h, int vlrHeight,
                                            int vlrWidth) {
    if (arrangement < 2 || arrangement > 5) return std::nullopt;
    // A single normal, non-excluded window, so the layout tiles it alone; a kind outside 4 to 7
    // still comes back nullopt.
    std::vector<ArrangedWindow> one{{kind, true, false}};
    return ArrangeGeometry(arrangement, one, w, h, vlrHeight, vlrWidth)[0];
}

VlrSizes DefaultVlrSizes(int w, int h) {
    // A third of the height and half the width, held to 0..65535: w = 1200 and h = 900 give height
    // 300 and width 600, and negative sizes give 0.
    return {std::clamp(h / 3, 0, 65535), std::clamp(w / 2, 0, 65535)};
}

ToolBarLayout LayOutToolBar(int rows, int columns, int toolBarWidth, int buttonHeight) {
    ToolBarLayout layout;
    const int tw = toolBarWidth;
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            // k is the 1-based button number; grids of more than twelve cells skip the cells past
            // twelve.
            int k = (row - 1) * columns + column;
            if (k < 1 || k > 12) continue;
            WindowRect& r = layout.buttons[k - 1];
            r.left = tw * (column - 1) / columns;
            // The width is the difference of two rounded edges, so the widths add up to exactly
            // tw: tw = 100 in 6 columns gives edges 0, 16, 33, 50, 66, 83, 100 and widths 16, 17,
            // 17, 16, 17, 17.
            r.width = tw * column / columns - tw * (column - 1) / columns;
            r.height = buttonHeight;
            // One pixel below the bar's top; the +2 in the height leaves one pixel above and one
            // below the rows.
            r.top = buttonHeight * (row - 1) + 1;
        }
    }
    layout.height = buttonHeight * rows + 2;
    return layout;
}

WindowRect CascadeClear(WindowRect r, const std::vector<WindowRect>& taken, int step, int w,
                        int h) {
    auto occupied = [&](int top, int left) {
        for (const WindowRect& t : taken) {
            if (t.top == top && t.left == left) return true;
        }
        return false;
    };
    // A zero or negative step could never move the corner, so r is returned unchanged.
    if (step <= 0 || !occupied(r.top, r.left)) return r;
    // The cascade keeps to the upper left quarter of the area, so that most
    // of the window stays in sight however large it is.
    auto fits = [&](int top, int left) { return top <= h / 2 && left <= w / 2; };
    // The cascade steps after r, then from the area's top left corner.
    for (int k = 1; fits(r.top + k * step, r.left + k * step); ++k) {
        // With step 20 in an 800 x 600 area and corners (0,0) and (20,20) taken, r at (0,0) moves
        // to (40,40); the walk ends past top 300 or left 400.
        if (!occupied(r.top + k * step, r.left + k * step)) {
            r.top += k * step;
            r.left += k * step;
            return r;
        }
    }
    for (int k = 0; fits(k * step, k * step); ++k) {
        if (!occupied(k * step, k * step)) {
            r.top = r.left = k * step;
            return r;
        }
    }
    // When every step within the quarter is taken, r comes back unmoved and still lies over
    // another window.
    return r;
}

}  // namespace velmora
