// The commentaries of the real library, read with velmora-tool note and
// compared word for word with diatheke's rendering of the same modules.
// Skipped when the library (or its commentaries) is not built.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "tests/support/run_command.h"

namespace velmora::testing {
namespace {

// The runs of ASCII letters and digits, lower case: what both renderings
// share (the Greek words are accented in one and plain in the other).
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text + " ") {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            word += c;
        } else if (c >= 'A' && c <= 'Z') {
            word += static_cast<char>(c - 'A' + 'a');
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

std::string Joined(const std::vector<std::string>& words) {
    std::string s;
    for (const std::string& w : words) s += " " + w;
    return s + " ";
}

// The paragraphs of a note as printed, without its reference lines and leads.
std::vector<std::string> Paragraphs(const std::string& note) {
    std::vector<std::string> paragraphs(1);
    std::istringstream in(note);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) {
            paragraphs.emplace_back();
        } else if (line[0] != '#' && line.rfind("See ", 0) != 0) {
            paragraphs.back() += line + " ";
        }
    }
    std::erase_if(paragraphs, [](const std::string& p) { return p.empty(); });
    return paragraphs;
}

class CommentaryLibrary : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::ifstream(library + "/Scofield.map") || !std::ifstream(library + "/TDavid.map")) {
            GTEST_SKIP() << "the commentaries are not built in " << library;
        }
    }
    std::string Diatheke(const char* module, const char* key) {
        CommandResult r = RunProgram("/usr/bin/diatheke", {"-b", module, "-f", "plain", "-k", key});
        return r.exitCode == 0 ? r.out : std::string();
    }

    const std::string library = VELMORA_LIBRARY_DIR;
};

TEST_F(CommentaryLibrary, ScofieldOnRomans3v23ReadsAsDiathekeRendersIt) {
    CommandResult ours = RunTool({"--data", library, "note", "Scofield", "Rom 3:23", "--plain"});
    ASSERT_EQ(ours.exitCode, 0) << ours.err;
    EXPECT_EQ(ours.out.rfind("sinned\n\nSin, Summary: The literal meanings of the Heb. and", 0),
              0u);
    EXPECT_NE(
        ours.out.find("\n# Ps 51:1; Lu 15:29; Ps 51:9; Ro 3:23; Eph 2:1; 1Ti 1:9; Joh 16:9\n"),
        std::string::npos);
    const std::string theirs = Diatheke("Scofield", "Romans 3:23");
    if (theirs.empty()) GTEST_SKIP() << "diatheke is not available";
    std::vector<std::string> want = Words(theirs);
    // diatheke names the verse first and the module last.
    ASSERT_GT(want.size(), 5u);
    want.erase(want.begin(), want.begin() + 3);
    want.pop_back();
    std::string text;
    for (const std::string& p : Paragraphs(ours.out)) text += p;
    EXPECT_EQ(Joined(Words(text)), Joined(want));
}

// A line longer than 127 characters would stop the record window from
// flowing the note's lines into paragraphs.
TEST_F(CommentaryLibrary, NoLineStopsTheNoteFromFlowing) {
    for (const char* ref : {"Gen 1:1", "Rom 3:23", "Rev 1:1"}) {
        CommandResult r = RunTool({"--data", library, "note", "Scofield", ref});
        ASSERT_EQ(r.exitCode, 0) << ref << r.err;
        std::istringstream in(r.out);
        std::string line;
        while (std::getline(in, line)) EXPECT_LE(line.size(), 127u) << ref << ": " << line;
    }
}

TEST_F(CommentaryLibrary, TreasuryOfDavidOnPsalm23HoldsEveryWordOnceAcrossItsVerses) {
    CommandResult first = RunTool({"--data", library, "note", "TDavid", "Ps 23:1", "--plain"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out.substr(0, 19), "Psalm 23 OVERVIEW\n\n");
    EXPECT_NE(first.out.find("\nEXPOSITION\n\nVerse 1. \"The Lord is my shepherd.\""),
              std::string::npos);
    CommandResult second = RunTool({"--data", library, "note", "TDavid", "Ps 23:2", "--plain"});
    // Verse 2 has its own exposition, and a note on verses 1-4 kept on verse 1.
    EXPECT_EQ(second.out.rfind("See also N:Ps.23.1 for the note on Ps 23:1-4.\n\nEXPOSITION\n\n"
                               "Verse 2. \"He maketh me to lie down in green pastures",
                               0),
              0u);

    const std::string theirs = Diatheke("TDavid", "Psalms 23:1");
    if (theirs.empty()) GTEST_SKIP() << "diatheke is not available";
    std::vector<std::string> all = Words(theirs);
    ASSERT_GT(all.size(), 5u);
    all.erase(all.begin(), all.begin() + 3);  // "Psalms 23:1:"
    all.pop_back();                           // "(TDavid)"
    const std::string whole = Joined(all);
    // Each paragraph of the six verses' notes is a piece of the psalm's
    // commentary, and together (section titles once) they are all of it.
    std::set<std::string> seen;
    size_t words = 0;
    for (int verse = 1; verse <= 6; ++verse) {
        CommandResult r = RunTool(
            {"--data", library, "note", "TDavid", "Ps 23:" + std::to_string(verse), "--plain"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        for (const std::string& p : Paragraphs(r.out)) {
            const std::string piece = Joined(Words(p));
            if (!seen.insert(piece).second) continue;
            EXPECT_NE(whole.find(piece), std::string::npos) << p;
            words += Words(p).size();
        }
    }
    EXPECT_EQ(words, all.size());
}

}  // namespace
}  // namespace velmora::testing
