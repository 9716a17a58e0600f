/*
 * Maps store kinds and keys to valid ranges, verse-note record numbers and file paths. For note
 * sets, records put New Testament verses first. A path is the module directory with its last name
 * cut to six characters, plus two block digits, then the kind's prefix letter and five digits of
 * the record rounded down to the radix.
 */
#include "notes/store_keys.h"

#include <cstdio>

#include "engine/store_modules.h"
#include "platform/path_util.h"

namespace velmora {

char StorePrefix(int kind) {
    static const char kPrefixes[] = "ghtiv";
    // Indexes "ghtiv" by kind; any kind outside 0..kStoreKindCount-1 gives 0.
    return kind >= 0 && kind < kStoreKindCount ? kPrefixes[kind] : 0;
}

bool ValidStoreKey(int kind, int key, int maxVerse) {
    if (key < 0) return false;
    switch (kind) {
        case kStoreGreek:
            // Greek keys run 0..5999, except 2717 and 3203..3302.
            return key <= 5999 && key != 2717 && (key < 3203 || key > 3302);
        case kStoreHebrew:
            return key <= 8853;
        case kStoreTopics:
            return true;
        case kStoreImages:
            return key <= 1999;
        case kStoreNotes:
            return key <= maxVerse;
        default:
            return false;
    }
}

// Example with maxVerse 10 and ntStart 7: verse 7 gives 1, verse 10 gives 4, verse 1 gives
// (10-6)+1 = 5. An ntStart outside 1..maxVerse+1 is taken as 1, which makes the record equal to
// the verse.
int VerseToRecord(int verse, int maxVerse, int ntStart) {
    if (ntStart < 1 || ntStart > maxVerse + 1) ntStart = 1;
    if (verse >= ntStart) return verse - (ntStart - 1);
    return (maxVerse - (ntStart - 1)) + verse;
}

int RecordToVerse(int record, int maxVerse, int ntStart) {
    if (record < 1 || record > maxVerse) return 0;
    if (ntStart < 1 || ntStart > maxVerse + 1) ntStart = 1;
    int ntCount = maxVerse - (ntStart - 1);
    // With the same numbers, record 4 gives verse 10 and record 5 gives verse 1.
    if (record <= ntCount) return record + (ntStart - 1);
    return record - ntCount;
}

std::string FiveDigits(int number) {
    char buf[16];
    // Negative numbers are written as 00000. Numbers over 99999 take more than five digits.
    std::snprintf(buf, sizeof buf, "%05d", number < 0 ? 0 : number);
    return buf;
}

std::string StoreDirectory(const std::string& moduleDir, int record, int blockSize) {
    std::string dir = WithoutTrailingSlash(moduleDir);
    size_t slash = dir.rfind('/');
    size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // Example: "/mods/commentary" becomes "/mods/commen".
    if (dir.size() - nameStart > 6) dir.resize(nameStart + 6);
    if (blockSize < 1) blockSize = kDefaultBlockSize;
    std::string block = FiveDigits((record / blockSize) * blockSize);
    // Example with record 4321: blockSize 3000 gives "03000" and keeps "03"; blockSize 500 gives
    // "04000" and keeps "40".
    dir += blockSize >= 1000 ? block.substr(0, 2) : block.substr(1, 2);
    return dir;
}

std::string StoreFileName(const std::string& moduleDir, int kind, int record, int radix,
                          int blockSize) {
    if (radix < 1) radix = kDefaultRadix;
    std::string name(1, StorePrefix(kind));
    // Example: record 4321 with radix 50 gives "04300", so a verse note's file is "v04300".
    name += FiveDigits((record / radix) * radix);
    return StoreDirectory(moduleDir, record, blockSize) + "/" + name;
}

std::string PresenceMapName(const std::string& moduleDir) {
    return WithoutTrailingSlash(moduleDir) + ".map";
}

std::string ReadOnlyMarkerName(const std::string& moduleDir) {
    return WithoutTrailingSlash(moduleDir) + ".readonly";
}

std::string Utf8MarkerName(const std::string& moduleDir) {
    return WithoutTrailingSlash(moduleDir) + ".utf8";
}

}  // namespace velmora
