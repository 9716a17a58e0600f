// Every verse of the imported Bibles against diatheke's rendering of the same
// SWORD modules. Runs when the default library has been built beside the
// tests (./test builds it) and diatheke is installed; skipped otherwise.
//
// Differences kept on purpose, normalised away before comparing:
// - translators' additions: we show them in "[" "]", diatheke's plain form
//   drops the brackets;
// - the paragraph sign: diatheke prints "¶" in the text, we show it from the
//   verse marks after the reference;
// - typographic quotes, dashes and the ellipsis are written in their plain
//   forms, and letters outside the Latin character set (Hebrew and Greek
//   words in footnotes and acrostic headings) are left out: the versions are
//   stored in the DOS character set;
// - headings, psalm titles and other text outside the verse are not verse text;
// - the WEB leaves Romans 16:25-27 empty (the words stand after 14:23), and
//   our 16:25 says so.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "platform/text_encoding.h"
#include "tests/support/run_command.h"
#include "tools/bible_books.h"
#include "tools/osis_to_source.h"

namespace velmora {
namespace {

using testing::RunProgram;
using testing::RunTool;

struct VerseKey {
    int book, chapter, verse;
    bool operator<(const VerseKey& o) const {
        return std::tie(book, chapter, verse) < std::tie(o.book, o.chapter, o.verse);
    }
};

// The plain comparable form of a verse. Blanks are left out altogether:
// diatheke drops the blank where a footnote stood ("Godcreated").
std::string Normalise(const std::string& utf8) {
    std::string plain = PlainTypography(utf8);
    std::string out;
    for (size_t i = 0; i < plain.size();) {
        size_t start = i;
        char32_t cp = NextUtf8(plain, i);
        if (cp == '\\') {
            // Stray character-style markers of the module's own source ("\\nd").
            while (i < plain.size() && plain[i] >= 'a' && plain[i] <= 'z') ++i;
            continue;
        }
        if (cp == '<' && i < plain.size() && (plain[i] == 'H' || plain[i] == 'G')) {
            // A second Strong's number of a word, printed as text by diatheke.
            size_t close = plain.find('>', i);
            if (close != std::string::npos && close - i <= 6) {
                i = close + 1;
                continue;
            }
        }
        if (cp == '[' || cp == ']' || cp == 0xB6) continue;
        if (cp >= 0x370) continue;  // Greek, Hebrew and beyond
        if (cp == ' ' || cp == '\t' || cp == '\r' || cp == '\n') continue;
        out.append(plain, start, i - start);
    }
    return out;
}

// "Name C:V: text" lines, continued on the following lines; book ordinals
// count changes of the book name. A paragraph break inside a verse shows as
// a blank line, so blank lines do not end a verse. diatheke prints a verse's
// heading on the line before it and then indents the verse line: the line
// before an indented verse line belongs to no verse.
std::map<VerseKey, std::string> ParseDiatheke(const std::string& text) {
    std::map<VerseKey, std::string> verses;
    std::istringstream in(text);
    std::string line, outside;
    std::string* current = nullptr;
    std::vector<std::string> pending;  // continuation lines of the current verse
    auto finish = [&](bool dropHeading) {
        if (!current) return;
        if (dropHeading && !pending.empty()) pending.pop_back();
        for (const auto& l : pending) *current += " " + l;
        pending.clear();
    };
    while (std::getline(in, line)) {
        size_t b = line.find_first_not_of(' ');
        std::string trimmed = b == std::string::npos ? "" : line.substr(b);
        size_t colon2 = trimmed.find(": ");
        size_t space = colon2 == std::string::npos ? std::string::npos : trimmed.rfind(' ', colon2);
        if (space != std::string::npos && space > 0) {
            std::string ref = trimmed.substr(space + 1, colon2 - space - 1);
            size_t c = ref.find(':');
            if (c != std::string::npos && c > 0 &&
                ref.find_first_not_of("0123456789:") == std::string::npos) {
                finish(b != 0);
                // Books by name: the export may hold books our versions leave out.
                int book = CanonBookIndex(trimmed.substr(0, space));
                VerseKey key{book, std::stoi(ref.substr(0, c)), std::stoi(ref.substr(c + 1))};
                current = book < 0 ? &outside : &verses[key];
                *current = trimmed.substr(colon2 + 2);
                continue;
            }
        }
        if (!current || trimmed.empty()) continue;
        if (trimmed.front() == '(' && trimmed.back() == ')') {
            finish(false);  // the closing "(module)" line
            current = nullptr;
        } else {
            pending.push_back(trimmed);
        }
    }
    finish(false);
    return verses;
}

// Our "Name C:V text" lines (reference style 3) in the same keying.
std::map<VerseKey, std::string> ParseOurs(const std::string& text) {
    std::map<VerseKey, std::string> verses;
    std::istringstream in(text);
    std::string line, lastBook;
    int book = -1;
    while (std::getline(in, line)) {
        size_t b = line.find_first_not_of(' ');
        if (b == std::string::npos) continue;
        line = line.substr(b);
        // The reference ends at the first blank after "C:V".
        size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        size_t space = line.rfind(' ', colon);
        size_t end = line.find(' ', colon);
        if (space == std::string::npos) continue;
        std::string name = line.substr(0, space);
        std::string cv =
            line.substr(space + 1, (end == std::string::npos ? line.size() : end) - space - 1);
        size_t c = cv.find(':');
        // The paragraph sign may follow the verse number.
        while (!cv.empty() && (cv.back() < '0' || cv.back() > '9')) cv.pop_back();
        if (c == std::string::npos || cv.size() <= c + 1) continue;
        if (name != lastBook) ++book, lastBook = name;
        verses[{book, std::stoi(cv.substr(0, c)), std::stoi(cv.substr(c + 1))}] =
            end == std::string::npos ? "" : line.substr(end + 1);
    }
    return verses;
}

struct Peer {
    const char* ours;
    const char* sword;
    const char* wholeBible;  // the range in the version's own book names
};

class PeerComparison : public ::testing::TestWithParam<Peer> {};

TEST_P(PeerComparison, EveryVerseReadsAsDiathekeRendersIt) {
    const Peer peer = GetParam();
    const std::string library = VELMORA_LIBRARY_DIR;
    if (!std::ifstream(library + "/bible" + peer.ours + "/version.dat")) {
        GTEST_SKIP() << "the default library is not built in " << library;
    }
    auto theirs = RunProgram("/usr/bin/diatheke",
                             {"-b", peer.sword, "-f", "plain", "-k", "Gen 1:1-Rev 22:21"});
    if (theirs.exitCode != 0 || theirs.out.empty()) GTEST_SKIP() << "diatheke is not available";
    auto ours = RunTool({"--data", library, "passage", peer.ours, "--form", "plain", "--style", "3",
                         peer.wholeBible});
    ASSERT_EQ(ours.exitCode, 0) << ours.err;
    auto a = ParseOurs(ours.out);
    auto b = ParseDiatheke(theirs.out);
    ASSERT_GT(a.size(), 31000u);
    int compared = 0, differing = 0;
    // Every difference, for reading when the test fails.
    std::ofstream all(std::string(VELMORA_LIBRARY_DIR) + "/../peer-differences-" + peer.ours +
                      ".txt");
    std::string examples;
    for (const auto& [key, text] : b) {
        auto it = a.find(key);
        if (it == a.end()) {
            if (Normalise(text).empty()) continue;
            ++differing;
            if (differing <= 5)
                examples += "missing: " + std::to_string(key.book) + " " +
                            std::to_string(key.chapter) + ":" + std::to_string(key.verse) + "\n";
            continue;
        }
        ++compared;
        std::string x = Normalise(it->second), y = Normalise(text);
        // A verse the export leaves empty, where we say where its words stand.
        if (y.empty() && x.rfind("(Verses25-27standafter", 0) == 0) continue;
        if (x != y) {
            ++differing;
            if (differing <= 5) examples += "ours:   " + x + "\ntheirs: " + y + "\n";
            all << key.book << " " << key.chapter << ":" << key.verse
                << "\n  ours:   " << it->second << "\n  theirs: " << text << "\n";
        }
    }
    EXPECT_GT(compared, 31000);
    EXPECT_EQ(differing, 0) << examples;
}

INSTANTIATE_TEST_SUITE_P(DefaultLibrary, PeerComparison,
                         ::testing::Values(Peer{"KJV", "engKJV2006eb", "Gen 1:1-Rev 22:21"},
                                           Peer{"WEB", "engWEB2015eb", "Gen 1:1-Rev 22:21"},
                                           Peer{"RV1909", "spaRV1909eb",
                                                "G\xC3\xA9nesis 1:1-Apocalipsis 22:21"}),
                         [](const auto& info) { return std::string(info.param.ours); });

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The Strong's numbers of a verse in order: "<H0430>" / "<G2316>" from
// diatheke, "<0430>", "<2316>", "(5625)" from us.
std::vector<int> StrongsNumbers(const std::string& text) {
    std::vector<int> numbers;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<' && text[i] != '(') continue;
        size_t j = i + 1;
        if (j < text.size() && (text[j] == 'H' || text[j] == 'G')) ++j;
        size_t digits = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
        if (j > digits && j < text.size() && (text[j] == '>' || text[j] == ')')) {
            numbers.push_back(std::stoi(text.substr(digits, j - digits)));
            i = j;
        }
    }
    return numbers;
}

TEST(PeerComparisonStrongs, SampleChaptersCarryTheSameNumbersInOrder) {
    const std::string library = VELMORA_LIBRARY_DIR;
    if (!std::ifstream(library + "/bibleKJV/version.dat")) GTEST_SKIP() << "no library";
    for (const char* chapter :
         {"Gen 1", "Exod 20", "Ps 23", "Isa 53", "Matt 5", "John 3", "Rom 8", "Rev 22"}) {
        SCOPED_TRACE(chapter);
        auto theirs = RunProgram("/usr/bin/diatheke",
                                 {"-b", "engKJV2006eb", "-f", "plain", "-o", "n", "-k", chapter});
        if (theirs.exitCode != 0) GTEST_SKIP() << "diatheke is not available";
        auto ours = RunTool({"--data", library, "passage", "KJV", "--strongs", "--form", "plain",
                             "--style", "3", chapter});
        ASSERT_EQ(ours.exitCode, 0) << ours.err;
        auto a = ParseOurs(ours.out);
        auto b = ParseDiatheke(theirs.out);
        ASSERT_FALSE(a.empty());
        ASSERT_EQ(a.size(), b.size());
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
            EXPECT_EQ(StrongsNumbers(ia->second), StrongsNumbers(ib->second))
                << ia->first.chapter << ":" << ia->first.verse;
        }
    }
}

}  // namespace
}  // namespace velmora
