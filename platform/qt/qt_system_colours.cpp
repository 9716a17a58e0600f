#include "platform/qt/qt_system_colours.h"

namespace velmora {
namespace {

uint32_t Stored(const QColor& c) {
    return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
           (static_cast<uint32_t>(c.blue()) << 16);
}

}  // namespace

SystemColours SystemColoursFromPalette(const QPalette& p) {
    using R = QPalette::ColorRole;
    const auto active = [&](R role) { return Stored(p.color(QPalette::Active, role)); };
    const auto inactive = [&](R role) { return Stored(p.color(QPalette::Inactive, role)); };
    const auto disabled = [&](R role) { return Stored(p.color(QPalette::Disabled, role)); };
    SystemColours s;
    s.rgb = {
        active(R::Button),           // scroll bar
        active(R::Dark),             // desktop
        active(R::Highlight),        // active caption
        inactive(R::Highlight),      // inactive caption
        active(R::Window),           // menu
        active(R::Base),             // window
        active(R::Shadow),           // window frame
        active(R::WindowText),       // menu text
        active(R::Text),             // window text
        active(R::HighlightedText),  // caption text
        active(R::Window),           // active border
        inactive(R::Window),         // inactive border
        active(R::Dark),             // application workspace
        active(R::Highlight),        // highlight
        active(R::HighlightedText),  // highlight text
        active(R::Button),           // button face
        active(R::Dark),             // button shadow
        disabled(R::Text),           // grey text
        active(R::ButtonText),       // button text
        inactive(R::WindowText),     // inactive caption text
        active(R::Light),            // button highlight
    };
    return s;
}

bool IsDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Active, QPalette::Base).lightness() < 128;
}

}  // namespace velmora
