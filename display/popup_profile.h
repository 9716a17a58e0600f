#pragma once
// Which items of a text window's pop-up menu are shown: a profile of 21
// characters by the window's content type ("1" shown, "0" hidden), after the
// items the current version cannot serve are taken out.

#include <array>
#include <string_view>

namespace velmora {

constexpr int kPopupItems = 21;

// Tags of the pop-up items.
enum PopupTag : int {
    kPopNext = 1,
    kPopPrevious = 2,
    kPopNote = 3,
    kPopContext = 4,
    kPopVerseList = 5,
    kPopXrefs = 6,
    kPopCopy = 7,
    kPopVersion = 8,
    kPopStrongs = 9,
    kPopCopyAppend = 10,
    kPopHelp = 11,
    kPopFootnotes = 12,
    kPopVariants = 13,
    kPopUser = 14,
    kPopCopyWindow = 15,
    kPopPaste = 16,
    kPopPrint = 17,
    kPopEdit = 18,
    kPopWordWrap = 19,
    kPopCopyRtf = 20,
    kPopRotateCarousel = 21,
};

// The profile of a content type; empty for types without one (pictures).
std::string_view PopupProfile(int noteType);

struct PopupVersionFeatures {
    uint8_t capabilities = 0;  // kCap* of the current version
    int charset = 0;           // its character-set code
};

// shown[tag] for tags 1..21 (index 0 unused).
std::array<bool, kPopupItems + 1> PopupShown(int noteType, const PopupVersionFeatures& version);

}  // namespace velmora
