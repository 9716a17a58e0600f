#pragma once
// The program's own icon, drawn rather than loaded: an open book in the
// highlight colours, at the sizes window managers ask for. The installed
// icon files are these same pictures (app/program_icon_main.cpp).

#include <QIcon>
#include <QImage>

namespace velmora {

// The sizes the icon is drawn at, in pixels (square).
inline constexpr int kProgramIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The icon at one size; needs no application object.
QImage ProgramIconImage(int size);
QIcon ProgramIcon();

}  // namespace velmora
