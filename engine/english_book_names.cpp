/*
 * Converts an English book name, written in lower case with no blanks, into a book index counted
 * from 0. Exact abbreviations are checked first. After that the name is taken as a prefix of the
 * full names, in book order, so the earliest book that matches wins.
 */
#include "engine/english_book_names.h"

#include <array>

namespace velmora {
namespace {

// Full names in lower case without blanks, in book order.
constexpr std::array<std::string_view, 66> kFullNames = {
    "genesis",        "exodus",        "leviticus",    "numbers",
    "deuteronomy",    "joshua",        "judges",       "ruth",
    "1samuel",        "2samuel",       "1kings",       "2kings",
    "1chronicles",    "2chronicles",   "ezra",         "nehemiah",
    "esther",         "job",           "psalms",       "proverbs",
    "ecclesiastes",   "songofsolomon", "isaiah",       "jeremiah",
    "lamentations",   "ezekiel",       "daniel",       "hosea",
    "joel",           "amos",          "obadiah",      "jonah",
    "micah",          "nahum",         "habakkuk",     "zephaniah",
    "haggai",         "zechariah",     "malachi",      "matthew",
    "mark",           "luke",          "john",         "acts",
    "romans",         "1corinthians",  "2corinthians", "galatians",
    "ephesians",      "philippians",   "colossians",   "1thessalonians",
    "2thessalonians", "1timothy",      "2timothy",     "titus",
    "philemon",       "hebrews",       "james",        "1peter",
    "2peter",         "1john",         "2john",        "3john",
    "jude",           "revelation"};

// A name here must match exactly. book counts from 0.
struct OtherName {
    std::string_view name;
    int book;  // from 0
};

// Names and abbreviations in use that are not the start of a full name.
constexpr OtherName kOtherNames[] = {
    {"jdg", 6},   {"jdgs", 6},  {"1kgs", 10},        {"2kgs", 11},       {"dt", 4},
    {"ezk", 25},  {"sos", 21},  {"songofsongs", 21}, {"canticles", 21},  {"qoh", 20},
    {"phlm", 56}, {"phm", 56},  {"revelations", 65}, {"apocalypse", 65}, {"1jhn", 61},
    {"2jhn", 62}, {"3jhn", 63}, {"jhn", 42},         {"mrk", 40},        {"mt", 39},
    {"mk", 40},   {"lk", 41},   {"jn", 42},          {"pss", 18},        {"prv", 19},
};

}  // namespace

// Examples: "jn" is found among the other names and gives 42. "j" matches no other name, and its
// first full-name prefix match is "joshua", giving 5. "ph" gives philippians (49) before philemon
// (56). "mk" needs the table because no full name starts with it. An empty name gives -1.
int EnglishBookIndex(std::string_view name) {
    if (name.empty()) return -1;
    for (const OtherName& o : kOtherNames) {
        if (o.name == name) return o.book;
    }
    for (size_t b = 0; b < kFullNames.size(); ++b) {
        if (kFullNames[b].starts_with(name)) return static_cast<int>(b);
    }
    return -1;
}

}  // namespace velmora
