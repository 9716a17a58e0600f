#include "display/picture_panning.h"

#include <algorithm>

namespace velmora {
namespace {

// -(hidden x (pointer + edge)) / visible, rounded toward zero.
int32_t Pending(int32_t edge, int picture, int client, int pointer) {
    if (client <= 0 || client >= picture) return edge;
    const int64_t product = static_cast<int64_t>(picture - client) * (int64_t{pointer} + edge);
    const int64_t value = -(product / client);  // C++ division rounds toward zero
    const int64_t lowest = -static_cast<int64_t>(picture - client);
    return static_cast<int32_t>(std::clamp<int64_t>(value, lowest, 0));
}

}  // namespace

PicturePosition PendingPicturePosition(PicturePosition current, int width, int height, int cw,
                                       int ch, int x, int y) {
    return {Pending(current.left, width, cw, x), Pending(current.top, height, ch, y)};
}

PictureFit FitPicture(int width, int height, int maxWidth, int maxHeight, int bar) {
    PictureFit fit;
    fit.scrollsAcross = width > maxWidth;
    fit.scrollsDown = height > maxHeight;
    // A scroll bar along one side takes room from the other dimension.
    if (fit.scrollsAcross && !fit.scrollsDown) fit.scrollsDown = height > maxHeight - bar;
    if (fit.scrollsDown && !fit.scrollsAcross) fit.scrollsAcross = width > maxWidth - bar;
    fit.clientWidth = fit.scrollsAcross ? maxWidth : width + (fit.scrollsDown ? bar : 0);
    fit.clientHeight = fit.scrollsDown ? maxHeight : height + (fit.scrollsAcross ? bar : 0);
    return fit;
}

}  // namespace velmora
