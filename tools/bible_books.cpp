/*
 * Holds a fixed table of 66 books in order from Genesis to Revelation, four strings per row, and a
 * separate list of 30 book names kept outside that table. CanonBookAt returns a row by its
 * position. CanonBookIndex finds a position by exact match on a row's exportName. IsLeftOutBook
 * tells whether a name is on the outside list. Both lookups scan linearly and compare byte for
 * byte, so names that differ only in case or spacing do not match.
 */
#include "tools/bible_books.h"

namespace velmora {
namespace {

// A row's position is the book's index, so this order fixes every index handed out. Genesis is 0,
// Matthew 39 and Revelation 65, and inserting or moving a row shifts all indices after it.
constexpr CanonBook kBooks[kCanonBooks] = {
    {"Genesis", "Gen", "Genesis", "Gen"},
    {"Exodus", "Exod", "Exodus", "Exo"},
    {"Leviticus", "Lev", "Leviticus", "Lev"},
    {"Numbers", "Num", "Numbers", "Num"},
    {"Deuteronomy", "Deut", "Deuteronomy", "Deu"},
    {"Joshua", "Josh", "Joshua", "Jos"},
    {"Judges", "Judg", "Judges", "Jdg"},
    {"Ruth", "Ruth", "Ruth", "Rut"},
    {"I Samuel", "1Sam", "1 Samuel", "1Sa"},
    {"II Samuel", "2Sam", "2 Samuel", "2Sa"},
    {"I Kings", "1Kgs", "1 Kings", "1Ki"},
    {"II Kings", "2Kgs", "2 Kings", "2Ki"},
    {"I Chronicles", "1Chr", "1 Chronicles", "1Ch"},
    {"II Chronicles", "2Chr", "2 Chronicles", "2Ch"},
    {"Ezra", "Ezra", "Ezra", "Ezr"},
    {"Nehemiah", "Neh", "Nehemiah", "Neh"},
    {"Esther", "Esth", "Esther", "Est"},
    {"Job", "Job", "Job", "Job"},
    {"Psalms", "Ps", "Psalms", "Psa"},
    {"Proverbs", "Prov", "Proverbs", "Pro"},
    {"Ecclesiastes", "Eccl", "Ecclesiastes", "Ecc"},
    {"Song of Solomon", "Song", "Song of Solomon", "Son"},
    {"Isaiah", "Isa", "Isaiah", "Isa"},
    {"Jeremiah", "Jer", "Jeremiah", "Jer"},
    {"Lamentations", "Lam", "Lamentations", "Lam"},
    {"Ezekiel", "Ezek", "Ezekiel", "Eze"},
    {"Daniel", "Dan", "Daniel", "Dan"},
    {"Hosea", "Hos", "Hosea", "Hos"},
    {"Joel", "Joel", "Joel", "Joe"},
    {"Amos", "Amos", "Amos", "Amo"},
    {"Obadiah", "Obad", "Obadiah", "Oba"},
    {"Jonah", "Jonah", "Jonah", "Jon"},
    {"Micah", "Mic", "Micah", "Mic"},
    {"Nahum", "Nah", "Nahum", "Nah"},
    {"Habakkuk", "Hab", "Habakkuk", "Hab"},
    {"Zephaniah", "Zeph", "Zephaniah", "Zep"},
    {"Haggai", "Hag", "Haggai", "Hag"},
    {"Zechariah", "Zech", "Zechariah", "Zec"},
    {"Malachi", "Mal", "Malachi", "Mal"},
    {"Matthew", "Matt", "Matthew", "Mat"},
    {"Mark", "Mark", "Mark", "Mar"},
    {"Luke", "Luke", "Luke", "Luk"},
    {"John", "John", "John", "Joh"},
    {"Acts", "Acts", "Acts", "Act"},
    {"Romans", "Rom", "Romans", "Rom"},
    {"I Corinthians", "1Cor", "1 Corinthians", "1Co"},
    {"II Corinthians", "2Cor", "2 Corinthians", "2Co"},
    {"Galatians", "Gal", "Galatians", "Gal"},
    {"Ephesians", "Eph", "Ephesians", "Eph"},
    {"Philippians", "Phil", "Philippians", "Php"},
    {"Colossians", "Col", "Colossians", "Col"},
    {"I Thessalonians", "1Thess", "1 Thessalonians", "1Th"},
    {"II Thessalonians", "2Thess", "2 Thessalonians", "2Th"},
    {"I Timothy", "1Tim", "1 Timothy", "1Ti"},
    {"II Timothy", "2Tim", "2 Timothy", "2Ti"},
    {"Titus", "Titus", "Titus", "Tit"},
    {"Philemon", "Phlm", "Philemon", "Phm"},
    {"Hebrews", "Heb", "Hebrews", "Heb"},
    {"James", "Jas", "James", "Jam"},
    {"I Peter", "1Pet", "1 Peter", "1Pe"},
    {"II Peter", "2Pet", "2 Peter", "2Pe"},
    {"I John", "1John", "1 John", "1Jo"},
    {"II John", "2John", "2 John", "2Jo"},
    {"III John", "3John", "3 John", "3Jo"},
    {"Jude", "Jude", "Jude", "Jud"},
    {"Revelation of John", "Rev", "Revelation", "Rev"},
};

// Alternative spellings of one book, such as Manasses and Manasseh, each need their own entry,
// because matching is exact.
constexpr const char* kLeftOut[] = {"Tobit",
                                    "Judith",
                                    "Esther (Greek)",
                                    "Additions to Esther",
                                    "Wisdom",
                                    "Sirach",
                                    "Baruch",
                                    "Letter of Jeremiah",
                                    "Epistle of Jeremiah",
                                    "Prayer of Azariah",
                                    "Susanna",
                                    "Bel and the Dragon",
                                    "I Maccabees",
                                    "II Maccabees",
                                    "III Maccabees",
                                    "IV Maccabees",
                                    "I Esdras",
                                    "II Esdras",
                                    "Prayer of Manasses",
                                    "Prayer of Manasseh",
                                    "Additional Psalm",
                                    "Psalm 151",
                                    "Laodiceans",
                                    "Odes",
                                    "Psalms of Solomon",
                                    "Daniel (Greek)",
                                    "Ecclesiasticus",
                                    "Wisdom of Solomon",
                                    "Song of Three Youths",
                                    "Epistle to the Laodiceans"};

}  // namespace

// There is no range check, so index must lie from 0 to kCanonBooks - 1.
const CanonBook& CanonBookAt(int index) {
    return kBooks[index];
}

// Returns the first row whose exportName equals the name exactly, or -1 when none does. A
// difference in case or an extra space gives -1.
int CanonBookIndex(std::string_view exportName) {
    for (int i = 0; i < kCanonBooks; ++i) {
        if (exportName == kBooks[i].exportName) return i;
    }
    return -1;
}

// True only for an exact, case-sensitive match against the left-out list. Any other name,
// including a book in the main table, gives false.
bool IsLeftOutBook(std::string_view exportName) {
    for (const char* name : kLeftOut) {
        if (exportName == name) return true;
    }
    return false;
}

}  // namespace velmora
