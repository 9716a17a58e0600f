#pragma once
// The 66 books of the Protestant canon as exports name them, with the codes and
// English names and abbreviations our versions use.

#include <string>
#include <string_view>

namespace velmora {

struct CanonBook {
    const char* exportName;  // as "$$$Book 1:1" keys spell it
    const char* code;        // OSIS book code
    const char* name;        // English full name, at most 15 characters
    const char* abbrev;      // at most 4 characters
};

constexpr int kCanonBooks = 66;
constexpr int kFirstNewTestamentBook = 39;  // Matthew, from 0

const CanonBook& CanonBookAt(int index);
// Index 0..65 of an export's book name, -1 when it is not one of the 66.
int CanonBookIndex(std::string_view exportName);
// True for the deuterocanonical and other books our versions leave out.
bool IsLeftOutBook(std::string_view exportName);

}  // namespace velmora
