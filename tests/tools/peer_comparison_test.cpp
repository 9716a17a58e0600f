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
// - headings, psalm titles and other text outside the verse are not verse text.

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

// The plain comparable form of a verse.
std::string Normalise(const std::string& utf8) {
    std::string plain = PlainTypography(utf8);
    std::string out;
    for (size_t i = 0; i < plain.size();) {
        size_t start = i;
        char32_t cp = NextUtf8(plain, i);
        if (cp == '[' || cp == ']' || cp == 0xB6) continue;
        if (cp >= 0x370) continue;  // Greek, Hebrew and beyond
        if (cp == '\t' || cp == '\r' || cp == '\n') cp = ' ';
        if (cp == ' ') {
            if (!out.empty() && out.back() != ' ') out += ' ';
            continue;
        }
        out.append(plain, start, i - start);
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    // Leaving out characters can leave a blank before punctuation.
    std::string tidy;
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] == ' ' && i + 1 < out.size() &&
            (out[i + 1] == ',' || out[i + 1] == '.' || out[i + 1] == ';' || out[i + 1] == ':')) {
            continue;
        }
        tidy += out[i];
    }
    return tidy;
}

// "Name C:V: text" lines, continued on the following lines until a blank
// line; book ordinals count changes of the book name.
std::map<VerseKey, std::string> ParseDiatheke(const std::string& text) {
    std::map<VerseKey, std::string> verses;
    std::istringstream in(text);
    std::string line, lastBook;
    int book = -1;
    std::string* current = nullptr;
    while (std::getline(in, line)) {
        size_t b = line.find_first_not_of(' ');
        std::string trimmed = b == std::string::npos ? "" : line.substr(b);
        size_t colon2 = trimmed.find(": ");
        size_t space = trimmed.rfind(' ', colon2);
        bool isVerse = false;
        if (colon2 != std::string::npos && space != std::string::npos && space > 0) {
            std::string ref = trimmed.substr(space + 1, colon2 - space - 1);
            size_t c = ref.find(':');
            if (c != std::string::npos && c > 0 && ref.find_first_not_of("0123456789:") == std::string::npos) {
                std::string name = trimmed.substr(0, space);
                if (name != lastBook) ++book, lastBook = name;
                VerseKey key{book, std::stoi(ref.substr(0, c)), std::stoi(ref.substr(c + 1))};
                current = &verses[key];
                *current = trimmed.substr(colon2 + 2);
                isVerse = true;
            }
        }
        if (!isVerse) {
            if (trimmed.empty()) current = nullptr;
            else if (current) *current += " " + trimmed;
        }
    }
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
        std::string cv = line.substr(space + 1, (end == std::string::npos ? line.size() : end) - space - 1);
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
    auto a = ParseOurs(Cp1252ToUtf8(ours.out));
    auto b = ParseDiatheke(theirs.out);
    ASSERT_GT(a.size(), 31000u);
    int compared = 0, differing = 0;
    std::string examples;
    for (const auto& [key, text] : b) {
        auto it = a.find(key);
        if (it == a.end()) {
            if (Normalise(text).empty()) continue;
            ++differing;
            if (differing <= 5) examples += "missing: " + std::to_string(key.book) + " " +
                                            std::to_string(key.chapter) + ":" +
                                            std::to_string(key.verse) + "\n";
            continue;
        }
        ++compared;
        std::string x = Normalise(it->second), y = Normalise(text);
        if (x != y) {
            ++differing;
            if (differing <= 5) examples += "ours:   " + x + "\ntheirs: " + y + "\n";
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
