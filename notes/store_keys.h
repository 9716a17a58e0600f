#pragma once
// Keys of the keyed record store: which keys each kind accepts, the record
// number of a verse note, and which directory and file hold a record.

#include <string>

namespace velmora {

// The one-letter file prefix of a kind ("g", "h", "t", "i", "v"); 0 for an unknown kind.
char StorePrefix(int kind);

// True when the key is valid for the kind; maxVerse bounds verse-note records.
bool ValidStoreKey(int kind, int key, int maxVerse);

// The record number of verse v (1..maxVerse): New Testament verses come first.
int VerseToRecord(int verse, int maxVerse, int ntStart);
// The verse of a record number (the inverse of VerseToRecord), 0 when out of range.
int RecordToVerse(int record, int maxVerse, int ntStart);

// The number written with five digits, leading zeros (negative numbers as 0).
std::string FiveDigits(int number);

// The record's directory: the module directory with its last name cut to six
// characters, followed by two digits of (record div blockSize) x blockSize.
std::string StoreDirectory(const std::string& moduleDir, int record, int blockSize);
// The record's file: the directory above, then the prefix and the five-digit
// (record div radix) x radix.
std::string StoreFileName(const std::string& moduleDir, int kind, int record, int radix,
                          int blockSize);

// The presence map of a note set: the module directory with ".map".
std::string PresenceMapName(const std::string& moduleDir);

// A note set that may not be changed (a commentary of the library) has this
// file beside its map: the module directory with ".readonly". Its text says
// what the set is.
std::string ReadOnlyMarkerName(const std::string& moduleDir);

// A note set whose records are UTF-8 text has this file beside its map: the
// module directory with ".utf8". Sets without it keep the DOS or Windows
// character set their records were written in.
std::string Utf8MarkerName(const std::string& moduleDir);

}  // namespace velmora
