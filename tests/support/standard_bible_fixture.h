#pragma once
// Whole-Bible versions for tests of verse numbering: the 66 books in the
// standard chapters and verses, each verse's text naming it ("Rev 1 1"), with
// verses of the caller's added (a 3 John 1:15) to make a version that numbers
// otherwise.

#include <string>
#include <vector>

#include "platform/platform.h"

namespace velmora::testing {

struct AddedVerse {
    int book;  // 0..65
    int chapter;
    int verse;  // placed after the chapter's verse before it
};

// The source of a whole Bible named `name` with the verses added.
std::string StandardBibleSource(const std::string& name, const std::vector<AddedVerse>& added = {});

// Compiles it into dir (see BuildVersion).
std::string BuildStandardBible(Platform& platform, const std::string& dir, const std::string& name,
                               const std::vector<AddedVerse>& added = {});

}  // namespace velmora::testing
