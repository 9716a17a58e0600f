#pragma once
// The standard versification: the 66 books, their chapters and the verses of
// each chapter, numbered 1..kStandardVerses from Genesis 1:1 to Revelation
// 22:21. Notes, cross references, verse lists and saved searches are keyed by
// these numbers, so every version of a library numbers a reference the same
// way; a version that numbers differently is aligned to it by reference
// (verse_alignment.h).

#include "engine/standard_verses.h"

namespace velmora {

constexpr int kStandardBooks = 66;
constexpr int kStandardNtStart = 23146;  // Matthew 1:1

// A verse named by its book (0..65), chapter and verse (both from 1).
struct VerseAddress {
    int book = -1;
    int chapter = 0;
    int verse = 0;
    bool valid() const { return book >= 0 && chapter > 0 && verse > 0; }
    bool operator==(const VerseAddress&) const = default;
};

// Chapters of a standard book (0 outside 0..65).
int StandardChapters(int book);
// Verses of a chapter of a standard book (0 when there is no such chapter).
int StandardChapterVerses(int book, int chapter);
// The standard number of an address, 0 when the standard lacks it.
int StandardVerseAt(const VerseAddress& address);
// The address of a standard number (invalid outside 1..kStandardVerses).
VerseAddress StandardAddressOf(int verse);

}  // namespace velmora
