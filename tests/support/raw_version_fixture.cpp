/*
 * Builds version directories from raw bytes: Minimal fills a VersionHeader field by field at the
 * header_layout offsets, and WriteTo puts the header and each string member into its named file,
 * scrambling a copy of the header and of textopt first when scramble is set.
 */
#include "tests/support/raw_version_fixture.h"

#include <filesystem>
#include <fstream>

#include "engine/scrambler.h"

namespace velmora::testing {

using namespace header_layout;

RawVersionFiles RawVersionFiles::Minimal() {
    RawVersionFiles f;
    VersionHeader& h = f.header;
    // Verses 1 to 3 are Genesis and 4 to 5 Matthew, so the New Testament starts at verse 4 and
    // there are 5 verses in all.
    h.SetByte(kRevision, 6);
    h.SetWord(kVerseCount, 5);
    h.SetWord(kNtStart, 4);
    h.SetWord(kBookCount, 2);
    h.SetWord(kChapterCount, 2);
    h.SetString(kBookNames, 15, "Genesis");
    h.SetString(kBookNames + kBookNameStride, 15, "Matthew");
    for (int i = 0; i < 4; ++i) h.SetByte(kBookAbbrevs + i, static_cast<uint8_t>("Gen "[i]));
    for (int i = 0; i < 4; ++i) h.SetByte(kBookAbbrevs + 4 + i, static_cast<uint8_t>("Mat "[i]));
    // The first-verse and first-chapter tables hold one entry per book plus one past the end:
    // verse 6 is the verse count + 1, chapter 3 the chapter count + 1.
    h.SetWord(kBookFirstVerse, 1);
    h.SetWord(kBookFirstVerse + 2, 4);
    h.SetWord(kBookFirstVerse + 4, 6);
    h.SetWord(kBookFirstChapter, 1);
    h.SetWord(kBookFirstChapter + 2, 2);
    h.SetWord(kBookFirstChapter + 4, 3);
    h.SetByte(kChapterMode, 0);
    h.SetWord(kChapterWords, 3);
    h.SetWord(kChapterWords + 2, 2);
    h.SetString(kShortName, 10, "TEST");
    h.SetString(kDate, 25, "2026-12-12");
    return f;
}

std::string RawVersionFiles::WriteTo(const std::string& dirIn) const {
    std::string dir = dirIn;
    if (dir.back() != '/') dir += '/';
    std::filesystem::create_directories(dir);
    auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(dir + name, std::ios::binary) << bytes;
    };
    VersionHeader h = header;
    std::string opt = textopt;
    // Only bytes 1 to kSize - 2 of the header are scrambled, so the first and last byte stay as
    // set; the member header itself is never changed.
    if (scramble) {
        Scrambler s;
        s.Reseed(h.SkipCount());
        s.ScrambleBlock(h.raw.data() + 1, kSize - 2);
        if (writeTextopt) {
            // textopt is padded with zeros to 11650 bytes and scrambled by the same scrambler,
            // continuing its stream after the header rather than reseeding; unscrambled, it is
            // written as given.
            opt.resize(11650, '\0');
            s.ScrambleBlock(reinterpret_cast<uint8_t*>(opt.data()), opt.size());
        }
    }
    write("version.dat", std::string(reinterpret_cast<const char*>(h.raw.data()), kSize));
    write("textndx.dat", textndx);
    write("text.dat", text);
    write("tokens.dat", tokens);
    write("xref.dat", xref);
    write("xrefndx.dat", xrefndx);
    if (writeXrefndxs) write("xrefndxs.dat", xrefndxs);
    if (writeTextopt) write("textopt.dat", opt);
    if (!fontsMap.empty()) write("Fonts.Map", fontsMap);
    return dir;
}

}  // namespace velmora::testing
