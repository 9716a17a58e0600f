#pragma once
// The verse arithmetic of a passage window, on the current version's header:
// the block of verses a window loads around a verse (a chapter, or fixed
// blocks of 15 verses), the moves of the page keys, and the caption.

#include <string>
#include <string_view>

#include "engine/standard_verses.h"
#include "engine/version_header.h"

namespace velmora {

constexpr int kBlockChapters = 0;
constexpr int kBlockFifteen = 1;
constexpr int kFixedBlockSize = 15;

struct VersePlace {
    int book = -1;    // from 0; -1 when the verse is outside the tables
    int chapter = 0;  // absolute chapter index of the version (from 1)
    int verse = 0;    // within its chapter (from 1)
};

struct PassageBlock {
    int first = -1;
    int last = -1;
    bool empty() const { return first < 0; }
    bool operator==(const PassageBlock&) const = default;
};

// The highest verse a window moves to: the version's verse count, at most 31102.
int LastVerse(const VersionHeader& h);
VersePlace LocateVerse(const VersionHeader& h, int verse);

// Fixed blocks of 15 for a version named "KORAN" or of character set 4 (Greek).
int BlockModeOf(const VersionHeader& h, std::string_view shortName);
PassageBlock BlockOf(const VersionHeader& h, int verse, int mode);

// Moves of the page keys; each returns the verse to go to, or 0 for no move.
int ChapterStartOrPrevious(const VersionHeader& h, int verse);  // Ctrl+Page Up
int NextChapterStart(const VersionHeader& h, int verse);        // Ctrl+Page Down
int PreviousBookStart(const VersionHeader& h, int verse);       // Alt+Page Up
int NextBookStart(const VersionHeader& h, int verse);           // Alt+Page Down

// "<reference> (NAME) {#+=} ", cut at 80 characters.
std::string PassageCaption(std::string_view reference, std::string_view shortName, bool strongs,
                           bool footNotes, bool variants);

}  // namespace velmora
