#pragma once
// Verses passed between versions go by reference (book, chapter, verse), never
// by absolute number: two versions may number the same passage differently
// (one compiled elsewhere may keep a verse the standard joins to the one
// before it). These read a version's own tables only; nothing here depends on
// which version the engine has current.

#include <memory>
#include <string>
#include <string_view>

#include "engine/standard_versification.h"
#include "engine/version_header.h"

namespace velmora {

// The standard book (0..65) a book of the version is: its position in a
// 66-book version, else the standard book whose abbreviation it carries; -1.
int StandardBookOf(const VersionHeader& header, int book);
// The standard book a name written in a key line or a verse list names: a
// standard abbreviation ("Re", "1Jo") or one of the extra names ("jn"), any
// case; -1 when it names none.
int StandardBookOfName(std::string_view name);
// "Re 1:2": a standard verse with its standard abbreviation; empty outside the standard.
std::string StandardReferenceText(int standardVerse);
// True when the version numbers every verse as the standard does.
bool StandardNumbered(const VersionHeader& header);

// The address of a verse of the version (its book as a standard book);
// invalid when the verse is not one of the version or its book is unknown.
VerseAddress AddressInVersion(const VersionHeader& header, int verse);
// The verse of the version at an address: the verse itself, the chapter's
// last verse when the version's chapter is shorter, the book's last verse
// when it has fewer chapters; 0 when the version lacks the book.
int VerseInVersion(const VersionHeader& header, const VerseAddress& address);

// True when two versions number every verse alike (the same books, chapters
// and verses of each chapter, whatever their names).
bool SameNumbering(const VersionHeader& a, const VersionHeader& b);

// A verse of the version as a standard number, and back (0: none). A version
// in the standard numbering gives the number itself.
int ToStandardVerse(const VersionHeader& header, int verse);
int FromStandardVerse(const VersionHeader& header, int standardVerse);

// Turns verses of one version into verses of another at the same reference.
// Keeps copies of both headers, so it stays right whichever version is
// current afterwards.
class VerseAligner {
  public:
    // Without headers (a version that could not be opened) verses pass as they are.
    VerseAligner() = default;
    VerseAligner(const VersionHeader& from, const VersionHeader& to);
    // The verse of `to` (0 when `to` lacks the verse's book).
    int Align(int verse) const;
    // True when the two versions number every verse alike.
    bool identity() const { return identity_; }

  private:
    std::shared_ptr<const VersionHeader> from_, to_;
    bool identity_ = true;
};

}  // namespace velmora
