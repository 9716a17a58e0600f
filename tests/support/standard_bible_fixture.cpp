/*
 * Writes the source of a whole Bible for the module compiler: a name line, one @book line per
 * standard book, the @nt marker, then one line per verse whose text repeats its reference, such as
 * "Rev 1:1 Rev 1 1"; BuildStandardBible compiles that source with BuildVersion.
 */
#include "tests/support/standard_bible_fixture.h"

#include "engine/standard_versification.h"
#include "engine/verse_reference.h"
#include "tests/support/version_fixture.h"
#include "tools/bible_books.h"

namespace velmora::testing {

std::string StandardBibleSource(const std::string& name, const std::vector<AddedVerse>& added) {
    std::string s = "@name " + name + "\n@date 2026\n";
    for (int b = 0; b < kStandardBooks; ++b) {
        const CanonBook& book = CanonBookAt(b);
        s += std::string("@book ") + book.code + " | " + book.name + " | " +
             std::string(StandardAbbreviation(b)) + "\n";
    }
    // Book index 39, Matthew, opens the New Testament.
    s += std::string("@nt ") + CanonBookAt(39).code + "\n";
    auto line = [&](int b, int c, int v) {
        const std::string code = CanonBookAt(b).code;
        s += code + " " + std::to_string(c) + ":" + std::to_string(v) + " " + code + " " +
             std::to_string(c) + " " + std::to_string(v) + "\n";
    };
    for (int b = 0; b < kStandardBooks; ++b) {
        for (int c = 1; c <= StandardChapters(b); ++c) {
            int last = StandardChapterVerses(b, c);
            for (int v = 1; v <= last; ++v) line(b, c, v);
            // One pass over added per chapter, in list order: an entry is used only when it
            // continues the chapter's last verse, so 3 John 1:15 then 1:16 both land, listed as
            // 1:16 then 1:15 only 1:15 does, and any other entry is dropped.
            for (const AddedVerse& a : added) {
                if (a.book == b && a.chapter == c && a.verse == last + 1) line(b, c, ++last);
            }
        }
    }
    return s;
}

std::string BuildStandardBible(Platform& platform, const std::string& dir, const std::string& name,
                               const std::vector<AddedVerse>& added) {
    return BuildVersion(platform, dir, StandardBibleSource(name, added));
}

}  // namespace velmora::testing
