#pragma once
// The English names of the 66 books, which a version of 66 books accepts
// beside its own names: a Spanish version reads "John 3:16" and "Gen 1:1" as
// well as "Juan 3:16". The full names ("Genesis", "Song of Solomon",
// "1 Kings") and the start of any of them, and the usual abbreviations that
// do not begin a full name ("Jdg", "1Kgs", "Phlm").

#include <string_view>

namespace velmora {

// The book (from 0) an English name or abbreviation stands for: name is
// typed in lower case with its blanks left out ("1kings", "songofsol"); -1
// when no English name begins with it.
int EnglishBookIndex(std::string_view name);

}  // namespace velmora
