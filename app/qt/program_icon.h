#pragma once
// The program's own icon, drawn rather than loaded: an open book in the
// highlight colours, at the sizes window managers ask for.

#include <QIcon>

namespace velmora {

QIcon ProgramIcon();

}  // namespace velmora
